#pragma once
// A figure typed into a box key by key. Each text that can be used is used at
// once; a text that cannot be used leaves the figure in use as it was, except
// when it only continues the usable text before it ("60" after "6" where 60
// is out of range): then the figure goes back to the one in use before that
// number was begun, never the value of its prefix.
#include <QString>
#include <optional>

namespace framing {

class TypedFigure {
public:
    explicit TypedFigure(double value) : m_inUse(value), m_beforeTyping(value) {}

    double inUse() const { return m_inUse; }

    // The box's text now, and its value when it can be used.
    void typed(const QString &text, std::optional<double> value)
    {
        if (value) {
            if (m_usableText.isEmpty() || !text.startsWith(m_usableText)) m_beforeTyping = m_inUse;
            m_inUse = *value;
            m_usableText = text;
        } else if (!m_usableText.isEmpty() && text.startsWith(m_usableText)) {
            m_inUse = m_beforeTyping;
        }
    }

    // A value set from elsewhere (a drag, a stored plan, a file).
    void set(double value)
    {
        m_inUse = m_beforeTyping = value;
        m_usableText.clear();
    }

private:
    double m_inUse;
    double m_beforeTyping;
    QString m_usableText;
};

} // namespace framing

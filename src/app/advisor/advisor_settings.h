#pragma once
// The sampling and exposure inputs that the advisor and the comparison window
// share, as the user typed them (regional number format) and chose them.
// Every change is saved at once in the settings section "Advisor", outside
// "Resume", so the version rule leaves it alone; every window showing them
// follows the changed() signal.
#include "optics/advisor_inputs.h"

#include <QObject>
#include <QString>

class Platform;

class AdvisorSettings : public QObject {
    Q_OBJECT
public:
    enum class Field { Seeing, Sky, Bandwidth, QuantumEfficiency, Obstruction, NoiseShare };

    // Reads the stored inputs; missing ones get their defaults.
    explicit AdvisorSettings(Platform &platform, QObject *parent = nullptr);

    QString text(Field field) const;
    // Stores and announces a text that differs from the one held. A sky
    // brightness of the user's own turns the Bortle choice to "(custom)", a
    // bandwidth of the user's own turns the filter choice to "Custom".
    void setText(Field field, const QString &text);
    optics::AdvisorTexts texts() const;

    // The Bortle list's position: 0 "(custom)", then classes 1 to 9.
    int bortleChoice() const { return m_bortle; }
    // Sets the position; a class also sets the sky brightness from its table.
    void setBortleChoice(int choice);
    // The filter list's position in optics::filterChoices(); a filter with a
    // bandwidth of its own also sets the bandwidth.
    int filterChoice() const { return m_filter; }
    void setFilterChoice(int choice);

Q_SIGNALS:
    void changed();

private:
    // A list choice, and the figure it sets in `field` when it has one.
    void setChoice(int &held, int choice, const char *key, Field field,
                   const std::optional<optics::Decimal> &figure);
    void save(const char *key, const QString &value);

    Platform &m_platform;
    QString m_texts[6];
    int m_bortle = 0;
    int m_filter = 0;
};

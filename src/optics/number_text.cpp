#include "optics/number_text.h"

#include "optics/failure.h"

#include <QStringView>
#include <cmath>

namespace optics {

namespace {

constexpr char16_t minusSign = u'\u2212';

// The symbols of a locale's numbers. Besides them every locale takes the ASCII signs,
// the mathematical minus, an exponent written E or e, and ASCII digits, as Qt does.
struct NumberSymbols {
    explicit NumberSymbols(const QLocale &locale)
        : decimalPoint(locale.decimalPoint()), negative(locale.negativeSign()),
          positive(locale.positiveSign()), exponential(locale.exponential())
    {
        const QString zeroDigit = locale.zeroDigit();
        if (zeroDigit.size() == 1) zero = zeroDigit.front().unicode();
    }

    QString decimalPoint;
    QString negative;
    QString positive;
    QString exponential;
    char16_t zero = u'0'; // the locale's own zero digit, when it is a single code unit
};

class Scanner {
public:
    Scanner(QStringView text, const NumberSymbols &symbols) : m_text(text), m_symbols(symbols) {}

    bool atEnd() const { return m_pos == m_text.size(); }

    bool skip(QStringView symbol)
    {
        if (symbol.isEmpty() || !m_text.mid(m_pos).startsWith(symbol)) return false;
        m_pos += symbol.size();
        return true;
    }

    // Appends "-" or "+" for a sign at the current place.
    void takeSign(QString &plain)
    {
        if (skip(m_symbols.negative) || skip(u"-") || skip(QStringView(&minusSign, 1)))
            plain += u'-';
        else if (skip(m_symbols.positive) || skip(u"+"))
            plain += u'+';
    }

    // Appends the run of digits at the current place in ASCII; returns how many.
    qsizetype takeDigits(QString &plain)
    {
        const qsizetype start = m_pos;
        for (; m_pos < m_text.size(); ++m_pos) {
            const char16_t c = m_text[m_pos].unicode();
            if (c >= u'0' && c <= u'9')
                plain += QChar(c);
            else if (c >= m_symbols.zero && c <= m_symbols.zero + 9)
                plain += QChar(u'0' + (c - m_symbols.zero));
            else
                break;
        }
        return m_pos - start;
    }

    bool takeExponentMark() { return skip(m_symbols.exponential) || skip(u"E") || skip(u"e"); }

private:
    QStringView m_text;
    const NumberSymbols &m_symbols;
    qsizetype m_pos = 0;
};

// The typed text rewritten in the plain "." form that Decimal reads, or nothing when
// it does not have the form of a number in the locale.
std::optional<QString> plainForm(const QString &typed, const QLocale &locale)
{
    const NumberSymbols symbols(locale);
    const QString trimmed = typed.trimmed();
    Scanner scanner(trimmed, symbols);
    QString plain;
    plain.reserve(trimmed.size() + 1);

    scanner.takeSign(plain);
    qsizetype mantissaDigits = scanner.takeDigits(plain);
    if (scanner.skip(symbols.decimalPoint)) {
        plain += u'.';
        mantissaDigits += scanner.takeDigits(plain);
    }
    if (mantissaDigits == 0) return std::nullopt;
    if (scanner.takeExponentMark()) {
        plain += u'E';
        scanner.takeSign(plain);
        if (scanner.takeDigits(plain) == 0) return std::nullopt;
    }
    if (!scanner.atEnd()) return std::nullopt;
    return plain;
}

} // namespace

std::optional<Decimal> readNumber(const QString &text, const QLocale &locale)
{
    const std::optional<QString> plain = plainForm(text, locale);
    if (!plain) return std::nullopt;
    return Decimal::parse(*plain);
}

bool isNumber(const QString &text, const QLocale &locale) { return readNumber(text, locale).has_value(); }

Decimal toNumber(const QString &text, const QLocale &locale)
{
    const std::optional<QString> plain = plainForm(text, locale);
    if (!plain) throw Failure::typeMismatch();
    return Decimal::fromPlainText(*plain);
}

std::optional<double> readDouble(const QString &text, const QLocale &locale)
{
    const std::optional<Decimal> value = readNumber(text, locale);
    if (!value) return std::nullopt;
    const double converted = value->toDouble();
    if (!std::isfinite(converted)) return std::nullopt;
    return converted;
}

double toDoubleNumber(const QString &text, const QLocale &locale)
{
    const double converted = toNumber(text, locale).toDouble();
    if (!std::isfinite(converted)) throw Failure::overflow();
    return converted;
}

Decimal cellNumber(const QString &cell)
{
    const QString trimmed = cell.trimmed();
    if (trimmed.isEmpty()) return Decimal();
    return Decimal::fromPlainText(trimmed);
}

QString formatNumber(const Decimal &value, const QLocale &locale)
{
    const QString separator = locale.decimalPoint();
    if (separator.size() == 1) return value.toString(separator.front());
    return value.toString().replace(u'.', separator);
}

QString formatDouble(double value, const QLocale &locale)
{
    return formatNumber(Decimal::fromDouble(value), locale);
}

QString oneDecimalText(double value, const QLocale &locale)
{
    if (std::abs(value) < 0.05) value = 0; // -0.04 rounds to zero, which has no sign
    QLocale plain = locale;
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    return plain.toString(value, 'f', 1);
}

} // namespace optics

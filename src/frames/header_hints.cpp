#include "frames/header_hints.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace frames {
namespace {

// "hh mm ss.s" or "dd:mm:ss" as a number of the first field's unit; nothing
// unless it is one to three numbers.
std::optional<double> sexagesimal(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[\\s:hmsd\u00b0'\"]+"));
    QString trimmed = text.trimmed();
    bool negative = trimmed.startsWith(u'-');
    if (trimmed.startsWith(u'-') || trimmed.startsWith(u'+')) trimmed = trimmed.mid(1);
    const QStringList fields = trimmed.split(separators, Qt::SkipEmptyParts);
    if (fields.isEmpty() || fields.size() > 3) return std::nullopt;
    double value = 0, unit = 1;
    for (const QString &field : fields) {
        bool ok = false;
        const double number = field.toDouble(&ok);
        if (!ok || !std::isfinite(number) || number < 0) return std::nullopt;
        value += number * unit;
        unit /= 60;
    }
    return negative ? -value : value;
}

std::optional<optics::SkyPosition> checked(double ra, double dec)
{
    if (!std::isfinite(ra) || !std::isfinite(dec) || ra < 0 || ra >= 360 || dec < -90 || dec > 90)
        return std::nullopt;
    return optics::SkyPosition{ra, dec};
}

} // namespace

std::optional<optics::SkyPosition> pointingOf(const FrameImage &image)
{
    const std::optional<double> ra = numberKeyword(image, "RA"), dec = numberKeyword(image, "DEC");
    if (ra && dec) {
        if (const auto position = checked(*ra, *dec)) return position;
    }
    const QString raText = image.keywords.value(QStringLiteral("OBJCTRA"));
    const QString decText = image.keywords.value(QStringLiteral("OBJCTDEC"));
    if (raText.isEmpty() || decText.isEmpty()) return std::nullopt;
    const std::optional<double> hours = sexagesimal(raText), degrees = sexagesimal(decText);
    if (!hours || !degrees) return std::nullopt;
    return checked(*hours * 15, *degrees);
}

std::optional<HeaderPixel> headerPixelOf(const FrameImage &image)
{
    const std::optional<double> size = numberKeyword(image, "XPIXSZ");
    if (!size || *size <= 0 || *size > 1000) return std::nullopt;
    HeaderPixel pixel;
    pixel.binnedMicrons = *size;
    if (const std::optional<double> binning = numberKeyword(image, "XBINNING");
        binning && *binning >= 1 && *binning <= 64)
        pixel.binning = int(std::lround(*binning));
    return pixel;
}

} // namespace frames

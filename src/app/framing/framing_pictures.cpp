#include "app/framing/framing_pictures.h"

#include "app/platform.h"
#include "app/stored_number.h"

#include <QStringList>

namespace framing {

namespace {

QString section() { return QString::fromLatin1(keys::framing::section); }

// "." always, never an exponent: the same text on every machine.
QString plain(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    while (text.contains(u'.') && text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.')) text.chop(1);
    if (text == QLatin1String("-0")) text = QStringLiteral("0");
    return text;
}

} // namespace

QString factsText(const PictureFacts &facts)
{
    return plain(facts.centre.raDegrees, 6) + u' ' + plain(facts.centre.decDegrees, 6) + u' ' +
           plain(facts.widthArcmin, 4);
}

std::optional<PictureFacts> readFacts(const QString &text)
{
    const QStringList fields = text.split(u' ', Qt::SkipEmptyParts);
    if (fields.size() != 3) return std::nullopt;
    const std::optional<double> ra = storedNumber(fields[0]), dec = storedNumber(fields[1]),
                                width = storedNumber(fields[2]);
    if (!ra || !dec || !width) return std::nullopt;
    if (*ra < 0 || *ra >= 360 || *dec < -90 || *dec > 90 || *width <= 0 || *width > largestPictureWidthArcmin)
        return std::nullopt;
    return PictureFacts{{*ra, *dec}, *width};
}

std::optional<PictureFacts> rememberedPicture(Platform &platform, const QString &fileName)
{
    return readFacts(platform.readSetting(keys::framing::pictureKey(fileName), QString(), section()));
}

void rememberPicture(Platform &platform, const QString &fileName, const PictureFacts &facts)
{
    platform.saveSetting(keys::framing::pictureKey(fileName), factsText(facts), section());
}

} // namespace framing

#include "survey/sesame_answer.h"

#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>

namespace sky_survey {

namespace {

std::optional<SkyPosition> validPosition(const QString &raText, const QString &decText)
{
    bool raOk = false, decOk = false;
    const double ra = raText.trimmed().toDouble(&raOk);
    const double dec = decText.trimmed().toDouble(&decOk);
    if (!raOk || !decOk || ra < 0 || ra >= 360 || dec < -90 || dec > 90) return std::nullopt;
    return SkyPosition{ra, dec};
}

std::optional<SkyPosition> fromXml(const QByteArray &answer)
{
    QXmlStreamReader xml(answer);
    QString ra, dec;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("Resolver")) {
                ra.clear();
                dec.clear();
            } else if (xml.name() == QLatin1String("jradeg")) {
                ra = xml.readElementText(QXmlStreamReader::SkipChildElements);
            } else if (xml.name() == QLatin1String("jdedeg")) {
                dec = xml.readElementText(QXmlStreamReader::SkipChildElements);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("Resolver")) {
            if (auto position = validPosition(ra, dec)) return position;
        }
    }
    // A position outside any <Resolver>, or read before the answer broke off.
    return validPosition(ra, dec);
}

std::optional<SkyPosition> fromText(const QByteArray &answer)
{
    // "%J 202.46963542 +47.19525833 = 13:29:52.71 +47:11:42.9"
    static const QRegularExpression line(QStringLiteral("^%J\\s+(\\S+)\\s+(\\S+)"),
                                         QRegularExpression::MultilineOption);
    QRegularExpressionMatchIterator matches = line.globalMatch(QString::fromUtf8(answer));
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        if (auto position = validPosition(match.captured(1), match.captured(2))) return position;
    }
    return std::nullopt;
}

} // namespace

std::optional<SkyPosition> readSesameAnswer(const QByteArray &answer)
{
    if (answer.trimmed().startsWith('<')) return fromXml(answer);
    return fromText(answer);
}

} // namespace sky_survey

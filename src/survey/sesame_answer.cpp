#include "survey/sesame_answer.h"

#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>

#include <optional>

namespace sky_survey {

namespace {

std::optional<SkyPosition> validPosition(const QString &raText, const QString &decText)
{
    bool raOk = false, decOk = false;
    const double ra = raText.trimmed().toDouble(&raOk);
    const double dec = decText.trimmed().toDouble(&decOk);
    // Written so that NaN fails every comparison and is refused.
    if (!raOk || !decOk || !(ra >= 0 && ra < 360) || !(dec >= -90 && dec <= 90)) return std::nullopt;
    return SkyPosition{ra, dec};
}

SesameAnswer answerOf(std::optional<SkyPosition> position)
{
    SesameAnswer answer;
    answer.kind = position ? SesameAnswer::Kind::Found : SesameAnswer::Kind::NotFound;
    if (position) answer.position = *position;
    return answer;
}

SesameAnswer fromXml(const QByteArray &answer)
{
    QXmlStreamReader xml(answer);
    QString ra, dec;
    bool rootSeen = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            // Only a document whose root is <Sesame> is the resolver's answer.
            if (!rootSeen && xml.name() != QLatin1String("Sesame")) return {};
            rootSeen = true;
            if (xml.name() == QLatin1String("Resolver")) {
                ra.clear();
                dec.clear();
            } else if (xml.name() == QLatin1String("jradeg")) {
                ra = xml.readElementText(QXmlStreamReader::SkipChildElements);
            } else if (xml.name() == QLatin1String("jdedeg")) {
                dec = xml.readElementText(QXmlStreamReader::SkipChildElements);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("Resolver")) {
            if (auto position = validPosition(ra, dec)) return answerOf(position);
        }
    }
    if (!rootSeen) return {};
    // A position outside any <Resolver>, or read before the answer broke off.
    return answerOf(validPosition(ra, dec));
}

SesameAnswer fromText(const QByteArray &answer)
{
    // "# M 51 #Q..." first, then for instance
    // "%J 202.46963542 +47.19525833 = 13:29:52.71 +47:11:42.9"
    const QString text = QString::fromUtf8(answer);
    if (!text.trimmed().startsWith(QLatin1Char('#'))) return {};
    static const QRegularExpression line(QStringLiteral("^%J\\s+(\\S+)\\s+(\\S+)"),
                                         QRegularExpression::MultilineOption);
    QRegularExpressionMatchIterator matches = line.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        if (auto position = validPosition(match.captured(1), match.captured(2))) return answerOf(position);
    }
    return answerOf(std::nullopt);
}

} // namespace

SesameAnswer readSesameAnswer(const QByteArray &answer)
{
    if (answer.trimmed().startsWith('<')) return fromXml(answer);
    return fromText(answer);
}

} // namespace sky_survey

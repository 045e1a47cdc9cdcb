#include "survey/service_error.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace sky_survey {

namespace {

constexpr qsizetype longestPart = 400; // characters

QString part(const QJsonObject &object, const char *key)
{
    QString text = object.value(QLatin1String(key)).toString().simplified();
    if (text.size() > longestPart) text = text.left(longestPart - 3) + QStringLiteral("...");
    return text;
}

} // namespace

QString errorExplanation(const QByteArray &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()) return {};
    QStringList parts;
    for (const char *key : {"title", "description"}) {
        const QString text = part(document.object(), key);
        if (!text.isEmpty()) parts << text;
    }
    return parts.join(QStringLiteral(": "));
}

} // namespace sky_survey

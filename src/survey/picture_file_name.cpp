#include "survey/picture_file_name.h"

namespace sky_survey {

namespace {

// Room for the survey and the suffix within the usual 255-byte limit.
constexpr int maxTargetBytes = 180;

bool isUnsafe(QChar c)
{
    static const QString reserved = QStringLiteral("/\\:*?\"<>|");
    // Format characters too: a right-to-left override could disguise the suffix.
    return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
           reserved.contains(c);
}

QString safePart(const QString &text)
{
    QString safe;
    safe.reserve(text.size());
    for (QChar c : text)
        safe += isUnsafe(c) ? QChar(u'_') : c;
    int start = 0;
    while (start < safe.size() && (safe.at(start) == u'.' || safe.at(start).isSpace()))
        ++start;
    safe = safe.mid(start).trimmed();
    // Cut whole characters only, never half of a surrogate pair.
    while (safe.toUtf8().size() > maxTargetBytes) {
        safe.chop(safe.size() >= 2 && safe.back().isLowSurrogate() ? 2 : 1);
        safe = safe.trimmed();
    }
    return safe.isEmpty() ? QStringLiteral("_") : safe;
}

} // namespace

QString pictureFileName(const QString &target, const QString &surveyLabel)
{
    return safePart(target.simplified()) + QStringLiteral(" (") + safePart(surveyLabel) +
           QStringLiteral(").jpg");
}

} // namespace sky_survey

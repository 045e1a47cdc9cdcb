#include "frames/frame_image.h"

#include <cmath>

namespace frames {

std::optional<double> numberKeyword(const FrameImage &image, const char *name)
{
    const auto found = image.keywords.constFind(QString::fromLatin1(name));
    if (found == image.keywords.constEnd()) return std::nullopt;
    bool ok = false;
    // FITS allows a D exponent as Fortran wrote it.
    QString text = found.value().trimmed();
    text.replace(u'D', u'E').replace(u'd', u'e');
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

QByteArray keyrecordOf(const QString &name, const QString &value, const QString &comment)
{
    QByteArray record = name.toLatin1().left(8).leftJustified(8, ' ');
    if (!value.isEmpty() || !comment.isEmpty()) {
        if (name == QLatin1String("COMMENT") || name == QLatin1String("HISTORY")) {
            record += ' ' + (value + comment).toLatin1();
        } else {
            record += "= " + value.toLatin1().rightJustified(20, ' ');
            if (!comment.isEmpty()) record += " / " + comment.toLatin1();
        }
    }
    // Only printable ASCII belongs in a keyrecord.
    for (char &c : record)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e) c = ' ';
    return record.left(80).leftJustified(80, ' ');
}

} // namespace frames

#include "catalogue/append.h"

#include "catalogue/records.h"
#include "catalogue/text_encoding.h"

namespace catalogue {

std::optional<FileFailure> appendRecordLine(FileSystem &files, const QString &folder, const QString &line)
{
    const QString path = catalogueFilePath(folder, QLatin1StringView(kCatalogueFile));

    // The whole file is read to learn its encoding and how it ends.
    QByteArray current;
    const FileError readError = files.readAll(path, &current);
    if (readError.failed()) return describeFileFailure(readError, QStringLiteral("read"));

    const EncodedText encoded = encodeText(line, detectEncoding(current));
    if (!encoded.ok) {
        const FileError refused{75, path, encoded.problem};
        return describeFileFailure(refused, QStringLiteral("appended to"));
    }

    QByteArray bytes;
    if (!current.isEmpty() && !current.endsWith('\n') && !current.endsWith('\r')) bytes = "\r\n";
    bytes += encoded.bytes;
    const FileError writeError = files.append(path, bytes);
    if (writeError.failed()) return describeFileFailure(writeError, QStringLiteral("appended to"));
    return std::nullopt;
}

} // namespace catalogue

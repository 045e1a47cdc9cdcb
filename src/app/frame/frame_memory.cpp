#include "app/frame/frame_memory.h"

#include "app/platform.h"

#include <QFileInfo>

namespace frame {
namespace {

QString solutionKeyOf(const QString &path)
{
    const QFileInfo info(path);
    return keys::frames::solutionKey(info.absoluteFilePath(), info.lastModified().toMSecsSinceEpoch());
}

} // namespace

QByteArray rememberedSolution(Platform &platform, const QString &path)
{
    const QString text =
        platform.readSetting(solutionKeyOf(path), QString(), QLatin1String(keys::frames::section));
    // Keyrecords of printable ASCII, 80 characters each; anything else was edited.
    const QByteArray records = text.toLatin1();
    if (records.isEmpty() || records.size() % 80 != 0 || QString::fromLatin1(records) != text) return {};
    return records;
}

void rememberSolution(Platform &platform, const QString &path, const QByteArray &records)
{
    platform.saveSetting(solutionKeyOf(path), QString::fromLatin1(records),
                         QLatin1String(keys::frames::section));
}

QString lastFolder(Platform &platform) { return platform.readSetting(keys::frames::LastFolder); }

void rememberFolder(Platform &platform, const QString &folder)
{
    platform.saveSetting(keys::frames::LastFolder, folder);
}

} // namespace frame

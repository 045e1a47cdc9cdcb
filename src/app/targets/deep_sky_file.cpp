#include "app/targets/deep_sky_file.h"

#include "app/platform.h"

#include <QFileInfo>

namespace targets {

namespace {

QString pathOf(const Platform &platform, const char *fileName)
{
    const QString local = platform.currentDirectory() + u'/' + QLatin1String(fileName);
    const QString installed = platform.installedDataFolder();
    if (QFileInfo(local).isFile() || installed.isEmpty()) return local;
    return installed + u'/' + QLatin1String(fileName);
}

} // namespace

QString deepSkyFilePath(const Platform &platform) { return pathOf(platform, deepSkyFileName); }

QString deepSkyOutlinesPath(const Platform &platform) { return pathOf(platform, deepSkyOutlinesFileName); }

} // namespace targets

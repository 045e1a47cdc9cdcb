#include "app/targets/deep_sky_file.h"

#include "app/platform.h"

#include <QFileInfo>

namespace targets {

QString deepSkyFilePath(const Platform &platform)
{
    const QString local = platform.currentDirectory() + u'/' + QLatin1String(deepSkyFileName);
    const QString installed = platform.installedDataFolder();
    if (QFileInfo(local).isFile() || installed.isEmpty()) return local;
    return installed + u'/' + QLatin1String(deepSkyFileName);
}

} // namespace targets

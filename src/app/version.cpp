#include "app/version.h"

QString versionText()
{
    return QString::number(VISTREL_VERSION_MAJOR) + QLatin1Char('.') +
           QString::number(VISTREL_VERSION_MINOR) + QLatin1Char('.') + QString::number(VISTREL_VERSION_PATCH);
}

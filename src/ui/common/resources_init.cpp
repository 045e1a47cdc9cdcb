#include "ui/common/resources_init.h"

#include <QtGlobal>

static void registerResources() { Q_INIT_RESOURCE(resources); }

void initVistrelResources()
{
    static const bool done = (registerResources(), true);
    Q_UNUSED(done);
}

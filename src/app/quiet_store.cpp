#include "app/quiet_store.h"

QuietStore::QuietStore(QObject *parent) : QObject(parent)
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(quietMilliseconds);
    connect(&m_quiet, &QTimer::timeout, this, &QuietStore::save);
}

void QuietStore::save()
{
    m_quiet.stop();
    if (!m_unsaved) return;
    m_unsaved = false;
    if (write()) Q_EMIT saved();
}

void QuietStore::noteChange()
{
    m_unsaved = true;
    m_quiet.start();
}

void QuietStore::forgetChanges()
{
    m_unsaved = false;
    m_quiet.stop();
}

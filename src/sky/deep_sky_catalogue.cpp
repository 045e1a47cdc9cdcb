#include "sky/deep_sky_catalogue.h"

#include <QMetaObject>
#include <chrono>

namespace sky {

DeepSkyCatalogue::DeepSkyCatalogue(QString path, QString outlinesPath, QObject *parent)
    : QObject(parent), m_path(std::move(path)), m_outlinesPath(std::move(outlinesPath))
{
}

DeepSkyCatalogue::~DeepSkyCatalogue()
{
    if (m_worker.joinable()) m_worker.join();
}

void DeepSkyCatalogue::load()
{
    if (m_future.valid()) return;
    std::promise<std::shared_ptr<const DeepSkyContents>> promise;
    m_future = promise.get_future().share();
    m_worker =
        std::thread([this, path = m_path, outlines = m_outlinesPath, promise = std::move(promise)]() mutable {
            try {
                promise.set_value(loadDeepSky(path, outlines));
            } catch (const std::exception &failure) {
                auto failed = std::make_shared<DeepSkyContents>();
                failed->path = path;
                failed->reading.fileError = QString::fromLocal8Bit(failure.what());
                promise.set_value(failed);
            }
            // Told once the contents are there; queued to this object's thread and
            // dropped when the object is gone first (its destructor waits for this thread).
            QMetaObject::invokeMethod(
                this, [this] { Q_EMIT loaded(); }, Qt::QueuedConnection);
        });
}

bool DeepSkyCatalogue::isLoaded() const
{
    return m_future.valid() && m_future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const DeepSkyContents &DeepSkyCatalogue::contents()
{
    load();
    return *m_future.get();
}

} // namespace sky

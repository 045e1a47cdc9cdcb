#include "sky/deep_sky_catalogue.h"

#include <QMetaObject>
#include <chrono>

namespace sky {

const DeepSkyObject *DeepSkyContents::find(QStringView typed) const
{
    const std::optional<int> index = this->index.find(typed);
    return index ? &reading.objects[static_cast<size_t>(*index)] : nullptr;
}

std::shared_ptr<const DeepSkyContents> loadDeepSky(const QString &path)
{
    auto contents = std::make_shared<DeepSkyContents>();
    contents->path = path;
    contents->reading = readDeepSkyFile(path);
    contents->index = NameIndex(contents->reading.objects);
    return contents;
}

DeepSkyCatalogue::DeepSkyCatalogue(QString path, QObject *parent) : QObject(parent), m_path(std::move(path))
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
    m_worker = std::thread([this, path = m_path, promise = std::move(promise)]() mutable {
        try {
            promise.set_value(loadDeepSky(path));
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

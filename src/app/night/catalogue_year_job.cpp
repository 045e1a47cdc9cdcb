#include "app/night/catalogue_year_job.h"

#include <QMetaObject>

namespace night {

CatalogueYearJob::CatalogueYearJob(QObject *parent) : QObject(parent) {}

CatalogueYearJob::~CatalogueYearJob() { stopWorker(); }

void CatalogueYearJob::stopWorker()
{
    if (m_abandoned) m_abandoned->store(true);
    if (m_worker.joinable()) m_worker.join();
    m_running = false;
    ++m_run; // a delivery already queued is dropped
}

void CatalogueYearJob::setObjects(std::vector<optics::SkyPosition> objects)
{
    m_objects = std::move(objects);
    start();
}

void CatalogueYearJob::ask(const std::optional<CatalogueYearQuestion> &question)
{
    if (question == m_question) return;
    m_question = question;
    start();
}

void CatalogueYearJob::start()
{
    stopWorker();
    m_bestMonths.clear();
    if (!m_question || m_objects.empty()) {
        Q_EMIT changed();
        return;
    }
    m_abandoned = std::make_shared<std::atomic<bool>>(false);
    m_running = true;
    ++m_runsStarted;
    const unsigned run = m_run;
    m_worker = std::thread([this, run, question = *m_question, objects = m_objects, abandoned = m_abandoned] {
        std::optional<std::vector<QDate>> months = bestMonthsOfCatalogue(question, objects, abandoned.get());
        if (!months) return;
        // Delivered on this object's thread; dropped with the object if it is gone.
        QMetaObject::invokeMethod(
            this,
            [this, run, months = std::move(*months)]() mutable {
                if (run != m_run) return;
                m_bestMonths = std::move(months);
                if (m_worker.joinable()) m_worker.join();
                m_running = false;
                Q_EMIT changed();
            },
            Qt::QueuedConnection);
    });
    Q_EMIT changed();
}

} // namespace night

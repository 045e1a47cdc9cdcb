#include "app/night/catalogue_year_job.h"

namespace night {

CatalogueYearJob::CatalogueYearJob(QObject *parent) : QObject(parent) {}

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
    m_run.cancel();
    m_bestMonths.clear();
    if (m_question && !m_objects.empty()) {
        ++m_runsStarted;
        m_run.start([question = *m_question, objects = m_objects](
                        const sky::StopFlag *stop) { return bestMonthsOfCatalogue(question, objects, stop); },
                    [this](std::vector<QDate> months) {
                        m_bestMonths = std::move(months);
                        Q_EMIT changed();
                    });
    }
    Q_EMIT changed();
}

} // namespace night

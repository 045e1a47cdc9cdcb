#include "app/night/catalogue_year.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace night {

bool operator==(const CatalogueYearQuestion &a, const CatalogueYearQuestion &b)
{
    return a.nights == b.nights && a.firstMonth == b.firstMonth;
}

std::optional<std::vector<QDate>> bestMonthsOfCatalogue(const CatalogueYearQuestion &question,
                                                        const std::vector<optics::SkyPosition> &objects,
                                                        const sky::StopFlag *stop, unsigned workers)
{
    const size_t count = objects.size();
    // Moon-free hours by month, then object: each month is summed by one
    // worker alone, night after night in order, as the year table sums it.
    std::vector<double> sums(size_t(monthsOfAYear) * count, 0.0);
    std::atomic<int> nextMonth{0};
    std::atomic<bool> stopped{false};
    const auto work = [&] {
        for (int month = nextMonth++; month < monthsOfAYear && !stopped; month = nextMonth++) {
            const QDate first = question.firstMonth.addMonths(month);
            double *monthSums = sums.data() + size_t(month) * count;
            const bool whole = forEachDarkNight(
                question.nights, first, first.addMonths(1),
                [&](const QDate &, const sky::FastHours &hours) {
                    for (size_t i = 0; i < count; ++i) {
                        if ((i & 1023) == 0 && stop && stop->load()) return;
                        monthSums[i] += hours.hoursOf(objects[i]).moonFree;
                    }
                },
                stop);
            if (!whole) stopped = true;
        }
    };
    if (workers == 0) workers = std::max(1u, std::thread::hardware_concurrency());
    workers = std::min(workers, unsigned(monthsOfAYear));
    std::vector<std::thread> helpers;
    for (unsigned i = 1; i < workers; ++i)
        helpers.emplace_back(work);
    work();
    for (std::thread &helper : helpers)
        helper.join();
    if (stopped || (stop && stop->load())) return std::nullopt;

    std::vector<QDate> best(count);
    for (size_t i = 0; i < count; ++i) {
        double most = 0;
        for (int month = 0; month < monthsOfAYear; ++month) {
            const double hours = sums[size_t(month) * count + i];
            if (hours > most) {
                most = hours;
                best[i] = question.firstMonth.addMonths(month);
            }
        }
    }
    return best;
}

} // namespace night

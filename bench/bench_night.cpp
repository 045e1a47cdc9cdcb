// A night's figures: the full night for one target, as the night window computes
// it on each change, and the hours above the minimum altitude (and their
// Moon-free part) for the whole shipped deep-sky catalogue (13,960 objects),
// dark window and Moon included, as the targets list needs them; that must
// stay well under 300 ms. Also every object's best month of a year at Munich,
// 365 nights with their dark windows, on two worker threads as on a two-core
// machine and on one per core; that must stay under 10 s. Without the
// catalogue file, 13,000 positions spread evenly over the sky stand in for it.
#include "app/night/catalogue_year.h"
#include "sky/deep_sky_reader.h"
#include "sky/fast_hours.h"
#include "sky/night_events.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

constexpr int catalogueSize = 13000;

sky::NightQuery berlinNight()
{
    sky::NightQuery query;
    query.site = {52.5, 13.4, 35};
    query.evening = QDate(2026, 1, 15);
    query.minimumAltitudeDegrees = 30;
    return query;
}

// A Fibonacci lattice: every part of the sky equally represented.
std::vector<optics::SkyPosition> spreadOverTheSky(int count)
{
    std::vector<optics::SkyPosition> positions;
    const double goldenAngle = 180.0 * (3.0 - std::sqrt(5.0));
    for (int i = 0; i < count; ++i) {
        const double z = 1.0 - 2.0 * (i + 0.5) / count;
        positions.push_back({std::fmod(goldenAngle * i, 360.0), std::asin(z) * 180.0 / M_PI});
    }
    return positions;
}

void fullNightForOneTarget(benchmark::State &state)
{
    sky::NightQuery query = berlinNight();
    query.target = optics::SkyPosition{10.68, 41.27};
    for (auto _ : state) {
        sky::NightEvents night = sky::nightEvents(query);
        benchmark::DoNotOptimize(night);
    }
}
BENCHMARK(fullNightForOneTarget)->Unit(benchmark::kMillisecond);

std::vector<optics::SkyPosition> shippedCatalogue()
{
    const sky::DeepSkyReading reading =
        sky::readDeepSkyFile(QStringLiteral(VISTREL_SOURCE_DIR "/data/deep_sky.csv"));
    std::vector<optics::SkyPosition> positions;
    for (const sky::DeepSkyObject &object : reading.objects)
        positions.push_back(object.position);
    return positions.empty() ? spreadOverTheSky(catalogueSize) : positions;
}

void hoursForCatalogue(benchmark::State &state)
{
    const sky::NightQuery query = berlinNight();
    const std::vector<optics::SkyPosition> catalogue = shippedCatalogue();
    state.counters["objects"] = double(catalogue.size());
    for (auto _ : state) {
        const sky::DarkWindow window =
            *sky::darkWindow(query.site, sky::nightSpan(query.evening, query.site.longitudeDegrees), -18);
        const sky::FastHours hours(query.site, window.dark, window.moonDown, query.minimumAltitudeDegrees);
        double total = 0;
        for (const optics::SkyPosition &object : catalogue)
            total += hours.hoursOf(object).moonFree;
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(hoursForCatalogue)->Unit(benchmark::kMillisecond);

// Argument: worker threads, 0 for one per core.
void bestMonthsForCatalogue(benchmark::State &state)
{
    const night::CatalogueYearQuestion question{{{48.14, 11.58, 520}, -18, 30}, QDate(2027, 1, 1)};
    const std::vector<optics::SkyPosition> catalogue = shippedCatalogue();
    state.counters["objects"] = double(catalogue.size());
    for (auto _ : state) {
        std::optional<std::vector<QDate>> months =
            night::bestMonthsOfCatalogue(question, catalogue, nullptr, unsigned(state.range(0)));
        benchmark::DoNotOptimize(months);
    }
}
BENCHMARK(bestMonthsForCatalogue)->Arg(2)->Arg(0)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

} // namespace

BENCHMARK_MAIN();

// Tonight's figures: the full night for one target, as the night window computes
// it on each change, and "hours above the minimum altitude" for the whole shipped
// deep-sky catalogue (13,960 objects), dark window included, as a catalogue column
// needs it; that must stay well under 300 ms. Without the catalogue file, 13,000
// positions spread evenly over the sky stand in for it.
#include "sky/deep_sky_reader.h"
#include "sky/night_events.h"
#include "sky/tonight_hours.h"

#include <QTimeZone>
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

constexpr int catalogueSize = 13000;

sky::NightQuery berlinNight()
{
    sky::NightQuery query;
    query.site = {52.5, 13.4, 35};
    query.zone = QTimeZone("Europe/Berlin");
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

void hoursTonightForCatalogue(benchmark::State &state)
{
    const sky::NightQuery query = berlinNight();
    const std::vector<optics::SkyPosition> catalogue = shippedCatalogue();
    state.counters["objects"] = double(catalogue.size());
    for (auto _ : state) {
        const qint64 from = sky::nightStartMsecs(query.evening, query.zone);
        const qint64 to = sky::nightEndMsecs(query.evening, query.zone);
        const sky::HoursAboveTonight hours(query.site, sky::darkWindow(query.site, from, to, -18),
                                           query.minimumAltitudeDegrees);
        double total = 0;
        for (const optics::SkyPosition &object : catalogue)
            total += hours.hoursAbove(object);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(hoursTonightForCatalogue)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

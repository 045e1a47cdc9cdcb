// The deep-sky catalogue behind the targets window: reading the shipped file
// with its name index, one keystroke of filtering over all objects, and fill
// and panels of all objects after a change of the field.
#include "app/targets/target_filter.h"
#include "app/targets/target_fits.h"
#include "sky/deep_sky_contents.h"
#include "sky/name_index.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace {

const QString shippedPath = QStringLiteral(VISTREL_SOURCE_DIR "/data/deep_sky.csv");
const QString shippedOutlinesPath = QStringLiteral(VISTREL_SOURCE_DIR "/data/deep_sky_outlines.csv");

void BM_LoadDeepSkyCatalogue(benchmark::State &state)
{
    for (auto _ : state) {
        auto contents = sky::loadDeepSky(shippedPath, shippedOutlinesPath);
        benchmark::DoNotOptimize(contents);
    }
}
BENCHMARK(BM_LoadDeepSkyCatalogue)->Unit(benchmark::kMillisecond);

// The parts of a load: reading the file's lines, and building the name index.
void BM_ReadDeepSkyLines(benchmark::State &state)
{
    QFile file(shippedPath);
    file.open(QIODevice::ReadOnly);
    const QByteArray content = file.readAll();
    for (auto _ : state) {
        sky::DeepSkyReading reading = sky::readDeepSky(content);
        benchmark::DoNotOptimize(reading);
    }
}
BENCHMARK(BM_ReadDeepSkyLines)->Unit(benchmark::kMillisecond);

void BM_BuildNameIndex(benchmark::State &state)
{
    const sky::DeepSkyReading reading = sky::readDeepSkyFile(shippedPath);
    for (auto _ : state) {
        sky::NameIndex index(reading.objects);
        benchmark::DoNotOptimize(index);
    }
}
BENCHMARK(BM_BuildNameIndex)->Unit(benchmark::kMillisecond);

// The floor: decoding the file's UTF-8 and splitting it into lines.
void BM_SplitLinesOnly(benchmark::State &state)
{
    QFile file(shippedPath);
    file.open(QIODevice::ReadOnly);
    const QByteArray content = file.readAll();
    for (auto _ : state) {
        const QString text = QString::fromUtf8(content);
        const QList<QStringView> lines = QStringView(text).split(u'\n');
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_SplitLinesOnly)->Unit(benchmark::kMillisecond);

// A name typed one letter at a time: the cost of the last keystroke.
void BM_FilterOneKeystroke(benchmark::State &state)
{
    const auto contents = sky::loadDeepSky(shippedPath, shippedOutlinesPath);
    const auto field = optics::fieldSides(optics::Decimal(120), optics::Decimal(80));
    const targets::TargetFits fits = targets::targetFits(contents->reading.objects, field);
    targets::TargetFilter filter;
    filter.words = sky::foldedWords(u"androm");
    for (auto _ : state) {
        std::vector<int> shown = targets::filterTargets(*contents, fits, filter);
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(BM_FilterOneKeystroke)->Unit(benchmark::kMillisecond);

// Every filter at once, the fit among them.
void BM_FilterAllCriteria(benchmark::State &state)
{
    const auto contents = sky::loadDeepSky(shippedPath, shippedOutlinesPath);
    const auto field = optics::fieldSides(optics::Decimal(120), optics::Decimal(80));
    const targets::TargetFits fits = targets::targetFits(contents->reading.objects, field);
    targets::TargetFilter filter;
    filter.words = sky::foldedWords(u"ngc 1");
    filter.types = {sky::ObjectType::Galaxy, sky::ObjectType::GalaxyGroup};
    filter.magnitudeLimit = 12;
    filter.fit = targets::FitChoice::FillsThirtyToNinety;
    for (auto _ : state) {
        std::vector<int> shown = targets::filterTargets(*contents, fits, filter);
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(BM_FilterAllCriteria)->Unit(benchmark::kMillisecond);

void BM_FitsForAllObjects(benchmark::State &state)
{
    const auto contents = sky::loadDeepSky(shippedPath, shippedOutlinesPath);
    const auto field = optics::fieldSides(optics::Decimal::fromPlainText(u"75.53"),
                                          optics::Decimal::fromPlainText(u"50.35"));
    for (auto _ : state) {
        targets::TargetFits fits = targets::targetFits(contents->reading.objects, field);
        benchmark::DoNotOptimize(fits);
    }
}
BENCHMARK(BM_FitsForAllObjects)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

// One keystroke in the find window: filtering a large catalogue by the words
// typed so far, and building the index once when the window opens.
#include "catalogue/equipment_search.h"
#include "catalogue/records.h"

#include <benchmark/benchmark.h>

using namespace catalogue;

namespace {

// Names shaped like the shipped ones: a maker, a model with digits, a suffix.
struct Tables {
    QVector<ScopeRecord> scopes;
    QVector<CameraRecord> cameras;
};

Tables generatedTables(int records)
{
    static const char *const makers[] = {"William Optics", "Sky-Watcher", "Askar", "Takahashi", "ZWO",
                                         "QHYCCD",         "Player One",  "Canon"};
    static const char *const suffixes[] = {"Pro", "MM Pro (gain 100)", "ED APO", "Mark II", "Réducteur 0,8x"};
    Tables tables;
    for (int i = 0; i < records; ++i) {
        const QString name = QStringLiteral("%1 Model %2%3 %4")
                                 .arg(QString::fromUtf8(makers[i % 8]))
                                 .arg(i)
                                 .arg(i % 3 ? "MC" : "MM")
                                 .arg(QString::fromUtf8(suffixes[i % 5]));
        if (i % 2 == 0) {
            tables.scopes.append({name, QStringLiteral("80"), QStringLiteral("6")});
        } else {
            CameraRecord camera;
            camera.name = name;
            tables.cameras.append(camera);
        }
    }
    return tables;
}

void BM_BuildIndex(benchmark::State &state)
{
    const Tables tables = generatedTables(int(state.range(0)));
    for (auto _ : state) {
        EquipmentIndex index(tables.scopes, tables.cameras);
        benchmark::DoNotOptimize(index);
    }
}
BENCHMARK(BM_BuildIndex)->Arg(10000)->Unit(benchmark::kMillisecond);

// Each argument is a text as it stands after one more keystroke: the first
// letter (most entries match), a word and a half, and three words.
void BM_FilterKeystroke(benchmark::State &state, const char *typed)
{
    const Tables tables = generatedTables(10000);
    const EquipmentIndex index(tables.scopes, tables.cameras);
    const QString query = QString::fromUtf8(typed);
    qsizetype found = 0;
    for (auto _ : state) {
        const QVector<EquipmentMatch> matches = index.find(query, KindFilter::TelescopesAndCameras);
        found = matches.size();
        benchmark::DoNotOptimize(matches.data());
    }
    state.counters["matches"] = double(found);
}
BENCHMARK_CAPTURE(BM_FilterKeystroke, first_letter, "m")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FilterKeystroke, maker_and_part_model, "zwo model 12")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FilterKeystroke, three_words_accented, "RÉDUCTEUR mc 0,8")
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

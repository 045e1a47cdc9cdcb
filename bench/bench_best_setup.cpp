// Ranking the user's own setups for a target, as the best-setup window does on
// every change of the seeing or the factors: 20 telescopes x 20 cameras x 4
// factors, each with its best bin, field, fill, panels and sampling, then
// sorted, and the sub-exposures of a screenful of rows. It must stay well
// under 5 ms.
#include "app/best/setup_ranking.h"

#include <benchmark/benchmark.h>

using optics::Decimal;

namespace {

Decimal number(const char *text) { return *Decimal::parse(QString::fromLatin1(text)); }

best::RankingQuestion ownedEquipment()
{
    best::RankingQuestion q;
    for (int i = 0; i < 20; ++i) {
        // 60 to 250 mm, f/4 to f/11.6.
        q.telescopes.push_back(
            {QStringLiteral("Telescope %1").arg(i), i, Decimal(60 + 10 * i), Decimal(40 + 4 * i) / 10, {}});
        // 2.4 to 9.05 micron pixels, 1000 to 9550 across, bin modes 1 to 4, read noise on most.
        best::OwnedCamera camera{QStringLiteral("Camera %1").arg(i),
                                 i,
                                 Decimal(240 + 35 * i) / 100,
                                 Decimal(240 + 35 * i) / 100,
                                 Decimal(1000 + 450 * i),
                                 Decimal(800 + 300 * i),
                                 {1, 2, 3, 4},
                                 {},
                                 false};
        if (i % 5 != 0) camera.readNoiseElectrons = Decimal(10 + i) / 10;
        q.cameras.push_back(camera);
    }
    q.factors = {number("0.63"), number("0.8"), 1, 2};
    q.inputs = optics::defaultAdvisorInputs();
    // M 31, fitted as the targets window fits it.
    q.target = optics::objectShape(number("177.83"), number("69.66"), 35.0);
    return q;
}

void rankOwnedSetups(benchmark::State &state)
{
    const best::RankingQuestion question = ownedEquipment();
    for (auto _ : state) {
        std::vector<best::RankedSetup> rows = best::rankSetups(question);
        // The table works out the sub-exposures of the rows it shows: a screenful.
        for (std::size_t row = 0; row < rows.size() && row < 40; ++row)
            benchmark::DoNotOptimize(best::subExposureSeconds(question, rows[row]));
        benchmark::DoNotOptimize(rows);
    }
    state.SetItemsProcessed(state.iterations() * 1600);
}
BENCHMARK(rankOwnedSetups)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

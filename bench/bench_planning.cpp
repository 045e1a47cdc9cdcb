// The planning formulas: one recomputation of every advisor result, as the advisor
// window does on each keystroke, and the geometry of a 10 x 10 mosaic, as the framing
// window does on each step of a drag.
#include "optics/advisor.h"
#include "optics/mosaic_layout.h"
#include "optics/number_text.h"
#include "optics/sky_coordinate_text.h"

#include <QLocale>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

// A 203.2 mm f/10 telescope with a 0.63 reducer, 4.54-micron pixels at bin 2 of 1x1 to
// 4x4, a camera with read noise, the advisor's inputs as typed.
optics::AdvisorSetup typicalSetup()
{
    optics::AdvisorSetup setup;
    setup.apertureMillimetres = *optics::Decimal::parse(u"203.2");
    setup.focalRatio = 10;
    setup.barlow = *optics::Decimal::parse(u"0.63");
    setup.pixelWidthMicrons = *optics::Decimal::parse(u"4.54");
    setup.pixelHeightMicrons = *optics::Decimal::parse(u"4.54");
    setup.binFactor = 2;
    setup.binFactors = {1, 2, 3, 4};
    setup.readNoiseElectrons = *optics::Decimal::parse(u"8.8");
    return setup;
}

const optics::AdvisorTexts typedInputs{QStringLiteral("2.5"), QStringLiteral("20.5"), QStringLiteral("300"),
                                       QStringLiteral("80"),  QStringLiteral("35"),   QStringLiteral("5")};

void advisorResults(benchmark::State &state)
{
    const optics::AdvisorQuestion question{typicalSetup(), optics::defaultAdvisorInputs()};
    for (auto _ : state) {
        optics::AdvisorOutcome outcome = optics::computeAdvisor(question);
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(advisorResults);

// What a keystroke costs: the six boxes read, every result computed and written as text.
void advisorFromTypedTextsToLabels(benchmark::State &state)
{
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    const optics::AdvisorSetup setup = typicalSetup();
    for (auto _ : state) {
        const optics::AdvisorInputReading reading = optics::readAdvisorInputs(typedInputs, locale);
        const optics::AdvisorOutcome outcome = optics::computeAdvisor({setup, *reading.inputs});
        const optics::AdvisorResults &r = *outcome.results;
        QStringList labels;
        for (const optics::Decimal *figure :
             {&r.pixelsPerFwhm, &r.bestBarlow, &r.dawesArcsec, &r.rayleighArcsec, &r.airyMicrons,
              &r.airyPixels, &r.planetaryFocalRatioFrom, &r.planetaryFocalRatioTo, &r.skyRate,
              &*r.subExposureSeconds})
            labels << optics::formatNumber(*figure, locale);
        labels << optics::samplingVerdictText(r.verdict) << optics::binModeText(r.bestBinFactor);
        benchmark::DoNotOptimize(labels);
    }
}
BENCHMARK(advisorFromTypedTextsToLabels);

// The chart's 200 points of noise increase against sub length.
void noiseChartPoints(benchmark::State &state)
{
    const optics::AdvisorResults r =
        *optics::computeAdvisor({typicalSetup(), optics::defaultAdvisorInputs()}).results;
    const double rate = r.skyElectronsPerSecond.toDouble();
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < 200; ++i)
            sum += optics::readNoiseIncreasePercent(8.8, rate, std::pow(1800.0, i / 199.0));
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(noiseChartPoints);

optics::MosaicLayout tenByTen()
{
    optics::MosaicLayout layout;
    layout.panelWidthArcmin = 47.3;
    layout.panelHeightArcmin = 35.6;
    layout.across = 10;
    layout.down = 10;
    layout.overlapPercent = 10;
    layout.angleDegrees = 23.5;
    return layout;
}

void mosaicOutlines10x10(benchmark::State &state)
{
    const optics::MosaicLayout layout = tenByTen();
    for (auto _ : state) {
        std::vector<optics::MosaicPanel> panels = optics::mosaicPanels(layout);
        benchmark::DoNotOptimize(panels);
    }
}
BENCHMARK(mosaicOutlines10x10);

// Outlines, sky positions and each panel's position angle.
void mosaicPositions10x10(benchmark::State &state)
{
    const optics::MosaicLayout layout = tenByTen();
    const optics::SkyPosition centre{83.633, 22.014};
    for (auto _ : state) {
        std::vector<optics::PanelOnSky> placed =
            optics::panelsOnSky(optics::mosaicPanels(layout), centre, layout.angleDegrees);
        benchmark::DoNotOptimize(placed);
    }
}
BENCHMARK(mosaicPositions10x10);

// The same and the table's coordinate texts.
void mosaicOnTheSky10x10(benchmark::State &state)
{
    const optics::MosaicLayout layout = tenByTen();
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    const optics::SkyPosition centre{83.633, 22.014};
    for (auto _ : state) {
        const std::vector<optics::PanelOnSky> placed =
            optics::panelsOnSky(optics::mosaicPanels(layout), centre, layout.angleDegrees);
        QStringList cells;
        for (const optics::PanelOnSky &panel : placed)
            cells << optics::rightAscensionText(panel.centre.raDegrees, locale)
                  << optics::declinationText(panel.centre.decDegrees);
        benchmark::DoNotOptimize(cells);
    }
}
BENCHMARK(mosaicOnTheSky10x10);

} // namespace

BENCHMARK_MAIN();

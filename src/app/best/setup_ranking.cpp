#include "app/best/setup_ranking.h"

#include "optics/advisor.h"
#include "optics/failure.h"
#include "optics/formulas.h"

#include <algorithm>
#include <cstdlib>

using optics::Decimal;

namespace best {

namespace {

constexpr int aimedFill = 60;

Decimal distance(const Decimal &a, const Decimal &b) { return a < b ? b - a : a - b; }

int verdictRank(optics::Sampling verdict)
{
    switch (verdict) {
    case optics::Sampling::Well:
        return 0;
    case optics::Sampling::Over:
        return 1;
    case optics::Sampling::Under:
        break;
    }
    return 2;
}

bool usable(const OwnedTelescope &t) { return t.apertureMillimetres > Decimal() && t.focalRatio > Decimal(); }

bool usable(const OwnedCamera &c)
{
    return c.pixelWidthMicrons > Decimal() && c.pixelHeightMicrons > Decimal() &&
           c.pixelsAcross > Decimal() && c.pixelsDown > Decimal();
}

// -1, 0 or 1 as a comes before, with or after b; a missing key after a present one.
template <typename Key> int compareKeys(const std::optional<Key> &a, const std::optional<Key> &b)
{
    if (a && b) return *a < *b ? -1 : (*b < *a ? 1 : 0);
    return int(!a) - int(!b);
}

// The figures that depend on the row; the rest is worked out once per telescope
// and factor or once per question.
RankedSetup judge(const RankingQuestion &q, int telescope, int camera, const Decimal &factor,
                  const Decimal &focalLength, const Decimal &noiseFactor)
{
    const OwnedCamera &c = q.cameras[std::size_t(camera)];
    const std::optional<Decimal> bin = optics::bestBinFactor(q.inputs.seeingArcsec, c.pixelWidthMicrons,
                                                             c.pixelHeightMicrons, c.binFactors, focalLength);
    RankedSetup row;
    row.telescope = telescope;
    row.camera = camera;
    row.factor = factor;
    row.binFactor = bin.value_or(Decimal(1));
    row.fieldWidth = optics::fieldSideArcminutes(c.pixelsAcross, c.pixelWidthMicrons, focalLength);
    row.fieldHeight = optics::fieldSideArcminutes(c.pixelsDown, c.pixelHeightMicrons, focalLength);
    if (q.fit) row.fit = q.fit(row.fieldWidth, row.fieldHeight);
    const Decimal scale = optics::imageScaleArcsecPerPixel(
        optics::binnedPixelMicrons(c.pixelWidthMicrons, c.pixelHeightMicrons, row.binFactor), focalLength);
    row.pixelsPerFwhm = optics::pixelsPerFwhm(q.inputs.seeingArcsec, scale).round(2);
    row.verdict = optics::samplingVerdict(row.pixelsPerFwhm);
    if (c.readNoiseElectrons && *c.readNoiseElectrons > Decimal()) {
        const OwnedTelescope &t = q.telescopes[std::size_t(telescope)];
        const Decimal sky = optics::skyElectronsPerSecond(
            q.inputs.bandwidthNanometres, q.inputs.skyMagnitudesPerSqArcsec, t.apertureMillimetres,
            q.inputs.obstructionPercent, scale, q.inputs.quantumEfficiencyPercent);
        // A sky without light (no bandwidth, no efficiency) gives no length.
        if (sky > Decimal())
            row.subExposureSeconds =
                optics::subExposureSeconds(noiseFactor, *c.readNoiseElectrons, sky).round(0);
    }
    return row;
}

} // namespace

int aimedFillPercent() { return aimedFill; }

std::vector<RankedSetup> rankSetups(const RankingQuestion &q)
{
    std::vector<RankedSetup> rows;
    rows.reserve(q.telescopes.size() * q.cameras.size() * q.factors.size());
    Decimal noiseFactor;
    try {
        noiseFactor = optics::readNoiseFactor(q.inputs.noiseSharePercent);
    } catch (const optics::Failure &) {
        noiseFactor = Decimal();
    }
    for (int t = 0; t < int(q.telescopes.size()); ++t) {
        const OwnedTelescope &telescope = q.telescopes[std::size_t(t)];
        if (!usable(telescope)) continue;
        for (const Decimal &factor : q.factors) {
            if (!(factor > Decimal())) continue;
            for (int c = 0; c < int(q.cameras.size()); ++c) {
                if (!usable(q.cameras[std::size_t(c)])) continue;
                // Figures too large to hold leave that one combination out.
                try {
                    const Decimal focalLength = optics::focalLengthMillimetres(
                        telescope.apertureMillimetres, telescope.focalRatio, 1, factor);
                    rows.push_back(judge(q, t, c, factor, focalLength, noiseFactor));
                } catch (const optics::Failure &) {
                }
            }
        }
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [&q](const RankedSetup &a, const RankedSetup &b) { return rankedBefore(a, b, q); });
    return rows;
}

bool rankedBefore(const RankedSetup &a, const RankedSetup &b, const RankingQuestion &q)
{
    auto panels = [](const RankedSetup &row) {
        return row.fit ? std::optional<int>(row.fit->panels()) : std::nullopt;
    };
    if (const int c = compareKeys(panels(a), panels(b))) return c < 0;
    if (verdictRank(a.verdict) != verdictRank(b.verdict))
        return verdictRank(a.verdict) < verdictRank(b.verdict);
    const Decimal aimedSampling = optics::targetPixelsPerFwhm();
    const Decimal samplingA = distance(a.pixelsPerFwhm, aimedSampling);
    const Decimal samplingB = distance(b.pixelsPerFwhm, aimedSampling);
    if (samplingA != samplingB) return samplingA < samplingB;
    auto fillAway = [](const RankedSetup &row) {
        return row.fit ? std::optional<int>(std::abs(row.fit->fillPercent - aimedFill)) : std::nullopt;
    };
    if (const int c = compareKeys(fillAway(a), fillAway(b))) return c < 0;
    const OwnedTelescope &telescopeA = q.telescopes[std::size_t(a.telescope)];
    const OwnedTelescope &telescopeB = q.telescopes[std::size_t(b.telescope)];
    if (const int c = QString::compare(telescopeA.name, telescopeB.name, Qt::CaseInsensitive)) return c < 0;
    const OwnedCamera &cameraA = q.cameras[std::size_t(a.camera)];
    const OwnedCamera &cameraB = q.cameras[std::size_t(b.camera)];
    if (const int c = QString::compare(cameraA.name, cameraB.name, Qt::CaseInsensitive)) return c < 0;
    return a.factor < b.factor;
}

} // namespace best

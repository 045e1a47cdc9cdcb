#include "app/best/setup_ranking.h"

#include "optics/advisor.h"
#include "optics/failure.h"
#include "optics/formulas.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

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

// What a row needs of its camera and telescope beyond their figures, worked
// out once for the question rather than once per row.
struct CameraParts {
    std::vector<optics::BinMode> modes;
};

RankedSetup judge(const RankingQuestion &q, int telescope, int camera, const Decimal &factor,
                  const Decimal &focalLength, const std::optional<Decimal> &skyPerSqArcsec,
                  const CameraParts &parts, const Decimal &noiseFactor)
{
    const OwnedCamera &c = q.cameras[std::size_t(camera)];
    const std::optional<optics::BestBin> bin =
        optics::bestBin(q.inputs.seeingArcsec, parts.modes, focalLength);
    RankedSetup row;
    row.telescope = telescope;
    row.camera = camera;
    row.factor = factor;
    row.binFactor = bin ? bin->factor : Decimal(1);
    const Decimal binned =
        optics::binnedPixelMicrons(c.pixelWidthMicrons, c.pixelHeightMicrons, row.binFactor);
    row.pixelsPerFwhm = bin ? bin->shownPixelsPerFwhm
                            : optics::shownPixelsPerFwhm(q.inputs.seeingArcsec, binned, focalLength);
    row.verdict = optics::samplingVerdict(row.pixelsPerFwhm);
    // Square pixels, the common case, share one scale.
    const Decimal scaleAcross = optics::imageScaleArcsecPerPixel(c.pixelWidthMicrons, focalLength);
    const Decimal scaleDown = c.pixelHeightMicrons == c.pixelWidthMicrons
                                  ? scaleAcross
                                  : optics::imageScaleArcsecPerPixel(c.pixelHeightMicrons, focalLength);
    row.fieldWidth = optics::fieldSideArcminutes(c.pixelsAcross, scaleAcross);
    row.fieldHeight = optics::fieldSideArcminutes(c.pixelsDown, scaleDown);
    if (q.fit) row.fit = q.fit(row.fieldWidth, row.fieldHeight);
    if (c.readNoiseElectrons && *c.readNoiseElectrons > Decimal() && skyPerSqArcsec) {
        const Decimal scale = optics::imageScaleArcsecPerPixel(binned, focalLength);
        const Decimal sky = optics::skyElectronsPerSecond(*skyPerSqArcsec, scale);
        // A sky without light (no bandwidth, no efficiency) gives no length.
        if (sky > Decimal())
            row.subExposureSeconds =
                optics::subExposureSeconds(noiseFactor, *c.readNoiseElectrons, sky).round(0);
    }
    return row;
}

// The figures the order compares, worked out once per row rather than at every
// comparison of a sort.
struct OrderKey {
    std::optional<int> panels;
    int verdict = 0;
    Decimal samplingAway; // from 2.5 pixels per FWHM
    std::optional<int> fillAway;
};

OrderKey orderKeyOf(const RankedSetup &row)
{
    OrderKey key;
    if (row.fit) {
        key.panels = row.fit->panels();
        key.fillAway = std::abs(row.fit->fillPercent - aimedFill);
    }
    key.verdict = verdictRank(row.verdict);
    key.samplingAway = distance(row.pixelsPerFwhm, optics::targetPixelsPerFwhm());
    return key;
}

bool keyedBefore(const OrderKey &keyA, const RankedSetup &a, const OrderKey &keyB, const RankedSetup &b,
                 const RankingQuestion &q)
{
    if (const int c = compareKeys(keyA.panels, keyB.panels)) return c < 0;
    if (keyA.verdict != keyB.verdict) return keyA.verdict < keyB.verdict;
    if (keyA.samplingAway != keyB.samplingAway) return keyA.samplingAway < keyB.samplingAway;
    if (const int c = compareKeys(keyA.fillAway, keyB.fillAway)) return c < 0;
    const QString &telescopeA = q.telescopes[std::size_t(a.telescope)].name;
    const QString &telescopeB = q.telescopes[std::size_t(b.telescope)].name;
    if (const int c = QString::compare(telescopeA, telescopeB, Qt::CaseInsensitive)) return c < 0;
    const QString &cameraA = q.cameras[std::size_t(a.camera)].name;
    const QString &cameraB = q.cameras[std::size_t(b.camera)].name;
    if (const int c = QString::compare(cameraA, cameraB, Qt::CaseInsensitive)) return c < 0;
    return a.factor < b.factor;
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
    std::vector<CameraParts> cameraParts;
    cameraParts.reserve(q.cameras.size());
    for (const OwnedCamera &camera : q.cameras) {
        CameraParts parts;
        if (usable(camera)) {
            try {
                parts.modes =
                    optics::binModes(camera.pixelWidthMicrons, camera.pixelHeightMicrons,
                                     camera.binFactors.empty() ? std::vector<Decimal>{1} : camera.binFactors);
            } catch (const optics::Failure &) {
            }
        }
        cameraParts.push_back(std::move(parts));
    }
    for (int t = 0; t < int(q.telescopes.size()); ++t) {
        const OwnedTelescope &telescope = q.telescopes[std::size_t(t)];
        if (!usable(telescope)) continue;
        std::optional<Decimal> skyPerSqArcsec;
        try {
            skyPerSqArcsec = optics::skyElectronsPerSecondPerSqArcsec(
                q.inputs.bandwidthNanometres, q.inputs.skyMagnitudesPerSqArcsec,
                telescope.apertureMillimetres, q.inputs.obstructionPercent,
                q.inputs.quantumEfficiencyPercent);
        } catch (const optics::Failure &) {
        }
        for (const Decimal &factor : q.factors) {
            if (!(factor > Decimal())) continue;
            // Figures too large to hold leave those combinations out.
            Decimal focalLength;
            try {
                focalLength = optics::focalLengthMillimetres(telescope.apertureMillimetres,
                                                             telescope.focalRatio, 1, factor);
            } catch (const optics::Failure &) {
                continue;
            }
            for (int c = 0; c < int(q.cameras.size()); ++c) {
                const CameraParts &parts = cameraParts[std::size_t(c)];
                if (parts.modes.empty()) continue; // no usable figures
                try {
                    rows.push_back(judge(q, t, c, factor, focalLength, skyPerSqArcsec, parts, noiseFactor));
                } catch (const optics::Failure &) {
                }
            }
        }
    }
    std::vector<OrderKey> keys;
    keys.reserve(rows.size());
    for (const RankedSetup &row : rows)
        keys.push_back(orderKeyOf(row));
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) {
        return keyedBefore(keys[i], rows[i], keys[j], rows[j], q);
    });
    std::vector<RankedSetup> ranked;
    ranked.reserve(rows.size());
    for (std::size_t i : order)
        ranked.push_back(std::move(rows[i]));
    return ranked;
}

bool rankedBefore(const RankedSetup &a, const RankedSetup &b, const RankingQuestion &q)
{
    return keyedBefore(orderKeyOf(a), a, orderKeyOf(b), b, q);
}

} // namespace best

#include "app/best/setup_ranking.h"

#include "optics/advisor.h"
#include "optics/failure.h"
#include "optics/formulas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <tuple>

using optics::Decimal;

namespace best {

namespace {

constexpr long long aimedFill = 60;
// Fills are told apart in steps of this many points: 55 % and 62 % frame alike.
constexpr long long fillStep = 10;
// Under this fill the target is a few pixels of the field.
constexpr long long smallestFill = 10;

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

// What a row needs of its camera and telescope beyond their figures, worked
// out once for the question rather than once per row.
struct CameraParts {
    std::vector<optics::BinMode> modes;
};

RankedSetup judge(const RankingQuestion &q, int telescope, int camera, const Decimal &factor,
                  const Decimal &focalLength, const CameraParts &parts)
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
        bin ? bin->binnedPixelMicrons
            : optics::binnedPixelMicrons(c.pixelWidthMicrons, c.pixelHeightMicrons, row.binFactor);
    const Decimal binnedScale =
        bin ? bin->scaleArcsecPerPixel : optics::imageScaleArcsecPerPixel(binned, focalLength);
    row.pixelsPerFwhm =
        bin ? bin->shownPixelsPerFwhm : optics::pixelsPerFwhm(q.inputs.seeingArcsec, binnedScale).round(2);
    row.verdict = optics::samplingVerdict(row.pixelsPerFwhm);
    // Square pixels, the common case, share one scale; unbinned square pixels
    // are the best bin's own ((w + w) / 2 x 1 is w exactly).
    const bool square = c.pixelHeightMicrons == c.pixelWidthMicrons;
    const Decimal scaleAcross = square && row.binFactor == Decimal(1)
                                    ? binnedScale
                                    : optics::imageScaleArcsecPerPixel(c.pixelWidthMicrons, focalLength);
    const Decimal scaleDown =
        square ? scaleAcross : optics::imageScaleArcsecPerPixel(c.pixelHeightMicrons, focalLength);
    row.fieldWidth = optics::fieldSideArcminutes(c.pixelsAcross, scaleAcross);
    row.fieldHeight = optics::fieldSideArcminutes(c.pixelsDown, scaleDown);
    if (q.target)
        if (const std::optional<optics::FieldSides> field =
                optics::fieldSides(row.fieldWidth, row.fieldHeight))
            row.fit = optics::fitOf(*field, *q.target);
    row.binnedScale = binnedScale;
    return row;
}

// The figures the order compares, worked out once per row rather than at every
// comparison of a sort. Rows without a fit come after those with one at the
// panel and fill steps.
constexpr long long noFit = std::numeric_limits<long long>::max();

struct OrderKey {
    int lost = 0; // 1 when the target fills under a tenth of the field: a few pixels of it
    long long panels = noFit;
    int verdict = 0;
    long long fillSteps = noFit; // whole steps of 10 points from the aimed fill
    long long samplingAway = 0;  // from 2.5 pixels per FWHM, in hundredths (the figure has two decimals)
    int telescopeName = 0, cameraName = 0; // places in the names' order

    auto tied() const
    {
        return std::tie(lost, panels, verdict, fillSteps, samplingAway, telescopeName, cameraName);
    }
};

OrderKey orderKeyOf(const RankedSetup &row)
{
    OrderKey key;
    if (row.fit) {
        key.lost = row.fit->fillPercent < smallestFill ? 1 : 0;
        key.panels = row.fit->panels.total();
        key.fillSteps = std::abs(row.fit->fillPercent - aimedFill) / fillStep;
    }
    key.verdict = verdictRank(row.verdict);
    // Whole hundredths exactly, far inside what a double holds.
    key.samplingAway =
        std::llround((distance(row.pixelsPerFwhm, optics::targetPixelsPerFwhm()) * 100).toDouble());
    return key;
}

// Each name's place among the names, case aside; equal names share one.
template <typename Owned> std::vector<int> namePlaces(const std::vector<Owned> &owned)
{
    std::vector<std::size_t> order(owned.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    const auto nameOf = [&owned](std::size_t i) -> const QString & { return owned[i].name; };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) {
        return QString::compare(nameOf(i), nameOf(j), Qt::CaseInsensitive) < 0;
    });
    std::vector<int> places(owned.size());
    int place = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (k > 0 && QString::compare(nameOf(order[k - 1]), nameOf(order[k]), Qt::CaseInsensitive) != 0)
            ++place;
        places[order[k]] = place;
    }
    return places;
}

bool keyedBefore(const OrderKey &keyA, const RankedSetup &a, const OrderKey &keyB, const RankedSetup &b)
{
    if (keyA.tied() != keyB.tied()) return keyA.tied() < keyB.tied();
    return a.factor < b.factor;
}

OrderKey orderKeyOf(const RankedSetup &row, const std::vector<int> &telescopePlaces,
                    const std::vector<int> &cameraPlaces)
{
    OrderKey key = orderKeyOf(row);
    key.telescopeName = telescopePlaces[std::size_t(row.telescope)];
    key.cameraName = cameraPlaces[std::size_t(row.camera)];
    return key;
}

} // namespace

int aimedFillPercent() { return int(aimedFill); }

std::optional<Decimal> subExposureSeconds(const RankingQuestion &q, const RankedSetup &row)
{
    if (row.telescope < 0 || row.telescope >= int(q.telescopes.size()) || row.camera < 0 ||
        row.camera >= int(q.cameras.size()))
        return std::nullopt;
    const OwnedTelescope &telescope = q.telescopes[std::size_t(row.telescope)];
    const OwnedCamera &camera = q.cameras[std::size_t(row.camera)];
    if (!camera.readNoiseElectrons || !(*camera.readNoiseElectrons > Decimal())) return std::nullopt;
    try {
        const Decimal perSqArcsec = optics::skyElectronsPerSecondPerSqArcsec(
            q.inputs.bandwidthNanometres, q.inputs.skyMagnitudesPerSqArcsec, telescope.apertureMillimetres,
            q.inputs.obstructionPercent, q.inputs.quantumEfficiencyPercent);
        const Decimal sky = optics::skyElectronsOnPixel(perSqArcsec, row.binnedScale, camera.oneShotColour);
        // A sky without light (no bandwidth, no efficiency) gives no length.
        if (!(sky > Decimal())) return std::nullopt;
        return optics::subExposureSeconds(optics::readNoiseFactor(q.inputs.noiseSharePercent),
                                          *camera.readNoiseElectrons, sky)
            .round(0);
    } catch (const optics::Failure &) {
        return std::nullopt; // beyond any figure worth showing
    }
}

std::vector<Decimal> factorsOf(const RankingQuestion &q, const OwnedTelescope &telescope)
{
    std::vector<Decimal> factors = q.factors;
    factors.insert(factors.end(), telescope.ownFactors.begin(), telescope.ownFactors.end());
    std::sort(factors.begin(), factors.end());
    factors.erase(std::unique(factors.begin(), factors.end()), factors.end());
    return factors;
}

std::vector<RankedSetup> rankSetups(const RankingQuestion &q)
{
    std::vector<RankedSetup> rows;
    rows.reserve(q.telescopes.size() * q.cameras.size() * q.factors.size());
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
        for (const Decimal &factor : telescope.ownFactors.empty() ? q.factors : factorsOf(q, telescope)) {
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
                    rows.push_back(judge(q, t, c, factor, focalLength, parts));
                } catch (const optics::Failure &) {
                }
            }
        }
    }
    const std::vector<int> telescopePlaces = namePlaces(q.telescopes);
    const std::vector<int> cameraPlaces = namePlaces(q.cameras);
    std::vector<OrderKey> keys;
    keys.reserve(rows.size());
    for (const RankedSetup &row : rows)
        keys.push_back(orderKeyOf(row, telescopePlaces, cameraPlaces));
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) {
        return keyedBefore(keys[i], rows[i], keys[j], rows[j]);
    });
    std::vector<RankedSetup> ranked;
    ranked.reserve(rows.size());
    for (std::size_t i : order)
        ranked.push_back(std::move(rows[i]));
    return ranked;
}

bool rankedBefore(const RankedSetup &a, const RankedSetup &b, const RankingQuestion &q)
{
    const std::vector<int> telescopePlaces = namePlaces(q.telescopes);
    const std::vector<int> cameraPlaces = namePlaces(q.cameras);
    return keyedBefore(orderKeyOf(a, telescopePlaces, cameraPlaces), a,
                       orderKeyOf(b, telescopePlaces, cameraPlaces), b);
}

} // namespace best

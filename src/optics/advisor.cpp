#include "optics/advisor.h"

#include "optics/failure.h"
#include "optics/formulas.h"

#include <algorithm>

namespace optics {

namespace {

Decimal distance(const Decimal &a, const Decimal &b) { return a < b ? b - a : a - b; }

// The bin mode the advisor recommends, by the shared choice; `compared` gets every
// mode with its shown pixels per FWHM, for the tool tip.
Decimal chosenBin(const AdvisorQuestion &q, const Decimal &focalLength,
                  std::vector<std::pair<Decimal, Decimal>> &compared)
{
    std::vector<Decimal> candidates = q.setup.binFactors;
    if (candidates.empty()) candidates.push_back(q.setup.binFactor);
    const std::vector<BinMode> modes =
        binModes(q.setup.pixelWidthMicrons, q.setup.pixelHeightMicrons, candidates);
    for (const BinMode &mode : modes)
        compared.emplace_back(
            mode.factor, shownPixelsPerFwhm(q.inputs.seeingArcsec, mode.binnedPixelMicrons, focalLength));
    const std::optional<BestBin> best = optics::bestBin(q.inputs.seeingArcsec, modes, focalLength);
    return best ? best->factor : q.setup.binFactor;
}

bool usable(const AdvisorSetup &s)
{
    const Decimal zero;
    return s.apertureMillimetres > zero && s.focalRatio > zero && s.barlow > zero &&
           s.pixelWidthMicrons > zero && s.pixelHeightMicrons > zero && s.binFactor > zero;
}

AdvisorResults compute(const AdvisorQuestion &q)
{
    const AdvisorSetup &setup = q.setup;
    const AdvisorInputs &in = q.inputs;
    AdvisorResults r;
    r.focalLengthMillimetres =
        focalLengthMillimetres(setup.apertureMillimetres, setup.focalRatio, 1, setup.barlow);
    r.effectiveFocalRatio = effectiveFocalRatio(setup.barlow, setup.focalRatio);
    r.pixelMicrons = binnedPixelMicrons(setup.pixelWidthMicrons, setup.pixelHeightMicrons, 1);
    r.scaleArcsecPerPixel = imageScaleArcsecPerPixel(
        binnedPixelMicrons(setup.pixelWidthMicrons, setup.pixelHeightMicrons, setup.binFactor),
        r.focalLengthMillimetres);

    r.pixelsPerFwhm = pixelsPerFwhm(in.seeingArcsec, r.scaleArcsecPerPixel).round(2);
    r.verdict = samplingVerdict(r.pixelsPerFwhm);
    r.bestBinFactor = chosenBin(q, r.focalLengthMillimetres, r.binModesCompared);
    r.bestBarlow = matchingBarlowFactor(r.scaleArcsecPerPixel, setup.barlow, in.seeingArcsec).round(2);

    r.dawesArcsec = dawesLimitArcsec(setup.apertureMillimetres).round(2);
    r.rayleighArcsec = rayleighLimitArcsec(setup.apertureMillimetres).round(2);
    const Decimal airy = airyDiscMicrons(r.effectiveFocalRatio);
    r.airyMicrons = airy.round(1);
    r.airyPixels = airyDiscPixels(airy, r.pixelMicrons).round(2);
    r.planetaryFocalRatioFrom = planetaryFocalRatioFrom(r.pixelMicrons).round(1);
    r.planetaryFocalRatioTo = planetaryFocalRatioTo(r.pixelMicrons).round(1);

    r.skyElectronsPerSecond = skyElectronsOnPixel(
        skyElectronsPerSecondPerSqArcsec(in.bandwidthNanometres, in.skyMagnitudesPerSqArcsec,
                                         setup.apertureMillimetres, in.obstructionPercent,
                                         in.quantumEfficiencyPercent),
        r.scaleArcsecPerPixel, setup.oneShotColour);
    r.skyRate = r.skyElectronsPerSecond.round(3);
    r.readNoiseFactor = readNoiseFactor(in.noiseSharePercent);
    if (setup.readNoiseElectrons && *setup.readNoiseElectrons > Decimal()) {
        r.subExposureSeconds =
            subExposureSeconds(r.readNoiseFactor, *setup.readNoiseElectrons, r.skyElectronsPerSecond)
                .round(0);
    }
    return r;
}

} // namespace

Decimal skyElectronsOnPixel(const Decimal &perSqArcsec, const Decimal &scaleArcsecPerPixel,
                            bool oneShotColour)
{
    const Decimal sky = skyElectronsPerSecond(perSqArcsec, scaleArcsecPerPixel);
    return oneShotColour ? sky / colourSkyDivisor : sky;
}

Decimal shownPixelsPerFwhm(const Decimal &seeingArcsec, const Decimal &binnedPixelMicrons,
                           const Decimal &focalLengthMillimetres)
{
    return pixelsPerFwhm(seeingArcsec, imageScaleArcsecPerPixel(binnedPixelMicrons, focalLengthMillimetres))
        .round(2);
}

std::vector<BinMode> binModes(const Decimal &pixelWidthMicrons, const Decimal &pixelHeightMicrons,
                              const std::vector<Decimal> &binFactors)
{
    std::vector<BinMode> modes;
    modes.reserve(binFactors.size());
    for (const Decimal &factor : binFactors)
        if (factor > Decimal())
            modes.push_back({factor, binnedPixelMicrons(pixelWidthMicrons, pixelHeightMicrons, factor)});
    std::sort(modes.begin(), modes.end(),
              [](const BinMode &a, const BinMode &b) { return a.factor < b.factor; });
    return modes;
}

std::optional<BestBin> bestBin(const Decimal &seeingArcsec, const std::vector<BinMode> &modes,
                               const Decimal &focalLengthMillimetres)
{
    std::optional<BestBin> best;
    Decimal bestDistance;
    const Decimal aimed = targetPixelsPerFwhm();
    for (const BinMode &mode : modes) {
        const Decimal scale = imageScaleArcsecPerPixel(mode.binnedPixelMicrons, focalLengthMillimetres);
        const Decimal shown = pixelsPerFwhm(seeingArcsec, scale).round(2);
        const Decimal away = distance(shown, aimed);
        // Ascending factors: the first of equally near ones is the smaller.
        if (!best || away < bestDistance) {
            best = BestBin{mode.factor, shown, mode.binnedPixelMicrons, scale};
            bestDistance = away;
        }
        // A larger bin never samples more finely, so once at or below the aim
        // every larger one lies as far or farther.
        if (shown <= aimed) break;
    }
    return best;
}

AdvisorOutcome computeAdvisor(const AdvisorQuestion &question)
{
    if (!usable(question.setup)) {
        return {std::nullopt, QStringLiteral("The setup needs an aperture, focal ratio, Barlow factor, "
                                             "pixel size and bin above zero.")};
    }
    try {
        return {compute(question), {}};
    } catch (const Failure &failure) {
        return {std::nullopt, failure.report()};
    }
}

QString subExposureUnavailableText() { return QStringLiteral("N/A"); }

} // namespace optics

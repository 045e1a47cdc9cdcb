#include "optics/advisor.h"

#include "optics/failure.h"
#include "optics/formulas.h"

namespace optics {

namespace {

// Pixels per FWHM at one bin mode, as shown: seeing over that bin's image scale,
// two decimals.
Decimal shownPixelsPerFwhm(const AdvisorQuestion &q, const Decimal &binFactor, const Decimal &focalLength)
{
    const Decimal scale = imageScaleArcsecPerPixel(
        binnedPixelMicrons(q.setup.pixelWidthMicrons, q.setup.pixelHeightMicrons, binFactor), focalLength);
    return pixelsPerFwhm(q.inputs.seeingArcsec, scale).round(2);
}

Decimal distance(const Decimal &a, const Decimal &b) { return a < b ? b - a : a - b; }

// The bin mode whose shown pixels per FWHM lies nearest the aimed-at figure; of two
// equally near, the smaller. Comparing the shown figures keeps a tie a tie, where the
// unrounded quotients could differ in their last digit.
Decimal bestBin(const AdvisorQuestion &q, const Decimal &focalLength,
                std::vector<std::pair<Decimal, Decimal>> &compared)
{
    std::vector<Decimal> candidates = q.setup.binFactors;
    if (candidates.empty()) candidates.push_back(q.setup.binFactor);
    std::optional<Decimal> best;
    Decimal bestDistance;
    for (const Decimal &factor : candidates) {
        if (factor <= Decimal()) continue;
        const Decimal shown = shownPixelsPerFwhm(q, factor, focalLength);
        compared.emplace_back(factor, shown);
        const Decimal away = distance(shown, targetPixelsPerFwhm());
        if (!best || away < bestDistance || (away == bestDistance && factor < *best)) {
            best = factor;
            bestDistance = away;
        }
    }
    return best ? *best : q.setup.binFactor;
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
    r.bestBinFactor = bestBin(q, r.focalLengthMillimetres, r.binModesCompared);
    r.bestBarlow = matchingBarlowFactor(r.scaleArcsecPerPixel, setup.barlow, in.seeingArcsec).round(2);

    r.dawesArcsec = dawesLimitArcsec(setup.apertureMillimetres).round(2);
    r.rayleighArcsec = rayleighLimitArcsec(setup.apertureMillimetres).round(2);
    const Decimal airy = airyDiscMicrons(r.effectiveFocalRatio);
    r.airyMicrons = airy.round(1);
    r.airyPixels = airyDiscPixels(airy, r.pixelMicrons).round(2);
    r.planetaryFocalRatioFrom = planetaryFocalRatioFrom(r.pixelMicrons).round(1);
    r.planetaryFocalRatioTo = planetaryFocalRatioTo(r.pixelMicrons).round(1);

    r.skyElectronsPerSecond =
        skyElectronsPerSecond(in.bandwidthNanometres, in.skyMagnitudesPerSqArcsec, setup.apertureMillimetres,
                              in.obstructionPercent, r.scaleArcsecPerPixel, in.quantumEfficiencyPercent);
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

#include "optics/advisor.h"

#include "optics/failure.h"
#include "optics/formulas.h"

namespace optics {

namespace {

Decimal distance(const Decimal &a, const Decimal &b) { return a < b ? b - a : a - b; }

Decimal bestBin(const AdvisorQuestion &q, const Decimal &focalLength)
{
    std::vector<Decimal> candidates = q.setup.binFactors;
    if (candidates.empty()) candidates.push_back(q.setup.binFactor);
    return bestBinFactor(q.inputs.seeingArcsec, q.setup.pixelWidthMicrons, q.setup.pixelHeightMicrons,
                         candidates, focalLength)
        .value_or(q.setup.binFactor);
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
    r.bestBinFactor = bestBin(q, r.focalLengthMillimetres);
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

Decimal shownPixelsPerFwhm(const Decimal &seeingArcsec, const Decimal &pixelWidthMicrons,
                           const Decimal &pixelHeightMicrons, const Decimal &binFactor,
                           const Decimal &focalLengthMillimetres)
{
    const Decimal scale = imageScaleArcsecPerPixel(
        binnedPixelMicrons(pixelWidthMicrons, pixelHeightMicrons, binFactor), focalLengthMillimetres);
    return pixelsPerFwhm(seeingArcsec, scale).round(2);
}

std::optional<Decimal> bestBinFactor(const Decimal &seeingArcsec, const Decimal &pixelWidthMicrons,
                                     const Decimal &pixelHeightMicrons,
                                     const std::vector<Decimal> &binFactors,
                                     const Decimal &focalLengthMillimetres)
{
    std::optional<Decimal> best;
    Decimal bestDistance;
    for (const Decimal &factor : binFactors) {
        if (factor <= Decimal()) continue;
        const Decimal away = distance(shownPixelsPerFwhm(seeingArcsec, pixelWidthMicrons, pixelHeightMicrons,
                                                         factor, focalLengthMillimetres),
                                      targetPixelsPerFwhm());
        if (!best || away < bestDistance || (away == bestDistance && factor < *best)) {
            best = factor;
            bestDistance = away;
        }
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

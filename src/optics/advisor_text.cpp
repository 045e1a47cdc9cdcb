#include "optics/advisor_text.h"

#include "optics/number_text.h"

namespace optics {

namespace {

// Figures in tool tips: exact where short, else to four decimals, which tells the
// reader the figure without a wall of digits.
QString figure(const Decimal &value, const QLocale &locale)
{
    const Decimal shortened = value.round(4);
    return formatNumber(shortened, locale);
}

QString shown(const Decimal &value, const QLocale &locale) { return formatNumber(value, locale); }

QString lines(std::initializer_list<QString> parts)
{
    QStringList all(parts);
    return all.join(u'\n');
}

// Pixels per seeing disc, the verdict, and the bin mode and factor that mend it.
void showSampling(AdvisorShownResults &out, const AdvisorQuestion &question, const AdvisorResults &r,
                  const QLocale &locale)
{
    const AdvisorSetup &setup = question.setup;
    const AdvisorInputs &in = question.inputs;
    auto f = [&](const Decimal &value) { return figure(value, locale); };
    auto s = [&](const Decimal &value) { return shown(value, locale); };
    const QString scale = f(r.scaleArcsecPerPixel);
    const QString seeing = f(in.seeingArcsec);

    out.pixelsPerFwhm.text = s(r.pixelsPerFwhm);
    out.pixelsPerFwhm.toolTip =
        lines({QStringLiteral("How many pixels a star's seeing blur spans. From 2 to 3 the pixels record all "
                              "the seeing allows; bin, or use a Barlow or reducer, to come nearer."),
               QStringLiteral("P = seeing / s (image scale at bin %1)").arg(binModeText(setup.binFactor)),
               QStringLiteral("= %1 / %2").arg(seeing, scale),
               QStringLiteral("= %1 pixels per FWHM").arg(s(r.pixelsPerFwhm))});

    out.verdict.text = samplingVerdictText(r.verdict);
    out.verdict.toolTip = lines({QStringLiteral("Whether the pixels match the seeing; the best bin mode and "
                                                "Barlow or reducer below bring it to 2.5 pixels per FWHM."),
                                 QStringLiteral("Under-sampled: P below 2; well sampled: P from 2 to 3; "
                                                "over-sampled: P above 3"),
                                 QStringLiteral("P = %1").arg(s(r.pixelsPerFwhm))});

    // Each of the camera's modes with its pixels per FWHM, as the choice compared them.
    QStringList perMode;
    for (const auto &[mode, shownPixels] : r.binModesCompared)
        perMode << QStringLiteral("%1: P = %2").arg(binModeText(mode), s(shownPixels));
    out.bestBin.text = binModeText(r.bestBinFactor);
    out.bestBin.toolTip = lines({QStringLiteral("The bin mode to choose in the main window for this seeing."),
                                 QStringLiteral("The camera's bin mode whose P = seeing / s lies nearest 2.5 "
                                                "(of two as near, the smaller)"),
                                 perMode.join(QStringLiteral("; "))});

    out.bestFactor.text = s(r.bestBarlow);
    out.bestFactor.toolTip = lines(
        {QStringLiteral("The Barlow (above 1) or reducer (below 1) that would give 2.5 pixels per FWHM; "
                        "type it into the main window's Barlow box."),
         QStringLiteral("Barlow or reducer factor for P = 2.5: s x B x 2.5 / seeing"),
         QStringLiteral("= %1 x %2 x 2.5 / %3").arg(scale, f(setup.barlow), seeing),
         QStringLiteral("= %1").arg(s(r.bestBarlow))});
}

// What the aperture resolves and how the diffraction disc falls on the pixels.
void showResolution(AdvisorShownResults &out, const AdvisorQuestion &question, const AdvisorResults &r,
                    const QLocale &locale)
{
    const AdvisorSetup &setup = question.setup;
    auto f = [&](const Decimal &value) { return figure(value, locale); };
    auto s = [&](const Decimal &value) { return shown(value, locale); };
    const QString pixel = f(r.pixelMicrons);
    const QString aperture = f(setup.apertureMillimetres);

    out.dawes.text = s(r.dawesArcsec);
    out.dawes.toolTip =
        lines({QStringLiteral("The closest pair of equal stars the aperture shows as two; only a larger "
                              "aperture lowers it."),
               QStringLiteral("Dawes limit: 116 / D"), QStringLiteral("= 116 / %1 mm").arg(aperture),
               QStringLiteral("= %1 arc-seconds").arg(s(r.dawesArcsec))});
    out.rayleigh.text = s(r.rayleighArcsec);
    out.rayleigh.toolTip =
        lines({QStringLiteral("The finest detail the aperture resolves by the stricter Rayleigh rule; only a "
                              "larger aperture lowers it."),
               QStringLiteral("Rayleigh limit: 138 / D"), QStringLiteral("= 138 / %1 mm").arg(aperture),
               QStringLiteral("= %1 arc-seconds").arg(s(r.rayleighArcsec))});

    const Decimal airy = airyDiscMicrons(r.effectiveFocalRatio);
    out.airy.text = s(r.airyMicrons);
    out.airy.toolTip =
        lines({QStringLiteral("The size on the chip of a star's diffraction disc in green light; "
                              "a Barlow makes it larger."),
               QStringLiteral("Airy disc diameter at 550 nm: 2.44 x 0.55 x N"),
               QStringLiteral("= 2.44 x 0.55 x %1").arg(f(r.effectiveFocalRatio)),
               QStringLiteral("= %1 microns").arg(s(r.airyMicrons))});
    out.airyPixels.text = s(r.airyPixels);
    out.airyPixels.toolTip = lines({QStringLiteral("How many pixels the diffraction disc spans: planetary "
                                                   "work wants several."),
                                    QStringLiteral("Airy disc / p (mean pixel size, unbinned)"),
                                    QStringLiteral("= %1 / %2").arg(f(airy), pixel),
                                    QStringLiteral("= %1 pixels").arg(s(r.airyPixels))});

    out.planetaryFrom.text = s(r.planetaryFocalRatioFrom);
    out.planetaryFrom.toolTip = lines({QStringLiteral("The fastest focal ratio at which these pixels record "
                                                      "all the detail the aperture resolves; reach it with a "
                                                      "Barlow."),
                                       QStringLiteral("Focal ratio for diffraction-limited planetary work, "
                                                      "lower end: 3 x p"),
                                       QStringLiteral("= 3 x %1").arg(pixel),
                                       QStringLiteral("= f/%1").arg(s(r.planetaryFocalRatioFrom))});
    out.planetaryTo.text = s(r.planetaryFocalRatioTo);
    out.planetaryTo.toolTip = lines({QStringLiteral("Beyond this focal ratio a longer Barlow only dims the "
                                                    "image without showing more."),
                                     QStringLiteral("Focal ratio for diffraction-limited planetary work, "
                                                    "upper end: 5 x p"),
                                     QStringLiteral("= 5 x %1").arg(pixel),
                                     QStringLiteral("= f/%1").arg(s(r.planetaryFocalRatioTo))});
}

// The sky's rate into a pixel and the sub length at which read noise stops mattering.
void showExposure(AdvisorShownResults &out, const AdvisorQuestion &question, const AdvisorResults &r,
                  const QLocale &locale)
{
    const AdvisorSetup &setup = question.setup;
    const AdvisorInputs &in = question.inputs;
    auto f = [&](const Decimal &value) { return figure(value, locale); };
    auto s = [&](const Decimal &value) { return shown(value, locale); };
    const QString scale = f(r.scaleArcsecPerPixel);
    const QString aperture = f(setup.apertureMillimetres);

    out.skyRate.text = s(r.skyRate);
    const bool colour = setup.oneShotColour;
    out.skyRate.toolTip = lines(
        {QStringLiteral("How fast the sky's glow fills each pixel: a darker sky or a narrower filter lowers "
                        "it and calls for longer subs."),
         QStringLiteral("Sky electrons per second per pixel: 10000 x bandwidth x 10^(-0.4 x sky) x (pi/4) "
                        "x (D/10)^2 x (1 - (obstruction/100)^2) x s^2 x QE/100%1")
             .arg(colour ? QStringLiteral(" / %1, one-shot colour: each pixel sees one colour of the Bayer "
                                          "pattern")
                               .arg(colourSkyDivisor)
                         : QString()),
         QStringLiteral(
             "= 10000 x %1 x 10^(-0.4 x %2) x (pi/4) x (%3/10)^2 x (1 - (%4/100)^2) x %5^2 x %6/100%7")
             .arg(f(in.bandwidthNanometres), f(in.skyMagnitudesPerSqArcsec), aperture,
                  f(in.obstructionPercent), scale, f(in.quantumEfficiencyPercent),
                  colour ? QStringLiteral(" / %1").arg(colourSkyDivisor) : QString()),
         QStringLiteral("= %1").arg(s(r.skyRate))});

    const QString factor =
        lines({QStringLiteral("K = 1 / ((1 + share/100)^2 - 1) = 1 / ((1 + %1/100)^2 - 1) = %2")
                   .arg(f(in.noiseSharePercent), f(r.readNoiseFactor))});
    if (r.subExposureSeconds) {
        out.subExposure.text = s(*r.subExposureSeconds);
        out.subExposure.toolTip = lines(
            {QStringLiteral("Expose each sub at least this long: the camera's read noise then adds no more "
                            "than %1 % to the noise. Longer subs gain little.")
                 .arg(f(in.noiseSharePercent)),
             QStringLiteral("Sub length at which read noise adds %1 % to the total noise: K x r^2 / sky rate")
                 .arg(f(in.noiseSharePercent)),
             factor,
             QStringLiteral("= %1 x %2^2 / %3")
                 .arg(f(r.readNoiseFactor), f(*setup.readNoiseElectrons), f(r.skyElectronsPerSecond)),
             QStringLiteral("= %1 seconds").arg(s(*r.subExposureSeconds))});
    } else {
        out.subExposure.text = subExposureUnavailableText();
        out.subExposure.toolTip =
            lines({QStringLiteral("No sub length without the camera's read noise, which the catalogue does "
                                  "not hold for this camera: type it beside the camera."),
                   QStringLiteral("K x r^2 / sky rate needs the read noise r."), factor});
    }
}

} // namespace

AdvisorShownResults advisorShownResults(const AdvisorQuestion &question, const AdvisorResults &r,
                                        const QLocale &locale)
{
    AdvisorShownResults out;
    showSampling(out, question, r, locale);
    showResolution(out, question, r, locale);
    showExposure(out, question, r, locale);
    return out;
}

} // namespace optics

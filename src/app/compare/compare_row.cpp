#include "app/compare/compare_row.h"

#include "app/advisor/advisor_setup.h"

#include "optics/failure.h"
#include "optics/formulas.h"
#include "optics/number_text.h"
#include "optics/result_text.h"
#include "optics/sampling_formulas.h"

namespace {

CompareCell figure(const optics::Decimal &shown, const QLocale &locale)
{
    return {optics::formatNumber(shown, locale), shown};
}

CompareCell &cell(CompareRow &row, CompareColumn column) { return row[std::size_t(column)]; }

// The pass's exposure target: only a camera with full well, gain and read noise has one.
CompareCell exposureTarget(const CurrentSetup &setup, const QLocale &locale)
{
    if (!setup.fullWell || !setup.gain || !setup.readNoise ||
        !optics::hasExposureTarget(*setup.fullWell, *setup.gain, *setup.readNoise))
        return {optics::exposureUnavailableText(), std::nullopt};
    return figure(optics::exposureTargetFigure(optics::exposureTargetLevel(*setup.readNoise, *setup.gain)),
                  locale);
}

void fillAdvisorCells(CompareRow &row, const CurrentSetup &setup, const optics::AdvisorInputs &inputs,
                      const std::optional<optics::Decimal> &readNoise, bool oneShotColour,
                      const QLocale &locale)
{
    optics::AdvisorSetup advisorSetup = advisorSetupOf(setup);
    advisorSetup.readNoiseElectrons = readNoise;
    advisorSetup.oneShotColour = oneShotColour;
    const optics::AdvisorOutcome outcome = optics::computeAdvisor({advisorSetup, inputs});
    if (!outcome.results) return;
    const optics::AdvisorResults &r = *outcome.results;
    cell(row, CompareColumn::PixelsPerFwhm) = figure(r.pixelsPerFwhm, locale);
    cell(row, CompareColumn::Sampling) = {optics::samplingVerdictText(r.verdict), r.pixelsPerFwhm};
    if (r.subExposureSeconds)
        cell(row, CompareColumn::SubExposure) = figure(*r.subExposureSeconds, locale);
    else
        cell(row, CompareColumn::SubExposure) = {optics::subExposureUnavailableText(), std::nullopt};
}

optics::Decimal distance(const optics::Decimal &a, const optics::Decimal &b) { return a < b ? b - a : a - b; }

} // namespace

CompareFieldSides compareFieldSides(const CurrentSetup &setup, const QLocale &locale)
{
    try {
        return {figure(optics::fieldSideFigure(setup.fieldWidth), locale),
                figure(optics::fieldSideFigure(setup.fieldHeight), locale)};
    } catch (const optics::Failure &) {
        return {};
    }
}

CompareRow compareRow(const CurrentSetup &setup, const std::optional<optics::AdvisorInputs> &inputs,
                      const QLocale &locale)
{
    return compareRow(setup, inputs, locale, setup.readNoise);
}

CompareRow compareRow(const CurrentSetup &setup, const std::optional<optics::AdvisorInputs> &inputs,
                      const QLocale &locale, const std::optional<optics::Decimal> &readNoise,
                      bool oneShotColour)
{
    CompareRow row;
    try {
        cell(row, CompareColumn::Telescope).text = setup.telescopeName;
        cell(row, CompareColumn::Barlow) = figure(setup.barlow, locale);
        cell(row, CompareColumn::Camera).text = setup.cameraName;
        cell(row, CompareColumn::Bin) = {optics::binModeText(setup.binFactor), setup.binFactor};
        cell(row, CompareColumn::FocalLength) = figure(optics::focalLengthFigure(setup.focalLength), locale);
        cell(row, CompareColumn::FocalRatio) =
            figure(optics::focalRatioFigure(setup.effectiveFocalRatio), locale);
        cell(row, CompareColumn::ImageScale) = figure(optics::imageScaleFigure(setup.imageScale), locale);
        const CompareFieldSides sides = compareFieldSides(setup, locale);
        if (!sides.width.value || !sides.height.value) return row; // as a failure below
        cell(row, CompareColumn::FieldOfView) = {sides.width.text + QStringLiteral(" x ") + sides.height.text,
                                                 *sides.width.value * *sides.height.value};
        cell(row, CompareColumn::FocusZone) = figure(
            optics::criticalFocusZoneFigure(optics::criticalFocusZoneMicrons(setup.effectiveFocalRatio)),
            locale);
        cell(row, CompareColumn::ExposureTarget) = exposureTarget(setup, locale);
        if (inputs) fillAdvisorCells(row, setup, *inputs, readNoise, oneShotColour, locale);
    } catch (const optics::Failure &) {
        // A figure too large to hold leaves its cell and those after it empty.
    }
    return row;
}

int compareCells(const CompareCell &a, const CompareCell &b)
{
    if (a.value && b.value) return *a.value < *b.value ? -1 : (*b.value < *a.value ? 1 : 0);
    if (a.value != std::nullopt) return -1;
    if (b.value != std::nullopt) return 1;
    if (const int folded = QString::localeAwareCompare(a.text.toCaseFolded(), b.text.toCaseFolded()))
        return folded;
    return QString::localeAwareCompare(a.text, b.text);
}

BestRule bestRule(CompareColumn column)
{
    switch (column) {
    case CompareColumn::FocalRatio:
    case CompareColumn::SubExposure:
        return BestRule::Smallest;
    case CompareColumn::FieldOfView:
    case CompareColumn::FocusZone:
        return BestRule::Largest;
    case CompareColumn::ImageScale:
    case CompareColumn::PixelsPerFwhm:
        return BestRule::NearestWellSampled;
    default:
        return BestRule::None;
    }
}

QString bestRuleText(CompareColumn column)
{
    switch (column) {
    case CompareColumn::FocalRatio:
        return QStringLiteral("fastest focal ratio");
    case CompareColumn::SubExposure:
        return QStringLiteral("shortest sub-exposure");
    case CompareColumn::FieldOfView:
        return QStringLiteral("largest field");
    case CompareColumn::FocusZone:
        return QStringLiteral("widest critical focus zone");
    case CompareColumn::ImageScale:
    case CompareColumn::PixelsPerFwhm:
        return QStringLiteral("sampling nearest 2.5 pixels per FWHM");
    default:
        return {};
    }
}

std::vector<std::array<bool, compareColumnCount>> bestCells(const std::vector<CompareRow> &rows)
{
    std::vector<std::array<bool, compareColumnCount>> marks(rows.size());
    for (auto &row : marks)
        row.fill(false);
    if (rows.size() < 2) return marks;
    for (int c = 0; c < compareColumnCount; ++c) {
        const auto column = CompareColumn(c);
        const BestRule rule = bestRule(column);
        if (rule == BestRule::None) continue;
        // The image scale is judged by the sampling it gives.
        const auto source =
            rule == BestRule::NearestWellSampled ? std::size_t(CompareColumn::PixelsPerFwhm) : std::size_t(c);
        // How far a value is from the best: smaller is better.
        auto badness = [&](const optics::Decimal &value) {
            switch (rule) {
            case BestRule::Largest:
                return optics::Decimal() - value;
            case BestRule::NearestWellSampled:
                return distance(value, optics::targetPixelsPerFwhm());
            default:
                return value;
            }
        };
        std::optional<optics::Decimal> best;
        for (const CompareRow &row : rows)
            if (const auto &value = row[source].value; value && (!best || badness(*value) < *best))
                best = badness(*value);
        if (!best) continue;
        for (std::size_t r = 0; r < rows.size(); ++r)
            if (const auto &value = rows[r][source].value)
                marks[r][std::size_t(c)] = badness(*value) == *best;
    }
    return marks;
}

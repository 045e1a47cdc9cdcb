/*
 * Gives the target table's columns their tool tips: what a figure means, how to use it for
 * planning and, for the worked-out ones, the rule behind it. The texts are fixed once set, except
 * for the best month's, which has a function of its own so that it can be set again while the
 * months are being worked out. The rules are only words here, so a change to a calculation needs a
 * matching change in its tip.
 */
#include "ui/planning/targets/target_column_tips.h"

#include "ui/common/sortable_figures_model.h"
#include "ui/common/unit_words.h"
#include "ui/planning/targets/target_table_model.h"

void explainTargetColumns(SortableFiguresModel &table)
{
    using namespace unit_words;
    table.setColumnToolTip(TargetTableModel::MagnitudeColumn,
                           QStringLiteral("How bright the object is: a smaller magnitude is a brighter "
                                          "object, quicker to image. V is the visual magnitude, B the blue "
                                          "one, given where the catalogue has no V."));
    table.setColumnToolTip(
        TargetTableModel::SurfaceBrightnessColumn,
        QStringLiteral("Surface brightness in magnitudes per square arc-second: how faint "
                       "the object's light is spread. A large galaxy of a bright magnitude "
                       "can still be faint to image; a larger figure is fainter."));
    // The unit's name comes from unit_words and fills the %1.
    table.setColumnToolTip(TargetTableModel::SizeColumn,
                           QStringLiteral("The object's long and short axes in %1.").arg(arcMinutes()));
    table.setColumnToolTip(TargetTableModel::RaColumn,
                           QStringLiteral("Right ascension: the object's place east of the spring point, "
                                          "in hours, minutes and seconds."));
    table.setColumnToolTip(TargetTableModel::DecColumn,
                           QStringLiteral("Declination: the object's place north (+) or south (-) of the "
                                          "celestial equator, in %1.")
                               .arg(degrees()));
    // The larger ratio decides: an object of 60 x 20 in a field of 90 x 60 has ratios of 67 and 33
    // %, so it fills 67 %.
    table.setColumnToolTip(
        TargetTableModel::FillColumn,
        QStringLiteral("How much of the main window's field the object fills: under 30 % "
                       "it looks small, over 100 % it needs a mosaic or a shorter focal "
                       "length.\n100 x the larger of long axis / long side and short axis / "
                       "short side of the field"));
    // Neighbouring panels share a tenth of a side, so each one after the first adds 0.9 of a side.
    // With a side of 60, an axis of 100 needs ceil(94 / 54) = 2 panels, and two panels reach as
    // far as 114.
    table.setColumnToolTip(
        TargetTableModel::PanelsColumn,
        QStringLiteral("How many fields a mosaic needs to cover the object, across x down, "
                       "with 10 % shared between panels; press Frame to lay them out.\n"
                       "1 when the side holds the axis, else ceil((axis - 0.1 x side) / "
                       "(0.9 x side))"));
    table.setColumnToolTip(
        TargetTableModel::FitByColumn,
        QStringLiteral("What fill and panels are worked out from. \"outline\": the object's drawn outline "
                       "(its standard level 2, else 1, else 3), at the framing angle that needs the fewest "
                       "panels, then fills the field best; Frame turns the camera to that angle. \"size\": "
                       "the catalogue's long and short axes, the long axis along the field's long side."));
    table.setColumnToolTip(
        TargetTableModel::HoursColumn,
        QStringLiteral(
            "How long the object stands at or above the night window's minimum altitude in the "
            "dark window of the night window's date at your site: plan the longer ones first, or "
            "tick Up tonight to list only those up for an hour or more.\nThe time the Sun is below "
            "the chosen darkness and the object above the minimum altitude, refraction ignored"));
    // The same conditions as the hours column with the Moon's added, so this figure cannot be the
    // larger. An object up in the dark from 22:00 to 02:00 with the Moon setting at midnight has 4
    // hours, 2 of them Moon-free.
    table.setColumnToolTip(
        TargetTableModel::MoonFreeHoursColumn,
        QStringLiteral(
            "Of those hours, how many the Moon spends below the horizon: the best time for faint "
            "targets.\nThe time the Sun is below the chosen darkness, the object above the minimum "
            "altitude and the Moon's centre below the horizon"));
    // Starts with the plain tip; a later call with true adds the note about work in progress.
    explainBestMonthColumn(table, false);
}

// Builds the whole text anew on each call, so calling with true and later with false leaves no
// trace of the note. The month is judged by its sum, not by its best night: 30 nights of 3 hours
// make 90 and beat 31 nights of 2.5, which make 77.5.
void explainBestMonthColumn(SortableFiguresModel &table, bool working)
{
    QString tip = QStringLiteral(
        "The month in which the object is up longest with the Moon down, of the twelve months from the "
        "night window's date: the best time of the year to image it from your site. Empty when it never "
        "climbs to the minimum altitude in the dark with the Moon down; tick Best this month to list only "
        "the objects best in the date's month.\nThe month with the most Moon-free hours summed over its "
        "nights, the earlier of equals; the night window's Year tab shows the same sums for one object");
    if (working) tip += QStringLiteral("\nBeing worked out...");
    table.setColumnToolTip(TargetTableModel::BestMonthColumn, tip);
}

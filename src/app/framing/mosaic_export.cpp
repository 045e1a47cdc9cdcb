/*
 * Turns a planned mosaic into two kinds of text held in memory: a CSV table of its panels and the
 * lines of a caption. The table writes its numbers the same way everywhere, while the caption
 * follows the locale it is given. Neither function keeps state or calls the other. A fact that is
 * absent becomes a dash, a skipped row or a missing line instead of an error.
 */
#include "app/framing/mosaic_export.h"

#include "app/csv_field.h"
#include "optics/number_text.h"
#include "optics/sky_coordinate_text.h"

#include <cmath>

namespace framing {

namespace {

// QString::number ignores the locale, so the decimal mark stays a point and cannot be taken for
// the comma between fields.
QString fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

// Two decimals; an angle that rounds to 360 is written as 0.
QString angleField(double degrees)
{
    // Rounding comes before the test for 360: 359.996 becomes 360 and then 0, where the reverse
    // order would print 360.00.
    double rounded = std::round(degrees * 100) / 100;
    if (rounded >= 360) rounded -= 360;
    // The comparison also catches negative zero: -0.001 rounds to -0.0, which would print as
    // -0.00.
    return fixed(rounded == 0 ? 0.0 : rounded, 2);
}

QString rounded(const optics::Decimal &value, int decimals, const QLocale &locale)
{
    return optics::formatNumber(value.round(decimals), locale);
}

} // namespace

QByteArray panelsCsv(const QString &mosaicName, const std::vector<optics::PlacedPanel> &panels)
{
    QString text = QStringLiteral("Name,RA (deg),Dec (deg),Angle (deg)\r\n");
    for (const optics::PlacedPanel &panel : panels) {
        if (!panel.sky) continue;
        // Both texts go in with one arg call, so a "%2" inside the mosaic's name is not filled in.
        // The number is the panel's own, so skipped panels leave gaps.
        text += csv::field(QStringLiteral("%1 Panel %2").arg(mosaicName, QString::number(panel.number)), u',',
                           csv::Content::Text, csv::Quoting::Always) +
                u',' + fixed(panel.sky->raDegrees, 6) + u',' + fixed(panel.sky->decDegrees, 6) + u',' +
                angleField(panel.angleDegrees) + QStringLiteral("\r\n");
    }
    return text.toUtf8();
}

QStringList captionLines(const CaptionFacts &facts, const QLocale &locale)
{
    const QString none = QStringLiteral("-");
    QString equipment = QStringLiteral("Telescope: %1   Camera: %2   Barlow: %3").arg(none, none, none);
    QString field = QStringLiteral("Image scale: %1   Field: %1").arg(none);
    if (facts.setup) {
        const CurrentSetup &setup = *facts.setup;
        equipment = QStringLiteral("Telescope: %1   Camera: %2   Barlow: %3x")
                        .arg(setup.telescopeName.isEmpty() ? none : setup.telescopeName,
                             setup.cameraName.isEmpty() ? none : setup.cameraName,
                             optics::formatNumber(setup.barlow, locale));
        field = QStringLiteral("Image scale: %1\"/pixel   Field: %2' x %3'")
                    .arg(rounded(setup.imageScale, 2, locale), rounded(setup.fieldWidth, 1, locale),
                         rounded(setup.fieldHeight, 1, locale));
    }
    QLocale plainLocale = locale;
    plainLocale.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString mosaic = QStringLiteral("   Angle: %1\u00b0   Panels: %2 x %3   Overlap: %4 %")
                               .arg(plainLocale.toString(facts.angleDegrees, 'f', 1))
                               .arg(facts.across)
                               .arg(facts.down)
                               .arg(optics::formatDouble(facts.overlapPercent, locale));
    // The equipment is appended after arg has run, so a place marker in a telescope's name is left
    // alone.
    QStringList lines{QStringLiteral("Target: %1   ").arg(facts.target.isEmpty() ? none : facts.target) +
                          equipment,
                      field + mosaic};
    auto place = [&](const optics::SkyPosition &position) {
        return QStringLiteral("%1 %2").arg(optics::rightAscensionText(position.raDegrees, locale),
                                           optics::declinationText(position.decDegrees));
    };
    if (facts.centre) lines << QStringLiteral("Mosaic centre: %1 (J2000)").arg(place(*facts.centre));
    constexpr int panelsPerLine = 3;
    QStringList entries;
    for (std::size_t i = 0; i < facts.panelCentres.size(); ++i) {
        entries << QStringLiteral("Panel %1: %2").arg(QString::number(i + 1), place(facts.panelCentres[i]));
        // A line is closed at three entries or at the last panel: seven centres give lines of 3, 3
        // and 1.
        if (entries.size() == panelsPerLine || i + 1 == facts.panelCentres.size()) {
            lines << entries.join(QStringLiteral("    "));
            entries.clear();
        }
    }
    return lines;
}

} // namespace framing

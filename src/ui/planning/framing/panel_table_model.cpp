#include "ui/planning/framing/panel_table_model.h"

#include "optics/number_text.h"
#include "optics/sky_coordinate_text.h"

#include <cmath>

namespace {
constexpr int columns = 4;
constexpr int angleColumn = 3;
} // namespace

QString arcminText(double arcmin, const QLocale &locale)
{
    return optics::oneDecimalText(arcmin, locale) + u'\'';
}

QString angleText(double degrees, const QLocale &locale)
{
    // 359.96 rounds to 360.0, which is the angle 0.0.
    double rounded = std::round(degrees * 10) / 10;
    if (rounded >= 360) rounded -= 360;
    return optics::oneDecimalText(rounded, locale) + u'\u00b0';
}

void PanelTableModel::setPanels(const std::vector<optics::PlacedPanel> &panels, bool onSky,
                                const QLocale &locale)
{
    QVector<QStringList> rows;
    rows.reserve(int(panels.size()));
    for (const optics::PlacedPanel &panel : panels) {
        QStringList row{QString::number(panel.number)};
        if (onSky && panel.sky)
            row << optics::rightAscensionText(panel.sky->raDegrees, locale)
                << optics::declinationText(panel.sky->decDegrees);
        else
            row << arcminText(panel.offset.eastArcmin, locale)
                << arcminText(panel.offset.northArcmin, locale);
        row << angleText(panel.angleDegrees, locale);
        rows << row;
    }
    const bool reshaped = rows.size() != m_rows.size() || onSky != m_onSky;
    if (reshaped) beginResetModel();
    m_rows = std::move(rows);
    m_onSky = onSky;
    if (reshaped) {
        endResetModel();
    } else if (!m_rows.isEmpty()) {
        Q_EMIT dataChanged(index(0, 1), index(int(m_rows.size()) - 1, columns - 1), {Qt::DisplayRole});
    }
}

int PanelTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PanelTableModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : columns; }

QVariant PanelTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size()) return {};
    if (role == Qt::DisplayRole) return m_rows[index.row()].value(index.column());
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole && index.column() == angleColumn) return angleExplanation();
    return {};
}

QString PanelTableModel::angleExplanation()
{
    return QStringLiteral(
        "The camera angle to set for this panel. North points a little differently at each "
        "panel's centre than at the mosaic's centre, so panels away from the centre need an "
        "angle that differs slightly from the mosaic's.");
}

QVariant PanelTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::ToolTipRole) {
        if (section == angleColumn) return angleExplanation();
        if (section == 0)
            return QStringLiteral("The panels' numbers, row by row from the top left as drawn.");
        if (m_onSky)
            return QStringLiteral("Where to point the telescope for the panel: its centre's right ascension "
                                  "and declination (J2000), through the tangent-plane projection about the "
                                  "picture's centre.");
        return QStringLiteral("The panel's centre east or north of the picture's centre, in arc-minutes "
                              "(negative: west or south). Give the picture its centre for right ascension "
                              "and declination instead.");
    }
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const QStringList sky{QStringLiteral("Panel"), QStringLiteral("RA"), QStringLiteral("Dec"),
                                 QStringLiteral("Angle")};
    static const QStringList offsets{QStringLiteral("Panel"), QStringLiteral("East"), QStringLiteral("North"),
                                     QStringLiteral("Angle")};
    return (m_onSky ? sky : offsets).value(section);
}

#pragma once
// The rows of the targets table: the catalogue objects the filter lets
// through, with their figures as text and, for sorting, as values (none for a
// figure the catalogue does not give).
#include "app/targets/target_fits.h"
#include "sky/deep_sky_contents.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QLocale>
#include <optional>
#include <vector>

class TargetTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        IdentifierColumn,
        MessierColumn,
        NameColumn,
        TypeColumn,
        MagnitudeColumn,
        SurfaceBrightnessColumn,
        SizeColumn,
        RaColumn,
        DecColumn,
        FillColumn,
        PanelsColumn,
        FitByColumn,
        HoursColumn,
        MoonFreeHoursColumn,
        BestMonthColumn,
        ColumnCount
    };

    explicit TargetTableModel(QObject *parent = nullptr);

    // The catalogue the rows index; it outlives the model.
    void setContents(const sky::DeepSkyContents *contents);
    // Objects by their catalogue index, in the order given.
    void setRows(std::vector<int> rows);
    // Fill and panels of every object, one per catalogue entry.
    void setFits(targets::TargetFits fits);
    // Hours above the minimum altitude in the night's dark window and the
    // Moon-free part of them, one per catalogue entry; empty when there is no
    // site or they are still being worked out. The caption names the night.
    void setHours(const QString &caption, std::vector<double> above, std::vector<double> moonFree);
    const std::vector<double> &hoursAbove() const { return m_hoursAbove; }
    // Each object's month with the most Moon-free hours (its first day), one
    // per catalogue entry, invalid for one never up with the Moon down; empty
    // while they are worked out or without a site.
    void setBestMonths(std::vector<QDate> months);
    const std::vector<QDate> &bestMonths() const { return m_bestMonths; }

    const std::vector<int> &rows() const { return m_rows; }
    const sky::DeepSkyObject *objectAt(int row) const;
    const optics::TargetFit *fitAt(int row) const;
    int rowOf(int objectIndex) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVariant text(const sky::DeepSkyObject &object, const optics::TargetFit *fit, int column) const;
    QVariant value(const sky::DeepSkyObject &object, const optics::TargetFit *fit, int column) const;
    std::optional<double> hoursAt(const std::vector<double> &hours, int row) const;

    const sky::DeepSkyContents *m_contents = nullptr;
    std::vector<int> m_rows;
    targets::TargetFits m_fits;
    std::vector<double> m_hoursAbove, m_moonFreeHours;
    std::vector<QDate> m_bestMonths;
    QString m_hoursCaption = QStringLiteral("Hours");
    QLocale m_locale;
};

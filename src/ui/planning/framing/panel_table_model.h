#pragma once
// The panel table: number, centre and position angle of each panel, the
// centre as right ascension and declination when the picture's place on the
// sky is known, else as east and north offsets from the picture's centre.
// Texts are made once per change, not at each paint.
#include "optics/mosaic_on_picture.h"

#include <QAbstractTableModel>
#include <QLocale>
#include <QStringList>
#include <QVector>

class PanelTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setPanels(const std::vector<optics::PlacedPanel> &panels, bool onSky, const QLocale &locale);
    bool showsSkyPositions() const { return m_onSky; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The angle column's tool tip: why each panel's angle differs a little.
    static QString angleExplanation();

private:
    QVector<QStringList> m_rows;
    bool m_onSky = false;
};

// Arc-minutes with one decimal and a minute mark; -0.0 reads 0.0.
QString arcminText(double arcmin, const QLocale &locale);
// Degrees with one decimal and a degree sign.
QString angleText(double degrees, const QLocale &locale);

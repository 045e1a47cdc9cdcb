#pragma once
// Puts telescope and camera figures into the main window's boxes as a
// selection does (no box rule runs while they fill), then runs one
// calculation pass, which lays out the field-of-view window and the chip.
#include "ui/main/main_window.h"

#include <QComboBox>
#include <QLineEdit>

namespace equipment_inputs {

struct Figures {
    QString aperture = QStringLiteral("206"); // with f/10: 2060 mm
    QString focalRatio = QStringLiteral("10");
    QString barlow = QStringLiteral("1");
    QString pixelWidth = QStringLiteral("10"); // 10 microns at 2060 mm: one arc-second per pixel
    QString pixelHeight = QStringLiteral("10");
    QString arrayWidth;
    QString arrayHeight;
};

// The figures in their boxes and a 1x1 bin mode, without any pass.
inline void fill(MainWindow &form, const Figures &figures)
{
    form.state().calculationSuppressed = true;
    form.apertureBox->setText(figures.aperture);
    form.focalRatioBox->setText(figures.focalRatio);
    form.barlowBox->setText(figures.barlow);
    form.pixelWidthBox->setText(figures.pixelWidth);
    form.pixelHeightBox->setText(figures.pixelHeight);
    form.arrayWidthBox->setText(figures.arrayWidth);
    form.arrayHeightBox->setText(figures.arrayHeight);
    form.clearEntries(form.binModeList);
    form.addEntry(form.binModeList, QStringLiteral("1x1"));
    form.selectIndex(form.binModeList, 0);
    form.state().calculationSuppressed = false;
}

inline void enter(MainWindow &form, const Figures &figures)
{
    fill(form, figures);
    form.runCalculation();
}

// A field of view of the given arc-minutes across and down.
inline void showField(MainWindow &form, double widthArcmin, double heightArcmin)
{
    Figures figures;
    figures.arrayWidth = QString::number(60 * widthArcmin);
    figures.arrayHeight = QString::number(60 * heightArcmin);
    enter(form, figures);
}

} // namespace equipment_inputs

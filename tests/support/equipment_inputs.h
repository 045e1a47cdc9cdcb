#pragma once
// Puts telescope and camera figures into the main window's boxes as a
// selection does (no box rule runs while they fill), then runs one
// calculation pass, which lays out the field-of-view window and the chip.
#include "ui/main/form1.h"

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
inline void fill(Form1 &form, const Figures &figures)
{
    form.state().suppressCalc = true;
    form.Text1->setText(figures.aperture);
    form.Text5->setText(figures.focalRatio);
    form.Text2->setText(figures.barlow);
    form.Text3->setText(figures.pixelWidth);
    form.Text4->setText(figures.pixelHeight);
    form.Text7->setText(figures.arrayWidth);
    form.Text8->setText(figures.arrayHeight);
    form.clearEntries(form.Combo4);
    form.addEntry(form.Combo4, QStringLiteral("1x1"));
    form.selectIndex(form.Combo4, 0);
    form.state().suppressCalc = false;
}

inline void enter(Form1 &form, const Figures &figures)
{
    fill(form, figures);
    form.Command1_Click();
}

// A field of view of the given arc-minutes across and down.
inline void showField(Form1 &form, double widthArcmin, double heightArcmin)
{
    Figures figures;
    figures.arrayWidth = QString::number(60 * widthArcmin);
    figures.arrayHeight = QString::number(60 * heightArcmin);
    enter(form, figures);
}

} // namespace equipment_inputs

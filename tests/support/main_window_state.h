#pragma once
// Everything a choice of equipment changes in the main window, as the user
// sees it, for comparing two ways of making the same choice.
#include "support/app_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStringList>

// The lists' choices, the title, every input box and result, the recent and
// bin-mode lists, and the number of calculation passes the spy has seen.
inline QStringList mainWindowState(MainWindow &form, const QSignalSpy &passes)
{
    QStringList state{form.telescopeList->currentText(), form.cameraList->currentText(), form.windowTitle()};
    for (const QLineEdit *box :
         {form.apertureBox, form.focalRatioBox, form.barlowBox, form.focalLengthBox, form.pixelWidthBox,
          form.pixelHeightBox, form.arrayWidthBox, form.arrayHeightBox})
        state << box->text();
    for (const QLabel *result :
         {form.chipSizeResult, form.imageScaleResult, form.fieldOfViewResult, form.exposureTargetResult,
          form.focusZoneResult, form.focalLengthResult, form.focalRatioResult, form.nativeFocalLengthLabel})
        state << result->text();
    state << itemsOf(form.recentTelescopeList).join(u'/') << itemsOf(form.recentCameraList).join(u'/')
          << itemsOf(form.binModeList).join(u'/') << form.binModeList->currentText()
          << QString::number(passes.count());
    return state;
}

// The measurement box: the user drags across the sky picture and the box
// shows the size of what it encloses in arc-minutes.
#include "optics/measurement_box.h"
#include "ui/common/widgets.h"
#include "ui/fov/field_of_view_window.h"

#include <QLabel>
#include <QLocale>

void FieldOfViewWindow::onPicturePressed(float x, float y)
{
    pressX = x;
    pressY = y;
}

void FieldOfViewWindow::onPictureReleased(float x, float y)
{
    releaseX = x;
    releaseY = y;
    drawMeasurementBox();
}

void FieldOfViewWindow::drawMeasurementBox()
{
    const optics::MeasurementBox measured =
        optics::measureBox({pressX, pressY}, {releaseX, releaseY}, geometryTwips(skyPicture), QLocale());
    pressX = measured.press.x;
    pressY = measured.press.y;
    releaseX = measured.release.x;
    releaseY = measured.release.y;
    if (!measured.visible) {
        measurementBox->hide();
        return;
    }
    setGeometryTwips(measurementBox, measured.box);
    measurementBox->setText(measured.caption);
    measurementBox->show();
}

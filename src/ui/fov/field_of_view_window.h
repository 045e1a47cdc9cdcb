#pragma once
// The field-of-view window: a sky picture 60 arc-minutes across with the
// camera's field laid over it at true scale, a 10-arc-minute scale bar, and
// a box the user can draw to measure an angle. The controls stand in an area
// laid out at true scale; the window never grows beyond the screen's
// available area, and scrolls the area when it is larger.
#include "optics/twips_geometry.h"

#include <QWidget>
#include <functional>

class QFrame;
class QLabel;
class QScrollArea;
class PictureBox;
namespace optics {
struct OverlayLayout;
}

class FieldOfViewWindow : public QWidget {
    Q_OBJECT
public:
    // Runs a handler and reports a failure it raises, as the owner's other
    // handlers are reported.
    using Runner = std::function<void(const std::function<void()> &)>;
    // `reopenAtTwips` is where the window stood when the user last closed it,
    // (1, 1) when never.
    FieldOfViewWindow(QWidget *owner, QPoint reopenAtTwips, Runner runReporting);

    // Controls, from the top of the drawing order down. Object names:
    // scaleBarStart scaleBarStart, scaleBarEnd scaleBarEnd, scaleBar scaleBar, scaleCaption
    // scaleCaption, shrinkNotice shrinkNotice, measurementBox measurementBox, fieldOutline fieldOutline,
    // skyPicture skyPicture.
    // The area they stand in (fieldArea), scrolled by fieldScroller, which
    // fills the window.
    QScrollArea *fieldScroller = nullptr;
    QWidget *fieldArea = nullptr;
    QFrame *scaleBarStart = nullptr, *scaleBarEnd = nullptr, *scaleBar = nullptr;
    QLabel *scaleCaption = nullptr, *shrinkNotice = nullptr, *measurementBox = nullptr,
           *fieldOutline = nullptr;
    PictureBox *skyPicture = nullptr;

    // The last press and release on the picture, in twips from the picture's
    // top-left corner; drawMeasurementBox stores them back ordered.
    float pressX = 0, pressY = 0, releaseX = 0, releaseY = 0;

    // Mouse on the picture, positions in twips relative to it (any button).
    void onPicturePressed(float x, float y);
    void onPictureReleased(float x, float y);
    // Shows the measurement box for the stored press and release, or hides it.
    void drawMeasurementBox();

    // Puts the picture, the notice, the scale bar and the field rectangle's
    // size where the layout says, and sizes the window; the rectangle keeps
    // its position.
    void applyOverlay(const optics::OverlayLayout &layout);

    // A line control between two points, in twips.
    static void setLine(QFrame *line, double x1, double y1, double x2, double y2);
    // A control's place and size in twips, and back.
    static optics::TwipsRect geometryTwips(const QWidget *control);
    static void setGeometryTwips(QWidget *control, const optics::TwipsRect &geometry);

    // The laid-out area's size in twips. Setting it sizes the window's client
    // area alike, held to the screen's available area.
    double widthTwips() const;
    double heightTwips() const;
    void setSizeTwips(double width, double height);

Q_SIGNALS:
    // The user closed the window; it is deleted next.
    void closedByUser();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The window as large as the area, but no larger than the screen allows.
    void fitToScreen();

    Runner m_runReporting;
};

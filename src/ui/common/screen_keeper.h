#pragma once
// Keeps every window of the program on the screen: a window's frame -- its
// title bar included -- lies within the screen's available area (less panels
// and docks) when the window shows, when its place is restored, and when the
// window system gives it its frame after showing. A window larger than the
// area is made smaller, as far as its minimum size allows.
#include <QObject>
#include <QRect>

class QWidget;

namespace screen_keeper {

// The frame moved as little as possible to lie within the area; a frame
// larger than the area keeps its top-left corner at the area's.
QRect frameWithin(const QRect &area, const QRect &frame);

// Moves, and where needed shrinks, a shown window so that its frame lies
// within the available area of its screen. Maximized, full-screen and
// minimized windows are left alone.
void keepOnScreen(QWidget *window);

// Watches every window of the application (installed on the application
// object): keeps each on the screen when it shows and whenever its frame
// changes size, as when a window manager adds the title bar after showing.
class Keeper : public QObject {
public:
    explicit Keeper(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace screen_keeper

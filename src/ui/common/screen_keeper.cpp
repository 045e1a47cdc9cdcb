#include "ui/common/screen_keeper.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace screen_keeper {

namespace {

// The frame's thickness around the client area, as last seen by the keeper.
constexpr const char *frameProperty = "screenKeeperFrame";

QSize frameThickness(const QWidget *window) { return window->frameGeometry().size() - window->size(); }

bool isKeptWindow(const QObject *object)
{
    if (!object->isWidgetType()) return false;
    const auto *widget = static_cast<const QWidget *>(object);
    if (!widget->isWindow() || !widget->isVisible()) return false;
    const Qt::WindowType type = widget->windowType();
    if (type != Qt::Window && type != Qt::Dialog) return false;
    return !(widget->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

const QScreen *screenOf(const QWidget *window)
{
    if (const QScreen *at = QGuiApplication::screenAt(window->frameGeometry().center())) return at;
    if (const QScreen *own = window->screen()) return own;
    return QGuiApplication::primaryScreen();
}

} // namespace

QRect frameWithin(const QRect &area, const QRect &frame)
{
    QRect placed = frame;
    placed.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())));
    placed.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
    return placed;
}

void keepOnScreen(QWidget *window)
{
    if (!isKeptWindow(window)) return;
    const QScreen *screen = screenOf(window);
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize thickness = frameThickness(window);
    window->setProperty(frameProperty, thickness);
    const QSize room = (area.size() - thickness).expandedTo(QSize(1, 1));
    if (window->width() > room.width() || window->height() > room.height())
        window->resize(window->size().boundedTo(room).expandedTo(window->minimumSize()));
    const QRect frame = window->frameGeometry();
    const QRect placed = frameWithin(area, frame);
    if (placed.topLeft() != frame.topLeft()) window->move(placed.topLeft()); // moves the frame
}

Keeper::Keeper(QObject *parent) : QObject(parent) {}

bool Keeper::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // The window manager frames a window after it shows, often without moving
    // the window's client area; the first painting after that sees the frame.
    if ((type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize || type == QEvent::Paint) &&
        isKeptWindow(watched)) {
        auto *window = static_cast<QWidget *>(watched);
        // A move or resize by the user keeps the frame's thickness; only a
        // new frame calls for a check.
        const QVariant seen = window->property(frameProperty);
        if (type == QEvent::Show || !seen.isValid() || seen.toSize() != frameThickness(window))
            keepOnScreen(window);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace screen_keeper

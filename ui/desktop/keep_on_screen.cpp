// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/keep_on_screen.h"

#include "desktop/x11_connection.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtMath>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace ui
{

namespace
{

int startWithin(int start, int length, int areaStart, int areaLength)
{
    return std::max(std::min(start, areaStart + areaLength - length), areaStart);
}

// The frame's extents as the window manager states them on X11, where Qt reads them only at
// times and may still count none for a while after the window is mapped; elsewhere, as Qt knows
// them. Nothing while an X11 window manager has stated none.
std::optional<QMargins> frameMargins(QWidget* window)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection) {
        const QRect frame = window->frameGeometry(), client = window->geometry();
        return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                        frame.right() - client.right(), frame.bottom() - client.bottom());
    }
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, static_cast<xcb_window_t>(window->winId()),
                         x11Atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::optional<QMargins> margins;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        const auto* e = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // left, right, top, bottom, in the screen's pixels
        const qreal ratio = window->devicePixelRatioF();
        auto logical = [ratio](uint32_t pixels) { return qCeil(pixels / ratio); };
        margins = QMargins(logical(e[0]), logical(e[2]), logical(e[1]), logical(e[3]));
    }
    std::free(reply);
    return margins;
}

QRect frameOf(QWidget* window)
{
    QRect frame = window->geometry().marginsAdded(frameMargins(window).value_or(QMargins()));
    // At a fractional scale the frame in whole logical pixels may fall short of the real one by
    // a pixel; one more keeps the real frame's last row and column on the screen.
    const qreal ratio = window->devicePixelRatioF();
    if (ratio != std::floor(ratio))
        frame.adjust(0, 0, 1, 1);
    return frame;
}

QRect availableAreaAt(QWidget* window, const QRect& frame)
{
    QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = window->screen();
    return screen->availableGeometry();
}

// Gives the window the frame `wanted`, from its present `frame`. The client area is moved, by
// the frame's own extents, as Qt may not know them yet.
void setFrame(QWidget* window, const QRect& frame, const QRect& wanted)
{
    if (wanted.size() != frame.size())
        window->resize(window->size() - (frame.size() - wanted.size()));
    if (wanted.topLeft() != frame.topLeft())
        window->windowHandle()->setPosition(window->geometry().topLeft() + wanted.topLeft() -
                                            frame.topLeft());
}

void moveOntoItsScreen(QWidget* window)
{
    const QRect frame = frameOf(window);
    const QRect area = availableAreaAt(window, frame);
    const bool resizable = window->minimumSize() != window->maximumSize();
    setFrame(window, frame,
             resizable ? fitWithin(frame, area) : QRect(placeWithin(frame, area), frame.size()));
}

void centreOnItsParent(QWidget* window)
{
    const QRect frame = frameOf(window);
    const QRect centred(centredOn(frame, frameOf(window->parentWidget()->window())), frame.size());
    setFrame(window, frame,
             QRect(placeWithin(centred, availableAreaAt(window, centred)), frame.size()));
}

// Watches a window until it is first exposed, that is mapped, and places it once its frame is
// known. Some managers (mutter, metacity) tell the frame only a moment after the exposure; a
// manager that draws no frame never does, and its windows are placed after that moment.
class ScreenKeeper : public QObject
{
  public:
    ScreenKeeper(QWidget* window, void (*place)(QWidget*))
        : QObject(window), window(window), place(place)
    {
        window->installEventFilter(this);
        frameWait.setInterval(std::chrono::milliseconds(20));
        connect(&frameWait, &QTimer::timeout, this, &ScreenKeeper::placeWhenFramed);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The native window exists from the first Show; its Expose comes once it is mapped.
        if (watched == window && event->type() == QEvent::Show && window->windowHandle())
            window->windowHandle()->installEventFilter(this);
        else if (watched != window && event->type() == QEvent::Expose &&
                 window->windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            window->removeEventFilter(this);
            frameWait.start();
            placeWhenFramed();
        }
        return false;
    }

  private:
    void placeWhenFramed()
    {
        constexpr int patience = 50; // checks, a second in all
        if (!frameMargins(window) && ++checks < patience)
            return;
        frameWait.stop();
        place(window);
        deleteLater();
    }

    QWidget* window;
    void (*place)(QWidget*);
    QTimer frameWait;
    int checks = 0;
};

} // namespace

QPoint placeWithin(const QRect& frame, const QRect& area)
{
    return {startWithin(frame.x(), frame.width(), area.x(), area.width()),
            startWithin(frame.y(), frame.height(), area.y(), area.height())};
}

QRect fitWithin(const QRect& frame, const QRect& area)
{
    const QRect fitting(frame.topLeft(), frame.size().boundedTo(area.size()));
    return {placeWithin(fitting, area), fitting.size()};
}

QPoint centredOn(const QRect& frame, const QRect& over)
{
    return {over.x() + (over.width() - frame.width()) / 2,
            over.y() + (over.height() - frame.height()) / 2};
}

void keepOnScreen(QWidget* window)
{
    new ScreenKeeper(window, moveOntoItsScreen);
}

void centreOnParent(QWidget* window)
{
    new ScreenKeeper(window, centreOnItsParent);
}

} // namespace ui

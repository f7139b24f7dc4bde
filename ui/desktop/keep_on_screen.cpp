// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/keep_on_screen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace ui
{

namespace
{

int startWithin(int start, int length, int areaStart, int areaLength)
{
    return std::max(std::min(start, areaStart + areaLength - length), areaStart);
}

void moveOntoItsScreen(QWidget* window)
{
    QRect frame = window->frameGeometry();
    // At a fractional scale the frame in whole logical pixels may fall short of the real one by
    // a pixel; one more keeps the real frame's last row and column on the screen.
    const qreal ratio = window->devicePixelRatioF();
    if (ratio != std::floor(ratio))
        frame.adjust(0, 0, 1, 1);
    QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = window->screen();
    const QPoint place = placeWithin(frame, screen->availableGeometry());
    if (place != frame.topLeft())
        window->move(place); // moves the frame
}

// Watches a window until it is first exposed, that is mapped with its frame, and places it then.
class ScreenKeeper : public QObject
{
  public:
    explicit ScreenKeeper(QWidget* window) : QObject(window), window(window)
    {
        window->installEventFilter(this);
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
            moveOntoItsScreen(window);
            deleteLater();
        }
        return false;
    }

  private:
    QWidget* window;
};

} // namespace

QPoint placeWithin(const QRect& frame, const QRect& area)
{
    return {startWithin(frame.x(), frame.width(), area.x(), area.width()),
            startWithin(frame.y(), frame.height(), area.y(), area.height())};
}

void keepOnScreen(QWidget* window)
{
    new ScreenKeeper(window);
}

} // namespace ui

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

QRect frameOf(const QWidget* window)
{
    QRect frame = window->frameGeometry();
    // At a fractional scale the frame in whole logical pixels may fall short of the real one by
    // a pixel; one more keeps the real frame's last row and column on the screen.
    const qreal ratio = window->devicePixelRatioF();
    if (ratio != std::floor(ratio))
        frame.adjust(0, 0, 1, 1);
    return frame;
}

QRect availableAreaAt(const QWidget* window, const QRect& frame)
{
    QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = window->screen();
    return screen->availableGeometry();
}

// Gives the window the frame `wanted`, from its present `frame`.
void setFrame(QWidget* window, const QRect& frame, const QRect& wanted)
{
    if (wanted.size() != frame.size())
        window->resize(window->size() - (frame.size() - wanted.size()));
    if (wanted.topLeft() != frame.topLeft())
        window->move(wanted.topLeft()); // moves the frame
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
    const QRect centred(centredOn(frame, window->parentWidget()->window()->frameGeometry()),
                        frame.size());
    setFrame(window, frame,
             QRect(placeWithin(centred, availableAreaAt(window, centred)), frame.size()));
}

// Watches a window until it is first exposed, that is mapped with its frame, and places it then.
class ScreenKeeper : public QObject
{
  public:
    ScreenKeeper(QWidget* window, void (*place)(QWidget*))
        : QObject(window), window(window), place(place)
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
            place(window);
            deleteLater();
        }
        return false;
    }

  private:
    QWidget* window;
    void (*place)(QWidget*);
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

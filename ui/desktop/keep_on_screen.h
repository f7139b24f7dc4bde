// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace ui
{

// Where a window's frame goes so that it lies wholly within `area`: its own place wherever it
// fits, else moved as little as needed; a window larger than the area keeps its title bar and
// left edge within reach, at the area's top or left edge.
[[nodiscard]] QPoint placeWithin(const QRect& frame, const QRect& area);

// The frame of a window that the pupil can resize, on an area that may be smaller than it: no
// larger than the area, then placed within it. The pupil can still enlarge it.
[[nodiscard]] QRect fitWithin(const QRect& frame, const QRect& area);

// Where a frame goes to have its centre on that of `over`.
[[nodiscard]] QPoint centredOn(const QRect& frame, const QRect& over);

// On a scaled screen the designed places grow with the windows and may put a window partly off
// the screen. Once the window manager has framed `window` (its frame is not known before), this
// moves it, frame included, within the available area of the screen that holds it, and makes a
// window that can be resized small enough to fit. Only the first showing counts: afterwards the
// window stays where the user puts it.
void keepOnScreen(QWidget* window);

// Once the window manager has framed `window`, puts the centre of its frame on that of its
// parent's window, within the screen. Qt centres the client area where it meant the frame to
// go, which leaves a box a title bar too high.
void centreOnParent(QWidget* window);

} // namespace ui

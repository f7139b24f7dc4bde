// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace ui
{

// Places and sizes of the program are given in twips: 1/1440 inch, 15 to the pixel at 96 dpi.
inline constexpr int twipsPerPixel = 15;

// A place in twips: of a control, from the top-left of its window's client area; of a window's
// client area, from the top-left of the screen.
struct TwipRect {
    int left;
    int top;
    int width;
    int height;
};

void placeInTwips(QWidget* widget, const TwipRect& place);
void moveInTwips(QWidget* widget, int left, int top);

} // namespace ui

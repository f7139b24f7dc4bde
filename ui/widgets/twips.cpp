// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/twips.h"

#include <QWidget>

namespace ui
{

// Converts twips to whole pixels to place or move a widget; integer division drops the remainder,
// so widths of 495 and 500 both give 33.
void placeInTwips(QWidget* widget, const TwipRect& place)
{
    widget->setGeometry(place.left / twipsPerPixel, place.top / twipsPerPixel,
                        place.width / twipsPerPixel, place.height / twipsPerPixel);
}

void moveInTwips(QWidget* widget, int left, int top)
{
    widget->move(left / twipsPerPixel, top / twipsPerPixel);
}

} // namespace ui

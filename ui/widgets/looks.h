// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/colours.h"
#include "widgets/twips.h"

#include <QFont>
#include <QPalette>

class QLineEdit;
class QWidget;

namespace ui
{

namespace layout
{

enum class Align { Left, Centre, Right };

struct Font {
    double points;
    bool bold;
};

// The look of a text field of the grid: its font, text colour and background.
struct FieldLook {
    Font font;
    colours::Colour text;
    colours::Colour background;
};

} // namespace layout

// The looks that the window's layout tables give its controls, as Qt takes them.
[[nodiscard]] QFont fontOf(layout::Font look);
[[nodiscard]] Qt::Alignment alignmentOf(layout::Align align);

// Gives a widget its colour of one role; colours::desktopsOwn leaves the desktop's own.
void colour(QWidget* widget, QPalette::ColorRole role, colours::Colour given);

// Makes a widget paint its own ground in that colour rather than let its parent's show through.
void paintOwnGround(QWidget* widget, colours::Colour ground);

// Text fields and buttons take the desktop's colours, not the window's green. Their frames are
// drawn from the window colour, which they would inherit from the window: it is set on them,
// as the desktop gives it.
void keepDesktopWindowColour(QWidget* widget);

// Makes the field TextN of the grid, with its look, at its place.
QLineEdit* makeTextField(QWidget* parent, int number, const layout::FieldLook& look,
                         const TwipRect& place);

} // namespace ui

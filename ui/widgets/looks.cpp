// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/looks.h"

#include "desktop/fonts.h"
#include "widgets/cell_style.h"

#include <QApplication>
#include <QLineEdit>

#include <limits>

namespace ui
{

// Turns the looks in the layout tables into Qt fonts, alignments and palette colours, and builds
// the grid's text fields from them. Each colour helper copies the widget's present palette,
// changes one role and sets it back, so successive calls add up instead of undoing one another.
QFont fontOf(layout::Font look)
{
    QFont font = arial();
    font.setPointSizeF(look.points);
    font.setBold(look.bold);
    return font;
}

Qt::Alignment alignmentOf(layout::Align align)
{
    switch (align) {
    case layout::Align::Left:
        return Qt::AlignLeft;
    case layout::Align::Right:
        return Qt::AlignRight;
    case layout::Align::Centre:
        break;
    }
    return Qt::AlignHCenter;
}

void colour(QWidget* widget, QPalette::ColorRole role, colours::Colour given)
{
    using enum colours::Colour::Source;
    // Such a colour carries rgb 0, which would come out as black if it went on to the palette.
    if (given.source == DesktopsOwn)
        return;
    QPalette palette = widget->palette();
    // The button colour is read from a default palette, not from the widget's, whose own roles may
    // already have been changed.
    palette.setColor(role, given.source == DesktopButtonFace ? QPalette().color(QPalette::Button)
                                                             : QColor(given.rgb));
    widget->setPalette(palette);
}

void paintOwnGround(QWidget* widget, colours::Colour ground)
{
    colour(widget, QPalette::Window, ground);
    // A plain child widget does not fill its background by default, so the Window colour alone
    // would not show.
    widget->setAutoFillBackground(true);
}

void keepDesktopWindowColour(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    widget->setPalette(palette);
}

QLineEdit* makeTextField(QWidget* parent, int number, const layout::FieldLook& look,
                         const TwipRect& place)
{
    auto* field = new QLineEdit(parent);
    // setStyle does not take ownership, so all the fields can share one style and none deletes it.
    field->setStyle(cellStyle());
    field->setObjectName(QStringLiteral("Text%1").arg(number));
    // The pupil may type or paste anything, of any length; nothing is filtered or cut.
    field->setMaxLength(std::numeric_limits<int>::max());
    field->setAlignment(Qt::AlignCenter);
    field->setFont(withLogicSigns(fontOf(look.font)));
    keepDesktopWindowColour(field);
    colour(field, QPalette::Text, look.text);
    colour(field, QPalette::Base, look.background);
    placeInTwips(field, place);
    return field;
}

} // namespace ui

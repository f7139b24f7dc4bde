// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

namespace ui
{

// The application's style for the buttons and fields of the main window, with a focus frame
// that a pupil at the back of the classroom, or with low vision, can find: two pixels of black
// along the edge of the button (within the border of the field) that has the keyboard focus,
// from the moment the window opens.
// Black stands out at least 3:1 against every ground it borders: the bright green and the grey
// of the buttons, the window's green, and the white and light green of the fields. The style's
// own thin outline, shown only once a key was pressed, gives way to it; nothing else changes.
class FocusFrameStyle : public QProxyStyle
{
  public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

// The inside of a text field's focus frame, which its text and cursor keep to.
QRect withinFieldFocusFrame(const QRect& field);

// The one FocusFrameStyle that the buttons share; the application owns it.
QStyle* focusFrameStyle();

} // namespace ui

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/focus_frame.h"

namespace ui
{

// The style of the grid's text fields, with the focus frame of the buttons, and with each field's
// panel drawn once for each size, state and set of colours and then copied. Eighty fields share a
// dozen looks, and the style draws each panel's rounded frame afresh with antialiased curves, which
// costs more than all the rest of a field's painting.
class CellStyle : public FocusFrameStyle
{
  public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

// The one CellStyle that all text fields of the grid share; the application owns it.
QStyle* cellStyle();

} // namespace ui

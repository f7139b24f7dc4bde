// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/focus_frame.h"

#include <QPointer>
#include <QTimer>

class QLineEdit;

namespace ui
{

// The style of the grid's text fields, with the focus frame of the buttons, and with each field's
// panel drawn once for each size, state and set of colours and then copied. Eighty fields share a
// dozen looks, and the style draws each panel's rounded frame afresh with antialiased curves, which
// costs more than all the rest of a field's painting.
// A field's text and cursor keep within its focus frame, its line of text stays at one height
// whatever signs it holds, and its cursor is drawn in its text's colour.
class CellStyle : public FocusFrameStyle
{
  public:
    CellStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void polish(QWidget* widget) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void drawCursor(QLineEdit* field) const;
    void restartBlink(QLineEdit* field);

    // The field whose cursor shows, and whether it shows now: it blinks as the desktop's does.
    QPointer<QLineEdit> blinking;
    bool cursorShown = false;
    QTimer blink;
};

// The one CellStyle that all text fields of the grid share; the application owns it.
QStyle* cellStyle();

} // namespace ui

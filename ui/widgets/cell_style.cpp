// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/cell_style.h"

#include "widgets/shared_style.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace ui
{

namespace
{

QString panelKey(const QStyleOptionFrame& frame, qreal scale)
{
    const QPalette& colours = frame.palette;
    return QString::asprintf("truth-tables-cell-%dx%d@%g-%x-%d-%x-%x-%x", frame.rect.width(),
                             frame.rect.height(), scale, uint(frame.state), frame.lineWidth,
                             colours.base().color().rgba(), colours.window().color().rgba(),
                             colours.highlight().color().rgba());
}

// Where a line edit puts the top of a line of text `height` high in `contents`, centring it.
int centredTop(const QRect& contents, int height)
{
    return contents.y() + (contents.height() - height + 1) / 2;
}

} // namespace

CellStyle::CellStyle()
{
    connect(&blink, &QTimer::timeout, this, [this] {
        cursorShown = !cursorShown;
        if (blinking)
            blinking->update();
    });
}

void CellStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const
{
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    const qreal scale = painter->device()->devicePixelRatio();
    // A copy lands pixel for pixel only where nothing scales or turns the painting and the
    // panel starts on a whole pixel, which a fractional scale does not promise.
    const bool copyFits =
        painter->transform().type() <= QTransform::TxTranslate && scale == std::floor(scale);
    if (element != PE_PanelLineEdit || !frame || !copyFits) {
        FocusFrameStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QString key = panelKey(*frame, scale);
    QPixmap panel;
    if (!QPixmapCache::find(key, &panel)) {
        panel = QPixmap((QSizeF(frame->rect.size()) * scale).toSize());
        panel.setDevicePixelRatio(scale);
        panel.fill(Qt::transparent);
        QStyleOptionFrame atOrigin = *frame;
        atOrigin.rect.moveTo(0, 0);
        QPainter drawing(&panel);
        FocusFrameStyle::drawPrimitive(element, &atOrigin, &drawing, widget);
        drawing.end();
        QPixmapCache::insert(key, panel);
    }
    painter->drawPixmap(frame->rect.topLeft(), panel);
}

QRect CellStyle::subElementRect(SubElement element, const QStyleOption* option,
                                const QWidget* widget) const
{
    const QRect contents = FocusFrameStyle::subElementRect(element, option, widget);
    const auto* field = qobject_cast<const QLineEdit*>(widget);
    if (element != SE_LineEditContents || !field)
        return contents;
    // A line edit centres its line by the height of the faces its text is drawn in: a sign
    // that Arial lacks comes from a taller face and would lift the whole line. The line stays
    // where the field's own font puts it, within the focus frame, which text scrolled sideways
    // and the cursor would otherwise cover.
    const QFontMetrics metrics = field->fontMetrics();
    const int fontHeight = metrics.height();
    const int textHeight = std::max(metrics.boundingRect(field->text()).height(), fontHeight);
    const int top = centredTop(contents, fontHeight);
    const QRect within = contents & withinFieldFocusFrame(option->rect);
    for (int lowered = 0; lowered <= 2 * (textHeight - fontHeight) + 2; ++lowered) {
        for (int raised : {0, 1}) {
            const QRect kept = within.adjusted(0, lowered, 0, -raised);
            if (centredTop(kept, textHeight) == top)
                return kept;
        }
    }
    return within;
}

int CellStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const
{
    // The field's own cursor inverts the ground beneath it, pink on the green headers;
    // drawCursor draws it instead.
    if (metric == PM_TextCursorWidth && qobject_cast<const QLineEdit*>(widget))
        return 0;
    return FocusFrameStyle::pixelMetric(metric, option, widget);
}

void CellStyle::polish(QWidget* widget)
{
    FocusFrameStyle::polish(widget);
    if (qobject_cast<QLineEdit*>(widget))
        widget->installEventFilter(this);
}

bool CellStyle::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (!field)
        return FocusFrameStyle::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Paint:
        // The field paints itself first, and the cursor goes over its text.
        static_cast<QObject*>(field)->event(event);
        drawCursor(field);
        return true;
    case QEvent::FocusIn:
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
        restartBlink(field);
        break;
    case QEvent::FocusOut:
        blink.stop();
        cursorShown = false;
        break;
    default:
        break;
    }
    return FocusFrameStyle::eventFilter(watched, event);
}

void CellStyle::restartBlink(QLineEdit* field)
{
    blinking = field;
    cursorShown = true;
    // As the desktop blinks its cursors: on and off for half the flash time each, or steady.
    if (const int flash = QApplication::cursorFlashTime(); flash > 0)
        blink.start(flash / 2);
    field->update();
}

void CellStyle::drawCursor(QLineEdit* field) const
{
    if (field != blinking || !cursorShown || !field->hasFocus() || field->hasSelectedText())
        return;
    // The field's cursor rectangle (which it tells an input method) reaches 5 pixels left of
    // the cursor, and a pixel below it.
    const QRect around = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int width = FocusFrameStyle::pixelMetric(PM_TextCursorWidth, nullptr, field);
    QPainter painter(field);
    painter.setClipRect(withinFieldFocusFrame(field->rect()));
    painter.fillRect(QRect(around.left() + 5, around.top(), width, around.height() - 1),
                     field->palette().color(QPalette::Text));
}

QStyle* cellStyle()
{
    return sharedStyle<CellStyle>();
}

} // namespace ui

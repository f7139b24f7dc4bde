// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/cell_style.h"

#include "widgets/shared_style.h"

#include <QPainter>
#include <QPixmapCache>
#include <QStyleOptionFrame>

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

} // namespace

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

QStyle* cellStyle()
{
    return sharedStyle<CellStyle>();
}

} // namespace ui

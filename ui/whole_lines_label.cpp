// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "whole_lines_label.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace ui
{

void WholeLinesLabel::paintEvent(QPaintEvent* event)
{
    if (text() != laidOutText || font() != laidOutFont || contentsRect().size() != laidOutSize)
        layOut();
    if (fitsAsItIs) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    painter.setPen(palette().color(foregroundRole()));
    lines.draw(&painter, contentsRect().topLeft());
}

void WholeLinesLabel::layOut()
{
    laidOutText = text();
    laidOutFont = font();
    laidOutSize = contentsRect().size();

    lines.clearLayout();
    lines.setText(laidOutText);
    lines.setFont(laidOutFont);
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    lines.setTextOption(option);
    lines.beginLayout();
    for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine())
        line.setLineWidth(laidOutSize.width());
    lines.endLayout();

    const int count = lines.lineCount();
    const QFontMetricsF metrics(laidOutFont);
    auto ink = [&](int index) {
        const QTextLine line = lines.lineAt(index);
        return metrics.tightBoundingRect(laidOutText.mid(line.textStart(), line.textLength()));
    };
    fitsAsItIs = count == 0;
    if (fitsAsItIs)
        return;
    const qreal above = -ink(0).top();           // of the first line's baseline
    const qreal below = ink(count - 1).bottom(); // of the last line's baseline
    // Half a pixel of clearance above and below keeps the glyphs' softened edges in the box.
    const qreal room = laidOutSize.height() - 1;
    const qreal spacing = metrics.lineSpacing();
    // As a label lays them out: the first baseline one ascent down, the others a spacing apart.
    fitsAsItIs = metrics.ascent() + (count - 1) * spacing + below <= room;
    if (fitsAsItIs)
        return;
    const qreal pitch =
        count > 1 ? std::min(spacing, (room - above - below) / (count - 1)) : spacing;
    const qreal firstBaseline =
        (laidOutSize.height() - above - (count - 1) * pitch - below) / 2 + above;
    for (int index = 0; index < count; ++index) {
        QTextLine line = lines.lineAt(index);
        line.setPosition(QPointF(0, firstBaseline + index * pitch - line.ascent()));
    }
}

} // namespace ui

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/whole_lines_label.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace ui
{

namespace
{

// Half a pixel of clearance above and below keeps the glyphs' softened edges in the box.
qreal roomIn(qreal height)
{
    return height - 1;
}

// Whether the box is tall enough for as many whole lines of the font as it was made for.
bool holdsItsLines(const QFontMetricsF& metrics, qreal height)
{
    const qreal spacing = metrics.lineSpacing();
    const int lines = std::max(1, qRound(height / spacing));
    return metrics.ascent() + (lines - 1) * spacing + metrics.descent() <= roomIn(height);
}

} // namespace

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
    // An empty label needs no font at all, and most boxes nothing more than a label's own
    // drawing; their text is not laid out twice.
    fitsAsItIs = laidOutText.isEmpty();
    if (fitsAsItIs)
        return;
    const QFontMetricsF metrics(laidOutFont);
    fitsAsItIs = holdsItsLines(metrics, laidOutSize.height());
    if (fitsAsItIs)
        return;
    breakIntoLines();
    const int count = lines.lineCount();
    auto ink = [&](int index) {
        const QTextLine line = lines.lineAt(index);
        return metrics.tightBoundingRect(laidOutText.mid(line.textStart(), line.textLength()));
    };
    const qreal above = -ink(0).top();           // of the first line's baseline
    const qreal below = ink(count - 1).bottom(); // of the last line's baseline
    const qreal spacing = metrics.lineSpacing();
    const qreal room = roomIn(laidOutSize.height());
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

void WholeLinesLabel::breakIntoLines()
{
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
}

} // namespace ui

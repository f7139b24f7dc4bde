// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/fonts.h"
#include "reference_windows/reference_contents.h"

#include <QPainter>

namespace ui
{

namespace
{

// Paints three centred lines of Russian text on a green ground and gives out the same lines as
// text. Painting and reading share one list, so a changed wording reaches both.
constexpr QSize drawingSize(500, 78);

QStringList precedenceLines()
{
    return {
        QStringLiteral("Логические операции имеют следующий приоритет:"),
        QStringLiteral("действия в скобках, инверсия, конъюнкция,"),
        QStringLiteral("дизъюнкция, импликация, эквиваленция"),
    };
}

void paintPrecedence(QPainter& painter)
{
    painter.fillRect(QRect(QPoint(0, 0), drawingSize), QColor(168, 255, 170));
    QFont font = arialPixels(17); // capitals about 12 pixels high
    font.setItalic(true);
    painter.setFont(font);
    painter.setPen(QColor(0, 64, 0));
    // Rows of 23 pixels start at 4, 27 and 50, and the last ends at 73, within the height of 78; a
    // fourth would end at 96.
    const QStringList lines = precedenceLines();
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(QRect(0, 4 + 23 * i, drawingSize.width(), 23), Qt::AlignCenter, lines[i]);
}

} // namespace

const ReferenceContent precedenceContent{drawingSize, paintPrecedence, precedenceLines};

} // namespace ui

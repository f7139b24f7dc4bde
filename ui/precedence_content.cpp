/*
 * Paints three centred italic lines on the precedence of logical operations and offers that
 * painter, with the drawing's size, as a constant.
 */
#include "fonts.h"
#include "reference_contents.h"

#include <QPainter>

namespace ui
{

namespace
{

void paintPrecedence(QPainter& painter)
{
    painter.fillRect(QRect(0, 0, 500, 78), QColor(168, 255, 170));
    QFont font = arialPixels(17); // capitals about 12 pixels high
    font.setItalic(true);
    painter.setFont(font);
    painter.setPen(QColor(0, 64, 0));
    const QStringList lines{
        QStringLiteral("Логические операции имеют следующий приоритет:"),
        QStringLiteral("действия в скобках, инверсия, конъюнкция,"),
        QStringLiteral("дизъюнкция, импликация, эквиваленция"),
    };
    // Lines are 23 pixels apart from y = 4, so the third ends at 73, inside the 78 pixel ground.
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(QRect(0, 4 + 23 * i, 500, 23), Qt::AlignCenter, lines[i]);
}

} // namespace

const ReferenceContent precedenceContent{{500, 78}, paintPrecedence};

} // namespace ui

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/notice_box.h"

#include "desktop/keep_on_screen.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace ui
{

namespace
{

// Window managers shorten a title that does not fit beside the frame's icon and buttons, which
// take about twice the title's own width: "Внимание!" became "Вн… ие!" over the shortest notice.
// Qt's own allowance for the title is too small for that; a box three times as wide as its title
// in bold shows it whole.
void makeRoomForTitle(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    QFont bold = box.font();
    bold.setBold(true);
    const int width = 3 * QFontMetrics(bold).horizontalAdvance(box.windowTitle());
    // Across the first row, beside the icon and the text, where it adds no height.
    grid->addItem(new QSpacerItem(width, 0), 0, 0, 1, grid->columnCount());
}

} // namespace

void showNoticeBox(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Внимание!"), text, QMessageBox::Ok,
                    parent);
    box.setObjectName(QStringLiteral("NoticeBox"));
    // A screen reader writes on a braille display the box's name and the focused button, never
    // the text in the box; so the name carries the text as well, and a screen reader speaking
    // the box leaves out the text that the name has already said. The blanks that keep the
    // words clear of the box's edge would only stand between the words and the button there.
    box.setAccessibleName((box.windowTitle() + QLatin1Char(' ') + text).trimmed());
    makeRoomForTitle(box);
    centreOnParent(&box);
    box.exec();
}

} // namespace ui

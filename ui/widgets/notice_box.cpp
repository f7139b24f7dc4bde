// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/notice_box.h"

#include "desktop/keep_on_screen.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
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
    // A braille display opens the line of the focused control at that control, the OK button,
    // and leaves the box's title and text to the left of it; so the button's name begins with
    // the refusal, "Нажмите кнопку НАЧАТЬ ТЕСТ. OK", without the blanks that keep the words
    // clear of the box's edge. The text in the box then labels the button: a screen reader
    // speaks a box's unrelated labels as it opens, and would say the refusal twice.
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    ok->setAccessibleName(text.trimmed() + QStringLiteral(". ") +
                          ok->text().remove(QLatin1Char('&')));
    for (QLabel* label : box.findChildren<QLabel*>())
        if (label->text() == text)
            label->setBuddy(ok);
    makeRoomForTitle(box);
    centreOnParent(&box);
    box.exec();
}

} // namespace ui

/*
 * Shows a text in an information box with one OK button and returns only when the box is closed.
 */
#include "notice_box.h"

#include <QMessageBox>

namespace ui
{

void showNoticeBox(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Внимание!"), text, QMessageBox::Ok,
                    parent);
    box.setObjectName(QStringLiteral("NoticeBox"));
    box.exec();
}

} // namespace ui

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_reader/announcer.h"

#include "desktop/announcement.h"
#include "desktop/qt_tricks.h"
#include "screen_reader/braille_line.h"

#include <QEvent>
#include <QTimer>

namespace ui
{

Announcer::Announcer(QWidget* parent)
    : UnseenText(QAccessible::Notification, {}, parent), announces(announcesHere())
{
    setGeometry(0, 0, 1, 1);
    if (!announces && holdsHere(QtTrick::NotificationLabelIsBrailleOnly))
        braille = new BrailleLine(this);
    hide();
}

void Announcer::say(const words::Message& message)
{
    if (announces) {
        // From the hidden notification: Orca handles every event of a notification, where it
        // drops one of another object that follows one of the same kind within 0.1 s.
        announce(this, QString::fromStdString(message.speech));
        return;
    }
    // Only the showing is spoken: a text changed while shown would go unheard.
    hide();
    setAccessibleName(QString::fromStdString(message.speech));
    if (braille)
        braille->setText(QString::fromStdString(message.braille));
    show();
}

void Announcer::sayWhenActive(const words::Message& message)
{
    waiting = message;
    window()->installEventFilter(this);
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        watched->removeEventFilter(this);
        // After the window's own activation, which the screen reader speaks first.
        QTimer::singleShot(0, this, [this] { say(waiting); });
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ui

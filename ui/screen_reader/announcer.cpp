// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_reader/announcer.h"

#include "screen_reader/braille_line.h"

#include <QEvent>
#include <QTimer>

namespace ui
{

Announcer::Announcer(QWidget* parent) : UnseenText(QAccessible::Notification, {}, parent)
{
    setGeometry(0, 0, 1, 1);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    braille = new BrailleLine(this);
#endif
    hide();
}

void Announcer::say(std::string_view spoken, std::string_view brailled)
{
    // Only the showing is spoken: a text changed while shown would go unheard.
    hide();
    setAccessibleName(QString::fromUtf8(spoken));
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    braille->setText(QString::fromUtf8(brailled));
#else
    Q_UNUSED(brailled)
#endif
    show();
}

void Announcer::sayWhenActive(std::string_view spoken, std::string_view brailled)
{
    waitingSpoken = spoken;
    waitingBrailled = brailled;
    window()->installEventFilter(this);
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        watched->removeEventFilter(this);
        // After the window's own activation, which the screen reader speaks first.
        QTimer::singleShot(0, this, [this] { say(waitingSpoken, waitingBrailled); });
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ui

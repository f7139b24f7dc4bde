// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screen_reader/announcer.h"

#include <QAccessible>
#include <QStringList>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <functional>

// What a screen reader is told by a window's announcer, as the accessibility bridge receives
// it, each time it speaks: the words it speaks and the line of braille of the announcer's own.
// Where the announcer shows a notification, the words are its name ("(no role)" where it is not
// presented as a notification) and the line is the text of a nameless static text within it,
// empty where there is none; where it sends an announcement, the words are the announcement's
// and there is no line of its own (the screen reader shows the words). While it lives it stands
// in the bridge's place, with a screen reader as good as listening: an events' update handler
// that Qt calls only while its platform's accessibility is on, which offscreen has too but never
// turns on by itself, so that only Qt's private API can. For the window tests of ui/ alone; one
// at a time.
class Announcements
{
  public:
    explicit Announcements(QWidget* window, std::function<void()> whenTold = {})
        : voice(window->findChild<ui::Announcer*>()), whenTold(std::move(whenTold))
    {
        wasActive = QAccessible::isActive();
        platform()->setActive(true);
        listening = this;
        before = QAccessible::installUpdateHandler(receive);
    }
    ~Announcements()
    {
        QAccessible::installUpdateHandler(before);
        listening = nullptr;
        platform()->setActive(wasActive);
    }
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;

    QStringList spoken, brailled;
    // How many of them came as a shown notification; the rest came as announcements.
    int shown = 0;

  private:
    static QPlatformAccessibility* platform()
    {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }

    static void receive(QAccessibleEvent* event)
    {
        if (listening && event->object() == listening->voice)
            listening->take(event);
    }

    void take(QAccessibleEvent* event)
    {
        QAccessibleInterface* face = event->accessibleInterface();
        if (event->type() == QAccessible::ObjectShow) {
            spoken << (face->role() == QAccessible::Notification ? face->text(QAccessible::Name)
                                                                 : QStringLiteral("(no role)"));
            brailled << brailleLine(face);
            ++shown;
        }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        else if (event->type() == QAccessible::Announcement) {
            spoken << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
            brailled << QString();
        }
#endif
        else {
            return;
        }
        if (whenTold)
            whenTold();
    }

    static QString brailleLine(QAccessibleInterface* notification)
    {
        for (int i = 0; i < notification->childCount(); ++i) {
            QAccessibleInterface* child = notification->child(i);
            QAccessibleTextInterface* text = child ? child->textInterface() : nullptr;
            if (child && child->role() == QAccessible::StaticText && text &&
                child->text(QAccessible::Name).isEmpty() &&
                child->text(QAccessible::Description).isEmpty())
                return text->text(0, text->characterCount());
        }
        return {};
    }

    static inline Announcements* listening = nullptr;
    ui::Announcer* voice;
    std::function<void()> whenTold;
    QAccessible::UpdateHandler before = nullptr;
    bool wasActive = false;
};

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screen_reader/announcer.h"

#include <QAccessible>
#include <QEvent>
#include <QStringList>
#include <QWidget>

#include <functional>

// What a screen reader is given at each showing of a window's announcer, which is when it
// speaks it: the words it speaks (the notification's name, or "(no role)" where the announcer
// is not presented as a notification) and the line of braille of the announcer's own, as the
// accessibility bridge gives it: the text of a nameless static text within the notification,
// empty where there is none. For the window tests of ui/ alone.
class Announcements : public QObject
{
  public:
    explicit Announcements(QWidget* window, std::function<void()> whenShown = {})
        : voice(window->findChild<ui::Announcer*>()), whenShown(std::move(whenShown))
    {
        voice->installEventFilter(this);
    }

    QStringList spoken, brailled;

  protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(voice);
        spoken << (face->role() == QAccessible::Notification ? face->text(QAccessible::Name)
                                                             : QStringLiteral("(no role)"));
        brailled << brailleLine(face);
        if (whenShown)
            whenShown();
        return false;
    }

  private:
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

    ui::Announcer* voice;
    std::function<void()> whenShown;
};

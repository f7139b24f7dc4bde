// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_reader/unseen_text.h"

#include "desktop/accessible_presentations.h"

#include <QAccessibleWidget>

namespace ui
{

namespace
{

// Presents an UnseenText in the role it was built with, and leaves other objects with null. The
// constructor hands this function over and stores the words as the accessible name.
QAccessibleInterface* presentation(const QString&, QObject* object)
{
    if (auto* text = qobject_cast<UnseenText*>(object))
        return new QAccessibleWidget(text, text->role());
    return nullptr;
}

} // namespace

UnseenText::UnseenText(QAccessible::Role role, const QString& text, QWidget* parent)
    : QWidget(parent), presentedAs(role)
{
    presentThrough(presentation);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Only the starting policy: the reference windows set Qt::TabFocus on their lines afterwards.
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(text);
}

} // namespace ui

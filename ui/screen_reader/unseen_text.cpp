// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_reader/unseen_text.h"

#include <QAccessibleWidget>

namespace ui
{

namespace
{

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
    // Installed once: Qt does not promise to keep a factory installed twice only once.
    static const bool installed = (QAccessible::installFactory(presentation), true);
    Q_UNUSED(installed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(text);
}

} // namespace ui

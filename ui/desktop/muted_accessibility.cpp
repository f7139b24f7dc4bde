// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/muted_accessibility.h"

#include "desktop/qt_tricks.h"

namespace ui
{

namespace
{

// Drops the event: nothing is passed on to the handler it replaced.
void holdBack(QAccessibleEvent*) {}

} // namespace

MutedAccessibility::MutedAccessibility() : installed(holdsHere(QtTrick::UpdateHandlerTakesEvents))
{
    if (installed)
        before = QAccessible::installUpdateHandler(holdBack);
}

MutedAccessibility::~MutedAccessibility()
{
    end();
}

void MutedAccessibility::end()
{
    if (installed)
        QAccessible::installUpdateHandler(before);
    // Makes the destructor's call after an early end() do nothing, so it cannot put the old
    // handler over one installed in between.
    installed = false;
}

} // namespace ui

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/accessible_presentations.h"

#include <set>

namespace ui
{

void presentThrough(QAccessible::InterfaceFactory presentation)
{
    static std::set<QAccessible::InterfaceFactory> installed;
    if (installed.insert(presentation).second)
        QAccessible::installFactory(presentation);
}

} // namespace ui

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_reader/quiet_changes.h"

#include <QAccessible>
#include <QLineEdit>

namespace ui
{

QuietChanges::QuietChanges(const GridFields& fields) : fields(fields)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        namesBefore[i] = fields[i]->accessibleName();
        if (fields[i]->hasFocus()) {
            focused = fields[i];
            focusedText = focused->text();
        }
    }
}

QuietChanges::~QuietChanges()
{
    if (!muted.muting())
        return;  // every change was told as it happened
    muted.end(); // the renames must reach the screen reader
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i]->accessibleName() == namesBefore[i])
            continue;
        QAccessibleEvent renamed(fields[i], QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
    if (focused && !focusedText.isEmpty() && focused->text().isEmpty()) {
        QAccessibleTextRemoveEvent emptied(focused, 0, focusedText);
        QAccessible::updateAccessibility(&emptied);
    }
}

} // namespace ui

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_reader/told_in_order.h"

#include "screen_reader/announcer.h"
#include "screen_reader/quiet_changes.h"

#include <QLineEdit>

#include <algorithm>

namespace ui
{

// Runs the steps of a change strictly one after another, so that the order of the calls is the
// order in which they are told.
void moveFocusThenHide(QWidget* focusTo, std::span<QWidget* const> hidden)
{
    if (focusTo)
        focusTo->setFocus(Qt::OtherFocusReason);
    for (QWidget* widget : hidden)
        widget->hide();
}

void emptyQuietlyThenAnnounce(const GridFields& fields, std::span<QLineEdit* const> kept,
                              const std::function<void()>& meanwhile, Announcer& announcer,
                              const words::Message& question)
{
    {
        // Made before the first clear(), as it notes the old names and the focused text; the
        // closing brace destroys it, which tells the changes before meanwhile() runs.
        const QuietChanges quiet(fields);
        for (QLineEdit* field : fields)
            if (std::ranges::find(kept, field) == kept.end())
                field->clear();
    }
    meanwhile();
    announcer.say(question);
}

} // namespace ui

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/grid.h"
#include "words/message.h"

#include <functional>
#include <span>

class QWidget;

namespace ui
{

class Announcer;

// Where a screen reader must be told the changes of one step in one order, that order stands
// here once, with its reason: the window says what changes, these functions in what order.
// test_accessibility_events holds them to it.

// Qt passes the focus on from a control as it hides it, to the next one in the Tab order, and a
// screen reader speaks every move. So the focus goes first to `focusTo`, where the pupil goes
// next (none: it stays where it is), and only then do the controls hide: the pupil hears one
// move, not one per control that hides under the focus on the way.
void moveFocusThenHide(QWidget* focusTo, std::span<QWidget* const> hidden);

// A new question, in three steps, in this order:
// 1. the fields of the grid but those `kept` are emptied within a quiet spell (quiet_changes.h):
//    told field by field, a filled table floods the screen reader, which then drops what
//    comes next, the question among it;
// 2. `meanwhile` makes the rest of the step's changes, any move of the focus among them;
// 3. `question` is announced last of all: a move of the focus after it would cut it short.
void emptyQuietlyThenAnnounce(const GridFields& fields, std::span<QLineEdit* const> kept,
                              const std::function<void()>& meanwhile, Announcer& announcer,
                              const words::Message& question);

} // namespace ui

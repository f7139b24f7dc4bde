// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz_state.h"

namespace core
{

// Where the test stands, as the window shows it: the one answer to "what may happen now" for
// every part of the program that asks, so that none of them works it out afresh.
enum class Stage {
    NotStarted,  // Start is shown; nothing is asked yet
    Asking,      // a question is asked, checked or not, with questions after it
    LastChecked, // the last question is checked: only Exit goes on, to the grade
    GradeShown,  // the grade has taken the table's place; the next Exit ends the program
};

// The grade, once shown, stays whatever question it came at, the last one's included.
[[nodiscard]] Stage stageOf(const QuizState& state);

// The table and the buttons that act on it (Check, Next, Check draft) are in the window until
// the grade takes their place.
[[nodiscard]] constexpr bool tableShown(Stage stage)
{
    return stage != Stage::GradeShown;
}

} // namespace core

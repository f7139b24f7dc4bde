// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checks.h"
#include "function_keys.h"
#include "question_bank.h"
#include "quiz_state.h"
#include "words/message.h"

#include <cstdint>
#include <optional>
#include <string_view>

// Every moment that the program tells a pupil who cannot see of, where a seeing pupil notices
// it at a glance: each worded here once, for the voice and for the display (message.h). A
// screen reader reads most punctuation aloud ("двоеточие"), all but periods and commas, so no
// spoken text carries any other. What matters most comes first in both, within the 40 cells of a
// braille display, where Orca 46 and later show the spoken words as well.
namespace words
{

// When the window opens, where the focus is on Check and Start lies four steps back; then the
// keys of core/function_keys.h, by their function key.
[[nodiscard]] Message opening();

// The key of Next pressed once the last question is graded: there is no next question, and
// Exit shows the grade.
[[nodiscard]] Message afterLastQuestion();

// A question as it is shown: its number and its formula, whole within 40 cells spoken as
// well as on its braille line, "Вопрос 7: (A или B) и не C".
[[nodiscard]] Message question(int questionNo, core::ExpressionId id);

// The question that Next has just asked; the first question of two arguments, and the first
// of three, say after it how many arguments it has, and the first of two that column C and rows
// 5 to 8 stay empty: what is the same for every question of its kind is said once, where the
// pupil meets it, and the formula's letters tell the kind of each later one.
[[nodiscard]] Message questionAsked(const core::QuizState& state);

// The question asked now, for the key that repeats it, with its arguments and the cells left
// empty; before Start how to start, once the grade is shown the grade.
[[nodiscard]] Message questionAgain(const core::QuizState& state);

// What a key of core/function_keys.h tells instead of acting, at this stage of the test: the
// question or the time, and Next's words once the last question is checked; nothing for a key
// that acts. A key that only tells is added here and to the key table, and nowhere else.
[[nodiscard]] std::optional<Message> toldByKey(core::KeyCommand command,
                                               const core::QuizState& state);

// A graded answer: the verdict and the error count, then the answer given, one sign at a time in
// speech.
[[nodiscard]] Message checked(const core::CheckOutcome& graded);

// Check pressed again on a graded question: the grading that stands, as the window still shows
// it, said to stand.
[[nodiscard]] Message checkedAgain(const core::CheckOutcome& graded);

// The draft check's verdict.
[[nodiscard]] Message draftVerdict(std::string_view verdict);

// The clock: "Время, 1 минута 5 секунд." and "Время 1:05".
[[nodiscard]] Message time(std::int32_t elapsedSeconds);

// The cell that a key of the table leads to, told where the focus is in it already and so does
// not move: its name and what it holds, as a screen reader tells a cell that the focus moves to,
// so that the key is never met with silence.
[[nodiscard]] Message focusedCell(std::string_view name, std::string_view text);

// The grade as the window shows it, "Ваша оценка: 5".
[[nodiscard]] Message grade(std::string_view caption);

} // namespace words

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checks.h"
#include "question_bank.h"
#include "quiz_state.h"

#include <cstdint>
#include <string>
#include <string_view>

// What a screen reader says for what the window shows. A Russian voice reads the formulas' signs
// by their Unicode names ("стрелка вправо") and the Latin letters by their English names, so the
// pupil is given Russian words instead, read as a teacher reads a formula aloud. A screen reader
// reads most punctuation aloud too ("двоеточие"), all but periods and commas, so nothing spoken
// carries any other.
namespace core
{

// Said when the window opens, where the focus is on Check and Start lies four steps back; then
// the keys of core/function_keys.h, by their function key.
inline constexpr std::string_view howToStart =
    "Тест ещё не начат. Чтобы начать, нажмите Shift Tab четыре раза, до кнопки Начать тест, "
    "и затем пробел. Клавиши. F2, вопрос, F3, время, F5, аргументы, F6, черновик, F7, результат, "
    "F8, проверить, F9, следующий вопрос, F10, выход, стрелки вверх и вниз, по столбцу. "
    "Справка. F1, основные операции, F11, пример, F12, порядок действий.";

// Said when the key of Next is pressed once the last question is graded: there is no next
// question, and Exit shows the grade.
inline constexpr std::string_view afterLastQuestion =
    "Это был последний вопрос. Чтобы увидеть оценку, нажмите F10, выход.";

// The Russian name of a formula's letter: "а", "бэ" or "цэ".
[[nodiscard]] std::string_view letterName(char letter);

// A formula in words, with the grouping of its brackets: "не а и, в скобках, бэ или не цэ".
// Throws std::invalid_argument for a text that is not a formula.
[[nodiscard]] std::string spokenFormula(std::string_view formula);

// A question as it is shown: its number, its formula and how many arguments it has.
[[nodiscard]] std::string spokenQuestion(int questionNo, ExpressionId id);

// The question asked now, for the key that repeats it: before Start how to start, once the
// grade is shown the grade.
[[nodiscard]] std::string spokenQuestionAgain(const QuizState& state);

// A graded answer: the verdict, the answer given, one sign at a time, and the error count.
[[nodiscard]] std::string spokenCheck(const CheckOutcome& graded);

// Check pressed again on a graded question: the grading that stands, as the window still shows
// it, said to stand.
[[nodiscard]] std::string spokenCheckAgain(const CheckOutcome& graded);

// A row's arguments as the pupil typed them, each sign on its own: "строка 5, а 1, бэ 0, цэ
// пусто". What a seeing pupil sees beside a result cell, and no more.
[[nodiscard]] std::string spokenRow(int row, std::string_view a, std::string_view b,
                                    std::string_view c);

// The clock, in words: "Время, 1 минута 5 секунд."
[[nodiscard]] std::string spokenTime(std::int32_t elapsedSeconds);

// The draft check's verdict.
[[nodiscard]] std::string spokenDraftVerdict(std::string_view verdict);

} // namespace core

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checks.h"
#include "question_bank.h"
#include "quiz_state.h"

#include <cstdint>
#include <string>
#include <string_view>

// What a braille display shows for what the window shows: short lines, so that a question fits
// a display of 40 cells whole, in the words and marks that every braille table has cells for.
// A braille table has no cells for the signs ∧ ∨ → ↔ (brltty shows each as the same
// unknown-sign cell), so the operations are written as a Russian pupil reads them, "не", "и",
// "или", and the arrows in ASCII, "->" and "<->"; the letters and brackets stay as they are shown.
// Each line also differs from what is spoken, which is how a screen reader tells them apart.
namespace core
{

// Shown on the display when the window opens, beside core::howToStart.
inline constexpr std::string_view howToStartBrailled =
    "Тест не начат: Shift+Tab 4 раза до кнопки Начать тест, пробел. F2 вопрос, F3 время, "
    "F5 аргументы, F6 черновик, F7 результат, F8 проверить, F9 следующий вопрос, F10 выход, "
    "F1 F11 F12 справка.";

// Shown beside core::afterLastQuestion.
inline constexpr std::string_view afterLastQuestionBrailled =
    "Вопросов больше нет. Оценка: F10, Выход.";

// A formula with its signs as words: "не A и (B или не C)".
[[nodiscard]] std::string brailledFormula(std::string_view formula);

// "Вопрос 7: (A или B) и не C"; at most 40 cells for every question of the bank.
[[nodiscard]] std::string brailledQuestion(int questionNo, ExpressionId id);

// The question asked now, for the key that repeats it: before Start how to start, once the
// grade is shown the grade.
[[nodiscard]] std::string brailledQuestionAgain(const QuizState& state);

// "Правильно. Ответ 00101010. Ошибок 0", the answer as the window echoes it.
[[nodiscard]] std::string brailledCheck(const CheckOutcome& graded);

// A second Check: "Уже проверено. " and the grading that stands.
[[nodiscard]] std::string brailledCheckAgain(const CheckOutcome& graded);

// "Черновик: Верно".
[[nodiscard]] std::string brailledDraftVerdict(std::string_view verdict);

// "Время 1:05".
[[nodiscard]] std::string brailledTime(std::int32_t elapsedSeconds);

} // namespace core

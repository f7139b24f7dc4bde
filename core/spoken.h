// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checks.h"
#include "question_bank.h"

#include <string>
#include <string_view>

// What a screen reader says for what the window shows. A Russian voice reads the formulas' signs
// by their Unicode names ("стрелка вправо") and the Latin letters by their English names, so the
// pupil is given Russian words instead, read as a teacher reads a formula aloud.
namespace core
{

// Said when the window opens, where the focus is on Check and Start lies four steps back.
inline constexpr std::string_view howToStart =
    "Тест ещё не начат. Чтобы начать, нажмите Shift+Tab четыре раза, до кнопки Начать тест, "
    "и затем пробел.";

// The Russian name of a formula's letter: "а", "бэ" or "цэ".
[[nodiscard]] std::string_view letterName(char letter);

// A formula in words, with the grouping of its brackets: "не а и, в скобках, бэ или не цэ".
// Throws std::invalid_argument for a text that is not a formula.
[[nodiscard]] std::string spokenFormula(std::string_view formula);

// A question as it is shown: its number, its formula and how many arguments it has.
[[nodiscard]] std::string spokenQuestion(int questionNo, ExpressionId id);

// A graded answer: the verdict, the answer given, one sign at a time, and the error count.
[[nodiscard]] std::string spokenCheck(const CheckOutcome& graded);

// The draft check's verdict.
[[nodiscard]] std::string spokenDraftVerdict(std::string_view verdict);

} // namespace core

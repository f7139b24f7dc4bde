// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "brailled.h"

#include "quiz_flow.h"

#include <array>
#include <utility>

namespace core
{

namespace
{

// The signs of the formulas and what the display shows instead; blanks set the words apart.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> signWords{{
    {"¬", "не "},
    {"∧", " и "},
    {"∨", " или "},
    {"→", " -> "},
    {"↔", " <-> "},
}};

} // namespace

// Works from the front of the UTF-8 text: a sign takes several bytes and is swapped whole for its
// words, so "A∧¬B" becomes "A и не B".
std::string brailledFormula(std::string_view formula)
{
    std::string shown;
    while (!formula.empty()) {
        bool replaced = false;
        for (const auto& [sign, words] : signWords) {
            if (formula.starts_with(sign)) {
                shown += words;
                formula.remove_prefix(sign.size());
                replaced = true;
                break;
            }
        }
        // Copying single bytes still keeps longer characters whole, since in UTF-8 no sign can
        // match from the middle of another character.
        if (!replaced) {
            shown += formula.front();
            formula.remove_prefix(1);
        }
    }
    return shown;
}

std::string brailledQuestion(int questionNo, ExpressionId id)
{
    return "Вопрос " + std::to_string(questionNo) + ": " + brailledFormula(expression(id).formula);
}

std::string brailledQuestionAgain(const QuizState& state)
{
    if (!state.underWay())
        return std::string(howToStartBrailled);
    // Tested before the question, so after a press of exit the key repeats the grade although the
    // quiz still counts as under way.
    if (state.exitPresses > 0)
        return std::string(gradeCaption(state.questionNo, state.errorCount));
    return brailledQuestion(state.questionNo, state.currentExpression());
}

// Expects an outcome with graded set; otherwise the verdict is empty and the line would begin with
// the full stop.
std::string brailledCheck(const CheckOutcome& graded)
{
    // Empty cells leave no gap: "0", "" and "1" join to 01. Only when all eight are empty does the
    // line say "пуст".
    std::string answer;
    for (const std::string& text : graded.answer)
        answer += text;
    return std::string(graded.verdict) + ". Ответ " + (answer.empty() ? "пуст" : answer) +
           ". Ошибок " + std::to_string(graded.errorCount);
}

std::string brailledCheckAgain(const CheckOutcome& graded)
{
    return "Уже проверено. " + brailledCheck(graded);
}

std::string brailledDraftVerdict(std::string_view verdict)
{
    return "Черновик: " + std::string(verdict);
}

std::string brailledTime(std::int32_t elapsedSeconds)
{
    // For 65 the remainder is 5, below 10, so a zero is put in: 1:05. Minutes never turn into
    // hours: 3600 gives 60:00.
    const int seconds = elapsedSeconds % 60;
    return "Время " + std::to_string(elapsedSeconds / 60) + (seconds < 10 ? ":0" : ":") +
           std::to_string(seconds);
}

} // namespace core

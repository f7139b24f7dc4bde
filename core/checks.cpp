// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checks.h"

#include "answer_key.h"
#include "draft_key.h"

#include <algorithm>

namespace core
{

namespace
{

bool allEmpty(const Column& column)
{
    return std::ranges::all_of(column, [](const std::string& text) { return text.empty(); });
}

// A lone blank in any graded cell already counts as an answer.
bool noAnswerGiven(const AnswerCells& cells)
{
    return std::ranges::all_of(gradedColumns,
                               [&cells](TableColumn column) { return allEmpty(cells[column]); });
}

} // namespace

std::string answerEcho(const Column& answer)
{
    std::string echo{echoCaption};
    for (const std::string& text : answer)
        echo += text;
    return echo;
}

CheckOutcome decideCheck(QuizState& state, const AnswerCells& cells)
{
    if (!state.started)
        return {.refusal = Notice::PressStart};
    // Emptiness comes before the once-only rule: emptied cells are refused even after grading.
    if (noAnswerGiven(cells))
        return {.refusal = Notice::EnterAnswer};
    if (state.currentGraded())
        return {};
    state.gradedCount = state.questionNo;

    const bool right = answerMatches(state.currentExpression(), cells);
    if (!right)
        ++state.errorCount;
    return {.graded = true,
            .verdict = right ? "Правильно" : "Ошибка",
            .errorCount = state.errorCount,
            .answer = cells.r};
}

DraftOutcome decideCheckDraft(const QuizState& state, const DraftCells& cells)
{
    if (!state.started)
        return {.refusal = Notice::PressStart};
    return {.verdict = draftMatches(state.currentExpression(), cells) ? "Верно" : "Ошибка"};
}

} // namespace core

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cells.h"
#include "notice.h"
#include "quiz_state.h"

#include <string>
#include <string_view>

namespace core
{

// The answer echo is this caption followed by R1 to R8 as written.
inline constexpr std::string_view echoCaption = "Был дан ответ: ";

// What the answer echo shows of a graded answer.
[[nodiscard]] std::string answerEcho(const Column& answer);

struct CheckOutcome {
    Refusal refusal{};
    bool graded = false;        // not when the question was graded before: the verdict stands
    std::string_view verdict{}; // "Правильно" or "Ошибка", when graded
    int errorCount = 0;         // when graded
    Column answer{};            // R1 to R8 as the pupil wrote them, when graded

    bool operator==(const CheckOutcome&) const = default;
};

// Grades the current question once, from the 32 graded cells as they stand.
[[nodiscard]] CheckOutcome decideCheck(QuizState& state, const AnswerCells& cells);

struct DraftOutcome {
    Refusal refusal{};
    std::string_view verdict{}; // "Верно" or "Ошибка", when not refused

    bool operator==(const DraftOutcome&) const = default;
};

// Tells whether the draft columns of the current expression are right; changes nothing.
[[nodiscard]] DraftOutcome decideCheckDraft(const QuizState& state, const DraftCells& cells);

} // namespace core

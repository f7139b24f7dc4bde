// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "notice.h"
#include "test_state.h"
#include "uniform_source.h"

#include <string_view>

namespace core
{

// Start runs in three steps, with Next pressed between the first and the second:
// beginTest, then the Next button, then drawQuestionOrder.
void beginTest(TestState& state);
void drawQuestionOrder(TestState& state, const UniformSource& random);

struct NextOutcome {
    Refusal refusal{};
    bool verdictsCleared = false; // Start button hidden, verdicts emptied, answer echo hidden;
                                  // before the refusal is shown, if there is one
    bool advanced = false;        // the question number grew: empty the table, show the question
    bool reachedLast = false;     // question 30: move Next out of the window and Check beside it

    bool operator==(const NextOutcome&) const = default;
};
[[nodiscard]] NextOutcome decideNext(TestState& state);

struct ExitOutcome {
    Refusal refusal{};
    bool endsProgram = false;
    std::string_view gradeCaption{}; // shown in the task line when neither refused nor ending

    bool operator==(const ExitOutcome&) const = default;
};
[[nodiscard]] ExitOutcome decideExit(TestState& state);

// "Ваша оценка: N" from the share of questions answered right.
[[nodiscard]] std::string_view gradeCaption(int questionNo, int errorCount);

struct ClockReading {
    int minutes; // not carried into hours: an hour reads 60 : 0
    int seconds;

    bool operator==(const ClockReading&) const = default;
};
[[nodiscard]] ClockReading tick(TestState& state);

} // namespace core

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "question_bank.h"

#include <array>
#include <cstdint>

namespace core
{

// The number of questions a test asks, each a different expression of the bank.
inline constexpr int questionCount = 30;
static_assert(questionCount <= expressionCount, "a test asks no expression twice");
static_assert(expressionCount <= 255, "an id of the question order is one byte");

// The expressions that the questions ask, question k asking entry k - 1.
using QuestionOrder = std::array<std::uint8_t, questionCount>;

// Everything one run of the program knows about its test. All zero when the window opens;
// nothing ever resets it: a new test needs a new run of the program.
struct QuizState {
    bool started = false; // Start was pressed: true to the end, the grade shown included
    QuestionOrder questionOrder{};
    int questionNo = 0;  // 0 before Start, then 1 to questionCount
    int gradedCount = 0; // questionNo - 1 until the current question is graded, then questionNo
    int errorCount = 0;
    int exitPresses = 0; // accepted Exit presses from question 2 on
    std::int32_t elapsedSeconds = 0;

    [[nodiscard]] bool currentGraded() const { return gradedCount >= questionNo; }

    // The expression asked now; 0 before Start and inside Start until the order is drawn.
    [[nodiscard]] ExpressionId currentExpression() const
    {
        if (questionNo < 1 || questionNo > questionCount)
            return 0;
        return questionOrder[static_cast<std::size_t>(questionNo - 1)];
    }

    bool operator==(const QuizState&) const = default;
};

} // namespace core

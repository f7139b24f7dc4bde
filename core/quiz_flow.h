// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "notice.h"
#include "quiz_state.h"
#include "uniform_source.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace core
{

// Draws the order of the questions afresh: questionCount different expressions of the bank.
void drawQuestionOrder(QuizState& state, const UniformSource& random);

// Fills `order` with different ids from 1 to `bankSize`, each drawn alike from the ids not drawn
// yet; drawQuestionOrder draws from the bank with it, and a test from banks of other sizes.
void drawDifferentIds(std::span<std::uint8_t> order, int bankSize, const UniformSource& random);

struct NextOutcome {
    Refusal refusal{};
    // The verdict and the draft verdict emptied, the answer's echo emptied and hidden; before
    // the refusal is shown, if there is one (Start is hidden where the question advanced).
    bool verdictsAndEchoCleared = false;
    bool advanced = false;    // the question number grew: empty the table, show the question
    bool reachedLast = false; // the last question: move Next out of the window, Check beside it

    bool operator==(const NextOutcome&) const = default;
};
[[nodiscard]] NextOutcome decideNext(QuizState& state);

// Start begins the test and presses Next, which runs in full inside it (the window carries out
// its outcome, which is Start's); the order of the questions is drawn after Next has run, so
// that the first question is shown with the order that Start drew.
[[nodiscard]] NextOutcome decideStart(QuizState& state, const UniformSource& random);

struct ExitOutcome {
    Refusal refusal{};
    bool endsProgram = false;
    std::string_view gradeCaption{}; // shown in the task line when neither refused nor ending

    bool operator==(const ExitOutcome&) const = default;
};
[[nodiscard]] ExitOutcome decideExit(QuizState& state);

// The least share of the questions answered right, in percent, for each grade from the best;
// below the last, the grade is 2.
struct GradeThreshold {
    double leastPercent;
    std::string_view caption;
};
inline constexpr std::array<GradeThreshold, 3> gradeThresholds{{
    {83, "Ваша оценка: 5"},
    {66, "Ваша оценка: 4"},
    {50, "Ваша оценка: 3"},
}};
inline constexpr std::string_view lowestGrade = "Ваша оценка: 2";

// "Ваша оценка: N" from the share of questions answered right.
[[nodiscard]] std::string_view gradeCaption(int questionNo, int errorCount);

struct ClockReading {
    int minutes; // not carried into hours: an hour reads 60 : 0
    int seconds;

    bool operator==(const ClockReading&) const = default;
};
[[nodiscard]] ClockReading tick(QuizState& state);

} // namespace core

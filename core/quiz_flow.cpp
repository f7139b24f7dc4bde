// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz_flow.h"

#include "stage.h"

#include <algorithm>
#include <cassert>

namespace core
{

void drawDifferentIds(std::span<std::uint8_t> order, int bankSize, const UniformSource& random)
{
    assert(std::ssize(order) <= bankSize);
    std::fill(order.begin(), order.end(), std::uint8_t{0});
    for (auto& entry : order) {
        int id = 0;
        // Draw again until the id is new; entries not yet drawn hold 0, which never matches.
        do {
            const double r = random();
            assert(r >= 0.0 && r < 1.0);
            id = static_cast<int>(r * bankSize) + 1;
        } while (std::find(order.begin(), order.end(), id) != order.end());
        entry = static_cast<std::uint8_t>(id);
    }
}

void drawQuestionOrder(QuizState& state, const UniformSource& random)
{
    drawDifferentIds(state.questionOrder, expressionCount, random);
}

NextOutcome decideNext(QuizState& state)
{
    switch (stageOf(state)) {
    case Stage::NotStarted:
        return {.refusal = Notice::PressStart};
    // The last question has no next one: once it is graded, a keyboard press of the (moved-away)
    // Next button leaves everything as it is, the verdict included. Once the grade is shown,
    // Next is gone from the window and nothing may move the test on.
    case Stage::LastChecked:
    case Stage::GradeShown:
        return {};
    case Stage::Asking:
        break;
    }
    if (!state.currentGraded())
        return {.refusal = Notice::PressCheck, .verdictsAndEchoCleared = true};
    ++state.questionNo;
    return {.verdictsAndEchoCleared = true,
            .advanced = true,
            .reachedLast = state.questionNo == questionCount};
}

NextOutcome decideStart(QuizState& state, const UniformSource& random)
{
    state.started = true;
    const NextOutcome next = decideNext(state);
    drawQuestionOrder(state, random);
    return next;
}

ExitOutcome decideExit(QuizState& state)
{
    if (stageOf(state) == Stage::GradeShown) {
        ++state.exitPresses;
        return {.endsProgram = true};
    }
    if (!state.currentGraded())
        return {.refusal = Notice::PressCheck};
    if (state.questionNo < 2)
        return {.endsProgram = true};
    ++state.exitPresses;
    return {.gradeCaption = gradeCaption(state.questionNo, state.errorCount)};
}

std::string_view gradeCaption(int questionNo, int errorCount)
{
    const double p = static_cast<double>(questionNo - errorCount) / questionNo * 100;
    for (const GradeThreshold& threshold : gradeThresholds)
        if (p >= threshold.leastPercent)
            return threshold.caption;
    return lowestGrade;
}

ClockReading tick(QuizState& state)
{
    ++state.elapsedSeconds;
    const int minutes = state.elapsedSeconds / 60;
    return {minutes, state.elapsedSeconds - 60 * minutes};
}

} // namespace core

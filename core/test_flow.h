#pragma once

#include "notice.h"
#include "test_state.h"
#include "uniform_source.h"

#include <optional>
#include <string_view>

namespace core
{

// Start runs in three steps, with Next pressed between the first and the second:
// beginTest, then the Next button, then drawQuestionOrder.
void beginTest(TestState& state);
void drawQuestionOrder(TestState& state, const UniformSource& random);

struct NextOutcome {
    std::optional<Notice> notice{};
    bool verdictsCleared = false; // Start button hidden, verdicts emptied, answer echo hidden
    bool advanced = false;        // the question number grew: empty the table, show the question
    bool reachedLast = false;     // question 30: move Next out of the window and Check beside it
};
[[nodiscard]] NextOutcome decideNext(TestState& state);

struct ExitOutcome {
    enum class Kind { Refused, EndProgram, ShowGrade };
    Kind kind;
    std::string_view gradeCaption; // when the grade is shown
};
[[nodiscard]] ExitOutcome decideExit(TestState& state);

// "Ваша оценка: N" from the share of questions answered right.
[[nodiscard]] std::string_view gradeCaption(int questionNo, int errorCount);

struct ClockReading {
    int minutes; // not carried into hours: an hour reads 60 : 0
    int seconds;
};
[[nodiscard]] ClockReading tick(TestState& state);

} // namespace core

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stage.h"

namespace core
{

// Works out the stage from the counters on each call, first match winning, so an accepted Exit
// press outranks a checked last question.
Stage stageOf(const QuizState& state)
{
    if (!state.started)
        return Stage::NotStarted;
    if (state.exitPresses > 0)
        return Stage::GradeShown;
    if (state.questionNo == questionCount && state.currentGraded())
        return Stage::LastChecked;
    return Stage::Asking;
}

} // namespace core

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stage.h"
#include "stage_names.h"
#include "window_fixture.h"

// The stage of the test that the window shows a pupil, read from what is in view and never from
// the state: the Start button, the grade in the task line, the table with Check, Next and Check
// draft, the question's picture, and at the last question Next moved out of the window and the
// verdict. A view that fits no stage is told as what it shows.
inline QString stageShown(const WindowFixture& f)
{
    QWidget* window = f.window.get();
    const auto shown = [window](const QWidget* w) { return w->isVisibleTo(window); };
    using enum layout::Button;
    const bool start = shown(f.command(Start));
    const bool grade =
        f.label(layout::Label::TaskOrGrade)->text().startsWith(QStringLiteral("Ваша оценка"));
    int fields = 0;
    for (int n = 1; n <= layout::textCount; ++n)
        fields += shown(f.text(n)) ? 1 : 0;
    int buttons = 0;
    for (layout::Button button : {Check, Next, CheckDraft})
        buttons += shown(f.command(button)) ? 1 : 0;
    const qsizetype pictures = f.shownPictures().size();
    const bool nextOut = !window->rect().intersects(f.command(Next)->geometry());
    const bool verdict = !f.label(layout::Label::Verdict)->text().isEmpty();
    const QString number = f.label(layout::Label::QuestionNumber)->text();

    const bool tableAndButtons = fields == layout::textCount && buttons == 3 && !grade;
    using enum core::Stage;
    if (start && tableAndButtons && pictures == 0 && number.isEmpty() && !nextOut)
        return stageName(NotStarted);
    if (!start && tableAndButtons && pictures == 1) {
        const bool last = number == QString::number(core::questionCount);
        if (last != nextOut)
            return QStringLiteral("Next %1 the window at question %2")
                .arg(nextOut ? "out of" : "in", number);
        return stageName(last && verdict ? LastChecked : Asking);
    }
    if (!start && grade && fields == 0 && buttons == 0 && pictures == 0 && shown(f.command(Exit)))
        return stageName(GradeShown);
    return QStringLiteral("no stage: Start %1, grade %2, %3 fields, %4 of Check, Next and Check "
                          "draft, %5 pictures, question \"%6\"")
        .arg(start ? "shown" : "hidden", grade ? "shown" : "hidden")
        .arg(fields)
        .arg(buttons)
        .arg(pictures)
        .arg(number);
}

// The stage the state is at and the stage the window shows, in words, to compare with
// stagesAt(): the two always agree.
inline QString stages(const WindowFixture& f)
{
    return QStringLiteral("state: %1, window: %2")
        .arg(stageName(core::stageOf(f.window->quizState())), stageShown(f));
}

inline QString stagesAt(core::Stage stage)
{
    return QStringLiteral("state: %1, window: %2").arg(stageName(stage), stageName(stage));
}

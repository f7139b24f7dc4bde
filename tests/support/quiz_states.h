// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "question_bank.h"
#include "quiz_state.h"

#include <QString>
#include <QTest>
#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <numeric>

// A test under way at question `questionNo` (0 to questionCount), graded or not, with
// `errorCount` errors so far, asking the expressions in id order. A question past the test's
// last stops the test at once, rather than write past the order.
inline core::QuizState underWayAt(int questionNo, bool graded, int errorCount = 0)
{
    if (questionNo < 0 || questionNo > core::questionCount)
        qFatal("underWayAt: question %d of a test of %d questions", questionNo,
               core::questionCount);
    core::QuizState state;
    state.started = true;
    std::iota(state.questionOrder.begin(), state.questionOrder.end(), 1);
    state.questionNo = questionNo;
    state.gradedCount = graded ? questionNo : questionNo - 1;
    state.errorCount = errorCount;
    return state;
}

// The same, with expression `id` (any of the bank) asked at question `questionNo` (1 to
// questionCount): it swaps places with the expression that question would ask, or takes its
// place where the order does not hold it.
inline core::QuizState asking(core::ExpressionId id, int questionNo, bool graded = false,
                              int errorCount = 0)
{
    if (id < 1 || id > core::expressionCount || questionNo < 1)
        qFatal("asking: expression %d at question %d, of a bank of %d", id, questionNo,
               core::expressionCount);
    core::QuizState state = underWayAt(questionNo, graded, errorCount);
    auto& order = state.questionOrder;
    std::uint8_t& asked = order[std::size_t(questionNo - 1)];
    const auto held = std::find(order.begin(), order.end(), id);
    if (held != order.end())
        *held = asked;
    asked = std::uint8_t(id);
    return state;
}

// The grade shown after question `questionNo`, with `errorCount` errors, Exit pressed
// `exitPresses` times.
inline core::QuizState gradeShownAt(int questionNo, int errorCount = 0, int exitPresses = 1)
{
    core::QuizState state = underWayAt(questionNo, true, errorCount);
    state.exitPresses = exitPresses;
    return state;
}

namespace core
{

// How QCOMPARE shows a state that differs.
inline char* toString(const QuizState& state)
{
    QString order;
    for (int id : state.questionOrder)
        order += QString::number(id) + ' ';
    return QTest::toString(
        QStringLiteral("started %1, question %2, graded %3, errors %4, exit presses %5, %6 s, "
                       "order %7")
            .arg(state.started)
            .arg(state.questionNo)
            .arg(state.gradedCount)
            .arg(state.errorCount)
            .arg(state.exitPresses)
            .arg(state.elapsedSeconds)
            .arg(order.trimmed()));
}

} // namespace core

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "question_bank.h"
#include "quiz_state.h"

#include <QString>
#include <QTest>

#include <numeric>
#include <utility>

// A test under way at question `questionNo`, graded or not, with `errorCount` errors so far,
// asking the expressions in id order.
inline core::QuizState underWayAt(int questionNo, bool graded, int errorCount = 0)
{
    core::QuizState state;
    state.started = true;
    std::iota(state.questionOrder.begin(), state.questionOrder.end(), 1);
    state.questionNo = questionNo;
    state.gradedCount = graded ? questionNo : questionNo - 1;
    state.errorCount = errorCount;
    return state;
}

// The same, with expression `id` asked at question `questionNo`: it swaps places with the
// expression that question would ask.
inline core::QuizState asking(core::ExpressionId id, int questionNo, bool graded = false,
                              int errorCount = 0)
{
    core::QuizState state = underWayAt(questionNo, graded, errorCount);
    std::swap(state.questionOrder[std::size_t(questionNo - 1)],
              state.questionOrder[std::size_t(id - 1)]);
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

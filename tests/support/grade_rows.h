// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz_state.h"

#include <QString>
#include <QTest>

// The grade for a number of questions answered and of errors among them, worked out by hand from
// the percentage p of right answers: 5 from 83, 4 from 66, 3 from 50, else 2. One table for the
// tests of the decision and of the window, each taking the rows it can afford; a test asks no
// more than core::questionCount questions.
inline void addGradeRows(int mostQuestions = core::questionCount)
{
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("errors");
    QTest::addColumn<QString>("caption");
    struct Row {
        const char* name;
        int questions, errors;
        const char* caption;
    };
    static const Row rows[] = {
        {"2 with none", 2, 0, "Ваша оценка: 5"},
        {"2 with 1 error, p = 50", 2, 1, "Ваша оценка: 3"},
        {"3 with 1 error, p = 66.7", 3, 1, "Ваша оценка: 4"},
        {"6 with 1 error, p = 83.3", 6, 1, "Ваша оценка: 5"},
        {"7 with 4 errors, p = 42.9", 7, 4, "Ваша оценка: 2"},
        {"30 with none", 30, 0, "Ваша оценка: 5"},
        {"30 with 5, p = 83.3", 30, 5, "Ваша оценка: 5"},
        {"30 with 6, p = 80", 30, 6, "Ваша оценка: 4"},
        {"30 with 10, p = 66.7", 30, 10, "Ваша оценка: 4"},
        {"30 with 11, p = 63.3", 30, 11, "Ваша оценка: 3"},
        {"30 with 15, p = 50", 30, 15, "Ваша оценка: 3"},
        {"30 with 16, p = 46.7", 30, 16, "Ваша оценка: 2"},
        {"2 with 2, p = 0", 2, 2, "Ваша оценка: 2"},
    };
    for (const Row& row : rows)
        if (row.questions <= mostQuestions)
            QTest::newRow(row.name)
                << row.questions << row.errors << QString::fromUtf8(row.caption);
}

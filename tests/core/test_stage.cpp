// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz_flow.h"
#include "quiz_states.h"
#include "stage.h"
#include "stage_names.h"

#include <QTest>

using namespace core;

// Checks how a quiz state maps to a stage and how Next and Exit change that stage, as two
// table-driven Qt tests. Qt Test runs each slot once per row of the slot with the same name plus
// `_data`, and the fetched names must match the column names. The rows build states directly
// instead of replaying presses, so each one stands alone. Registering Stage as a meta type lets it
// serve as a column.
Q_DECLARE_METATYPE(core::Stage)

// The stage of the test, read from its state, and how the decisions follow it.
class TestStage : public QObject
{
    Q_OBJECT
  private slots:
    void stageOfAState_data()
    {
        QTest::addColumn<QuizState>("state");
        QTest::addColumn<Stage>("stage");
        using enum Stage;
        QTest::newRow("a fresh window") << QuizState{} << NotStarted;
        QuizState insideStart;
        // Only `started` differs from a fresh state, and that alone must turn NotStarted into
        // Asking.
        insideStart.started = true;
        QTest::newRow("inside Start, before the first question") << insideStart << Asking;
        QTest::newRow("question 1 asked") << underWayAt(1, false) << Asking;
        QTest::newRow("question 1 checked") << underWayAt(1, true) << Asking;
        // The boundary rows follow questionCount: only question `last` with its answer checked
        // gives LastChecked, while `last - 1` checked is still Asking.
        constexpr int last = questionCount;
        QTest::newRow("the question before the last checked")
            << underWayAt(last - 1, true) << Asking;
        QTest::newRow("the last question asked") << underWayAt(last, false) << Asking;
        QTest::newRow("the last question checked") << underWayAt(last, true) << LastChecked;
        QTest::newRow("the grade after 2 questions") << gradeShownAt(2) << GradeShown;
        QTest::newRow("the grade after the last question: the grade, not the last question")
            << gradeShownAt(last) << GradeShown;
        QTest::newRow("Exit pressed again after the grade") << gradeShownAt(12, 0, 2) << GradeShown;
    }
    void stageOfAState()
    {
        QFETCH(QuizState, state);
        QFETCH(Stage, stage);
        QCOMPARE(stageOf(state), stage);
    }

    // Each press takes the test from stage to stage; from the last question, and from the
    // grade, Next takes it nowhere, whatever question the grade came at.
    void pressesMoveTheStage_data()
    {
        QTest::addColumn<QuizState>("before");
        QTest::addColumn<bool>("exit"); // else Next
        QTest::addColumn<Stage>("after");
        using enum Stage;
        QTest::newRow("Next before Start") << QuizState{} << false << NotStarted;
        constexpr int last = questionCount;
        QTest::newRow("Next from the question before the last checked")
            << underWayAt(last - 1, true) << false << Asking;
        QTest::newRow("Next from the last question checked")
            << underWayAt(last, true) << false << LastChecked;
        QTest::newRow("Next once the grade shows") << gradeShownAt(3) << false << GradeShown;
        QTest::newRow("Exit from the last question checked")
            << underWayAt(last, true) << true << GradeShown;
        QTest::newRow("Exit from question 2 checked") << underWayAt(2, true) << true << GradeShown;
        // Differs from the LastChecked row above only in the checked flag: with the last question
        // unchecked, Exit must leave the stage at Asking.
        QTest::newRow("Exit refused on the last question")
            << underWayAt(last, false) << true << Asking;
    }
    void pressesMoveTheStage()
    {
        QFETCH(QuizState, before);
        QFETCH(bool, exit);
        QFETCH(Stage, after);
        // The decisions work on a copy, so `before` stays intact for the comparison at the end.
        QuizState state = before;
        if (exit)
            (void)decideExit(state);
        else
            (void)decideNext(state);
        QCOMPARE(stageOf(state), after);
        // An equal stage would not reveal a change elsewhere in the state, so Next after the grade
        // is held to leaving the whole state equal.
        if (!exit && stageOf(before) == Stage::GradeShown)
            QCOMPARE(state, before);
    }
};

// Runs on a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestStage)
#include "test_stage.moc"

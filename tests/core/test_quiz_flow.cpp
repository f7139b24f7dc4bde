// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "grade_rows.h"
#include "qs.h"
#include "quiz_flow.h"
#include "quiz_states.h"
#include "scripted_source.h"

#include <QTest>

#include <algorithm>
#include <numeric>
#include <vector>

using namespace core;

namespace
{

// Sorts a copy and compares it with 1 to expressionCount, so a repeated id, a missing one or a 0
// left undrawn is found, and the state keeps its order.
bool isPermutation(const QuizState& state)
{
    std::vector<int> ids(state.questionOrder.begin(), state.questionOrder.end());
    std::sort(ids.begin(), ids.end());
    std::vector<int> all(expressionCount);
    std::iota(all.begin(), all.end(), 1);
    return ids == all;
}

} // namespace

// The tests follow a quiz through its steps: drawing the order, Start, Next, Exit with its grade,
// and the clock. The tables for Next and Exit give a state before the press. The test presses on a
// copy and compares the whole state after it, so that a change to any other field is caught.
class TestQuizFlow : public QObject
{
    Q_OBJECT
  private slots:
    void drawnOrderIsAPermutationForAnySeed();
    void drawingSkipsIdsAlreadyDrawn();
    void drawingAgainEnds();
    void uniformSourceStaysBelowOne();
    void startBeginsThenDraws();

    void next_data();
    void next();
    void nextNeverPassesTheLastQuestion();

    void exit_data();
    void exit();
    void grade_data();
    void grade();

    void clock_data();
    void clock();
};

void TestQuizFlow::drawnOrderIsAPermutationForAnySeed()
{
    for (std::uint64_t seed = 0; seed < 500; ++seed) {
        QuizState state;
        drawQuestionOrder(state, seededUniformSource(seed));
        QVERIFY2(isPermutation(state), qPrintable(QString::number(seed)));
    }
    // The seed alone decides the order: 42 gives the same one twice, and 43 another.
    QuizState first, again, other;
    drawQuestionOrder(first, seededUniformSource(42));
    drawQuestionOrder(again, seededUniformSource(42));
    drawQuestionOrder(other, seededUniformSource(43));
    QCOMPARE(first.questionOrder, again.questionOrder);
    QVERIFY(first.questionOrder != other.questionOrder);
}

void TestQuizFlow::drawingSkipsIdsAlreadyDrawn()
{
    // Before each new id the source repeats every id drawn so far; the drawing must pass over
    // them and keep the new one. The last number lies just below 1 and still draws id 30.
    std::vector<double> numbers;
    // Ids are wanted from 30 down to 1. For id 28 the list gets the numbers for 30 and 29, to be
    // passed over, and then the one for 28; in all there are 435 repeats and 30 new ids.
    for (int id = 30; id >= 1; --id) {
        for (int earlier = 30; earlier > id; --earlier)
            numbers.push_back(drawing(earlier));
        numbers.push_back(id == 30 ? std::nextafter(1.0, 0.0) : drawing(id));
    }
    QuizState state;
    drawQuestionOrder(state, scripted(numbers));
    // The order counts from 0 and the ids go down, so place 0 holds 30 and place 29 holds 1.
    for (int k = 0; k < expressionCount; ++k)
        QCOMPARE(int(state.questionOrder[std::size_t(k)]), 30 - k);
}

void TestQuizFlow::drawingAgainEnds()
{
    // A second drawing on a state whose order is drawn makes a new order, not an endless loop.
    QuizState state;
    drawQuestionOrder(state, seededUniformSource(1));
    // If the ids of the first order still counted as drawn, no number from the source could bring
    // a new one and the drawing would never finish.
    drawQuestionOrder(state, seededUniformSource(2));
    QVERIFY(isPermutation(state));
    QuizState other;
    drawQuestionOrder(other, seededUniformSource(2));
    // The order must be the one seed 2 gives on a fresh state, so nothing of the first drawing is
    // left in it.
    QCOMPARE(state.questionOrder, other.questionOrder);
}

void TestQuizFlow::startBeginsThenDraws()
{
    QuizState state;
    const NextOutcome outcome = decideStart(state, seededUniformSource(5));
    // Start's outcome is that of the Next it presses, which finds the test begun.
    QCOMPARE(outcome, (NextOutcome{.verdictsCleared = true, .advanced = true}));
    QVERIFY(state.underWay());
    QCOMPARE(state.questionNo, 1);
    QVERIFY(isPermutation(state));
    // Drawing alone from the same seed must give the same order, so Start may take no numbers from
    // the source for anything else.
    QuizState drawnAlone;
    drawQuestionOrder(drawnAlone, seededUniformSource(5));
    QCOMPARE(state.questionOrder, drawnAlone.questionOrder);
}

void TestQuizFlow::uniformSourceStaysBelowOne()
{
    UniformSource random = seededUniformSource(7);
    // The lowest starts at the top of the range and the highest at the bottom, so the draws
    // replace both.
    double low = 1, high = 0, sum = 0;
    constexpr int draws = 100000;
    for (int i = 0; i < draws; ++i) {
        const double r = random();
        QVERIFY(r >= 0.0 && r < 1.0);
        low = std::min(low, r);
        high = std::max(high, r);
        sum += r;
    }
    QVERIFY(low < 0.001 && high > 0.999);
    // The mean of 100000 uniform draws strays from 0.5 by about 0.0009 as a rule, so 0.01 leaves
    // ample room for chance and still shows a lopsided source.
    QVERIFY(std::abs(sum / draws - 0.5) < 0.01);
}

void TestQuizFlow::next_data()
{
    QTest::addColumn<QuizState>("before");
    QTest::addColumn<int>("refusal"); // -1: none
    QTest::addColumn<bool>("verdictsCleared");
    QTest::addColumn<bool>("reachedLast");
    QTest::addColumn<int>("questionNoAfter");

    // Refusals travel as plain numbers, so that -1 can stand for none in the same column.
    const int none = -1, pressStart = int(Notice::PressStart), pressCheck = int(Notice::PressCheck);
    QTest::newRow("before Start") << QuizState{} << pressStart << false << false << 0;
    // The state in the midst of Start: begun, but still at question 0. Next moves on from here
    // although nothing has been graded, which at question 1 it refuses.
    QuizState insideStart;
    insideStart.started = true;
    QTest::newRow("inside Start") << insideStart << none << true << false << 1;
    // Next is refused here but clears the verdicts all the same.
    QTest::newRow("question 1 not graded")
        << underWayAt(1, false) << pressCheck << true << false << 1;
    QTest::newRow("question 1 graded") << underWayAt(1, true) << none << true << false << 2;
    // The last question is announced on arriving at it, with the step from 29 to 30, not when it
    // has been graded.
    QTest::newRow("question 29 graded") << underWayAt(29, true) << none << true << true << 30;
    QTest::newRow("question 30 not graded")
        << underWayAt(30, false) << pressCheck << true << false << 30;
    // Nothing is left to move on to: no refusal, no clearing, no step.
    QTest::newRow("question 30 graded") << underWayAt(30, true) << none << false << false << 30;
}

void TestQuizFlow::next()
{
    QFETCH(QuizState, before);
    QFETCH(int, refusal);
    QFETCH(bool, verdictsCleared);
    QFETCH(bool, reachedLast);
    QFETCH(int, questionNoAfter);

    QuizState state = before;
    const NextOutcome outcome = decideNext(state);
    QCOMPARE(outcome.refusal ? int(*outcome.refusal) : -1, refusal);
    QCOMPARE(outcome.verdictsCleared, verdictsCleared);
    // The table has no column for this flag, as it must be true exactly when the question number
    // changes.
    QCOMPARE(outcome.advanced, questionNoAfter != before.questionNo);
    QCOMPARE(outcome.reachedLast, reachedLast);
    // Next moves nothing but the question number.
    QuizState expected = before;
    expected.questionNo = questionNoAfter;
    QCOMPARE(state, expected);
}

void TestQuizFlow::nextNeverPassesTheLastQuestion()
{
    QuizState state = underWayAt(1, true);
    // From question 1, 29 presses lead to question 30. The other 71 must leave the number there
    // and the current expression readable.
    for (int press = 0; press < 100; ++press) {
        (void)decideNext(state);
        state.gradedCount = state.questionNo; // graded at once, every time
        QVERIFY(state.questionNo <= expressionCount);
        QVERIFY(state.currentExpression() >= 1);
    }
    QCOMPARE(state.questionNo, expressionCount);
}

void TestQuizFlow::exit_data()
{
    QTest::addColumn<QuizState>("before");
    QTest::addColumn<int>("refusal"); // -1: none
    QTest::addColumn<bool>("endsProgram");
    QTest::addColumn<int>("exitPressesAfter");

    const int none = -1, pressCheck = int(Notice::PressCheck);
    // With no test begun there is nothing to grade, so Exit ends the program without asking for a
    // check.
    QTest::newRow("before Start ends at once") << QuizState{} << none << true << 0;
    QTest::newRow("question 1 not graded") << underWayAt(1, false) << pressCheck << false << 0;
    // A single graded question earns no grade: the program ends at once and the press is not
    // counted. From question 2 on the first press shows the grade.
    QTest::newRow("question 1 graded ends") << underWayAt(1, true) << none << true << 0;
    QTest::newRow("question 2 not graded") << underWayAt(2, false) << pressCheck << false << 0;
    QTest::newRow("question 2 graded shows grade") << underWayAt(2, true) << none << false << 1;
    // The grade has been shown by one press already, so the next one ends the program and brings
    // the count to 2.
    QuizState graded = underWayAt(7, true);
    graded.exitPresses = 1;
    QTest::newRow("second Exit ends") << graded << none << true << 2;
}

void TestQuizFlow::exit()
{
    QFETCH(QuizState, before);
    QFETCH(int, refusal);
    QFETCH(bool, endsProgram);
    QFETCH(int, exitPressesAfter);

    QuizState state = before;
    const ExitOutcome outcome = decideExit(state);
    QCOMPARE(outcome.refusal ? int(*outcome.refusal) : -1, refusal);
    QCOMPARE(outcome.endsProgram, endsProgram);
    // A caption comes in the one case left over: Exit is neither refused nor ends the program.
    QCOMPARE(outcome.gradeCaption.empty(), refusal != -1 || endsProgram);
    // Exit moves nothing but the count of its presses.
    QuizState expected = before;
    expected.exitPresses = exitPressesAfter;
    QCOMPARE(state, expected);
}

// The rows come from a shared helper, which has to declare the columns that grade() fetches:
// questions, errors and caption.
void TestQuizFlow::grade_data()
{
    addGradeRows();
}

void TestQuizFlow::grade()
{
    QFETCH(int, questions);
    QFETCH(int, errors);
    QFETCH(QString, caption);
    QCOMPARE(qs(gradeCaption(questions, errors)), caption);
}

void TestQuizFlow::clock_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");

    QTest::newRow("first tick") << 1 << 0 << 1;
    QTest::newRow("59 seconds") << 59 << 0 << 59;
    QTest::newRow("a minute") << 60 << 1 << 0;
    QTest::newRow("65 seconds") << 65 << 1 << 5;
    // Minutes go on beyond 59: 3600 ticks read 60 and 0.
    QTest::newRow("an hour is not carried") << 3600 << 60 << 0;
    QTest::newRow("ten hours") << 36000 << 600 << 0;
}

void TestQuizFlow::clock()
{
    QFETCH(int, ticks);
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QuizState state;
    ClockReading reading{};
    // The state has not been started, and tick() counts all the same: whether the clock should run
    // is for the caller to decide. Only the last reading is compared, together with the total of
    // seconds.
    for (int i = 0; i < ticks; ++i)
        reading = tick(state);
    QCOMPARE(reading.minutes, minutes);
    QCOMPARE(reading.seconds, seconds);
    QCOMPARE(state.elapsedSeconds, ticks);
}

QTEST_GUILESS_MAIN(TestQuizFlow)
#include "test_quiz_flow.moc"

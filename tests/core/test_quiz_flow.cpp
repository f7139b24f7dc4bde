// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "grade_rows.h"
#include "qs.h"
#include "quiz_flow.h"
#include "quiz_states.h"
#include "random_seed.h"
#include "scripted_source.h"

#include <QTest>

#include <cmath>
#include <random>
#include <set>
#include <span>
#include <vector>

using namespace core;

namespace
{

// True when an order holds different ids of a bank of `bankSize`, none left empty.
bool differentIdsOfTheBank(std::span<const std::uint8_t> order, int bankSize = expressionCount)
{
    // The insertion reports false for an id already in the set, which catches repeats. A slot
    // still at 0 fails the range check.
    std::set<int> ids;
    for (int id : order)
        if (id < 1 || id > bankSize || !ids.insert(id).second)
            return false;
    return true;
}

bool differentIdsOfTheBank(const QuizState& state)
{
    return differentIdsOfTheBank(state.questionOrder);
}

} // namespace

// Tests the flow's decisions one at a time: drawing the order, Start, Next, Exit, the grade and
// the clock. Slots ending in _data fill a table, and Qt Test runs the slot of the same name once
// per row. The tests of Next and Exit compare the whole state afterwards, so a stray change to
// another field fails too.
class TestQuizFlow : public QObject
{
    Q_OBJECT
  private slots:
    void drawnOrderAsksDifferentExpressionsForAnySeed();
    void aBankLargerThanATestIsDrawnFromFairly_data();
    void aBankLargerThanATestIsDrawnFromFairly();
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

void TestQuizFlow::drawnOrderAsksDifferentExpressionsForAnySeed()
{
    // The seed is the failure message, so a bad order can be drawn again.
    for (std::uint64_t seed = 0; seed < 500; ++seed) {
        QuizState state;
        drawQuestionOrder(state, seededUniformSource(seed));
        QVERIFY2(differentIdsOfTheBank(state), qPrintable(QString::number(seed)));
    }
    QuizState first, again, other;
    drawQuestionOrder(first, seededUniformSource(42));
    drawQuestionOrder(again, seededUniformSource(42));
    drawQuestionOrder(other, seededUniformSource(43));
    QCOMPARE(first.questionOrder, again.questionOrder);
    QVERIFY(first.questionOrder != other.questionOrder);
}

// A test of fewer questions than the bank holds draws from all of it alike: no run asks an
// expression twice, and over many runs each expression is asked, and each left out, about as
// often as any other. The bank of the program and banks one and ten larger than a test.
void TestQuizFlow::aBankLargerThanATestIsDrawnFromFairly_data()
{
    QTest::addColumn<int>("bankSize");
    QTest::newRow("the bank") << expressionCount;
    // Here a run leaves out exactly one expression, so a bias in which one is skipped shows up
    // clearly.
    QTest::newRow("a bank of one more than a test") << questionCount + 1;
    QTest::newRow("a bank of ten more than a test") << questionCount + 10;
}

void TestQuizFlow::aBankLargerThanATestIsDrawnFromFairly()
{
    QFETCH(int, bankSize);
    const std::uint64_t seed = randomSeed();
    std::mt19937_64 engine(seed);
    // The engine is captured by reference, so copies of the source share one sequence and the runs
    // do not repeat each other.
    const UniformSource random = [&engine] {
        return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
    };
    constexpr int runs = 5000;
    // Ids start at 1, so the vectors have one more element than the bank and index 0 stays unused.
    std::vector<int> asked(std::size_t(bankSize) + 1), first(std::size_t(bankSize) + 1);
    for (int run = 0; run < runs; ++run) {
        QuestionOrder order{};
        drawDifferentIds(order, bankSize, random);
        QVERIFY2(differentIdsOfTheBank(order, bankSize), qPrintable(QString::number(run)));
        for (int id : order)
            ++asked[std::size_t(id)];
        // The first place is counted apart, because a drawing could ask all expressions equally
        // often and still favour some at the start.
        ++first[std::size_t(order[0])];
    }
    // Each expression is asked in a share questionCount / bankSize of the runs, and first in
    // 1 / bankSize of them; a fair drawing stays within 6 standard deviations of both.
    const auto withinReach = [](int count, double share) {
        // The count is binomial, with variance runs × share × (1 − share). For a bank of 30, an
        // expression is expected first in about 167 runs with a deviation of about 12.7, so 91 to
        // 242 pass. When the bank is no larger than a test the share is 1, the reach is 0 and the
        // count must equal the runs exactly.
        const double expected = runs * share;
        return std::abs(count - expected) <= 6 * std::sqrt(expected * (1 - share));
    };
    for (int id = 1; id <= bankSize; ++id) {
        const int times = asked[std::size_t(id)], firstTimes = first[std::size_t(id)];
        QVERIFY2(withinReach(times, double(questionCount) / bankSize),
                 qPrintable(QStringLiteral("expression %1 asked in %2 of %3 runs")
                                .arg(id)
                                .arg(times)
                                .arg(runs)));
        QVERIFY2(withinReach(firstTimes, 1.0 / bankSize),
                 qPrintable(QStringLiteral("expression %1 asked first in %2 of %3 runs")
                                .arg(id)
                                .arg(firstTimes)
                                .arg(runs)));
    }
}

void TestQuizFlow::drawingSkipsIdsAlreadyDrawn()
{
    // Before each new id the source repeats every id drawn so far; the drawing must pass over
    // them and keep the new one. The ids are drawn from the bank's last down; the first number
    // lies just below 1 and still draws the last id.
    std::vector<double> numbers;
    // With a bank of 30 the source gives 30, then 30 29, then 30 29 28, and so on: k repeats
    // before the new id of step k.
    for (int k = 0; k < questionCount; ++k) {
        const int id = expressionCount - k;
        for (int earlier = expressionCount; earlier > id; --earlier)
            numbers.push_back(drawing(earlier));
        // The largest double below 1 must still map to the last id and not to one past it.
        numbers.push_back(k == 0 ? std::nextafter(1.0, 0.0) : drawing(id));
    }
    QuizState state;
    drawQuestionOrder(state, scripted(numbers));
    // The ids are expected in the order they were first offered, so a repeat must neither take a
    // place nor shift the later ones.
    for (int k = 0; k < questionCount; ++k)
        QCOMPARE(int(state.questionOrder[std::size_t(k)]), expressionCount - k);
}

void TestQuizFlow::drawingAgainEnds()
{
    // A second drawing on a state whose order is drawn makes a new order, not an endless loop.
    QuizState state;
    // After this drawing the state is full of valid ids. If the second drawing took them for ids
    // already drawn, it would have too few left to choose from.
    drawQuestionOrder(state, seededUniformSource(1));
    drawQuestionOrder(state, seededUniformSource(2));
    QVERIFY(differentIdsOfTheBank(state));
    // The same seed on a fresh state gives the same order, so nothing of the first drawing leaks
    // into the second.
    QuizState other;
    drawQuestionOrder(other, seededUniformSource(2));
    QCOMPARE(state.questionOrder, other.questionOrder);
}

void TestQuizFlow::startBeginsThenDraws()
{
    QuizState state;
    const NextOutcome outcome = decideStart(state, seededUniformSource(5));
    // Start's outcome is that of the Next it presses, which finds the test begun.
    QCOMPARE(outcome, (NextOutcome{.verdictsAndEchoCleared = true, .advanced = true}));
    QVERIFY(state.started);
    QCOMPARE(state.questionNo, 1);
    QVERIFY(differentIdsOfTheBank(state));
    // Equal orders show that Start takes no number from the source before the drawing.
    QuizState drawnAlone;
    drawQuestionOrder(drawnAlone, seededUniformSource(5));
    QCOMPARE(state.questionOrder, drawnAlone.questionOrder);
}

void TestQuizFlow::uniformSourceStaysBelowOne()
{
    UniformSource random = seededUniformSource(7);
    // The bounds start at the wrong ends, so the first draw replaces both.
    double low = 1, high = 0, sum = 0;
    constexpr int draws = 100000;
    for (int i = 0; i < draws; ++i) {
        const double r = random();
        QVERIFY(r >= 0.0 && r < 1.0);
        low = std::min(low, r);
        high = std::max(high, r);
        sum += r;
    }
    // The chance that 100000 even draws all miss the lowest thousandth is about e^-100, so a
    // failure here points to the source.
    QVERIFY(low < 0.001 && high > 0.999);
    // The mean of that many even draws has a standard deviation of about 0.0009, which makes 0.01
    // a wide margin.
    QVERIFY(std::abs(sum / draws - 0.5) < 0.01);
}

void TestQuizFlow::next_data()
{
    QTest::addColumn<QuizState>("before");
    QTest::addColumn<int>("refusal"); // -1: none
    QTest::addColumn<bool>("verdictsAndEchoCleared");
    QTest::addColumn<bool>("reachedLast");
    QTest::addColumn<int>("questionNoAfter");

    const int none = -1, pressStart = int(Notice::PressStart), pressCheck = int(Notice::PressCheck);
    QTest::newRow("before Start") << QuizState{} << pressStart << false << false << 0;
    // Start sets the flag before it presses Next. Question number and graded count are both 0
    // then, which reads as graded, so Next moves on to question 1.
    QuizState insideStart;
    insideStart.started = true;
    QTest::newRow("inside Start") << insideStart << none << true << false << 1;
    // A refusal for an ungraded question still clears the verdicts and the echo, unlike the
    // refusal before Start.
    QTest::newRow("question 1 not graded")
        << underWayAt(1, false) << pressCheck << true << false << 1;
    QTest::newRow("question 1 graded") << underWayAt(1, true) << none << true << false << 2;
    constexpr int last = questionCount;
    // The last question is reported on the press that arrives there, not on later presses.
    QTest::newRow("the question before the last graded")
        << underWayAt(last - 1, true) << none << true << true << last;
    QTest::newRow("the last question not graded")
        << underWayAt(last, false) << pressCheck << true << false << last;
    // Past the end Next does nothing: no refusal, no clearing and no step, so the last verdict
    // stays.
    QTest::newRow("the last question graded")
        << underWayAt(last, true) << none << false << false << last;
}

void TestQuizFlow::next()
{
    QFETCH(QuizState, before);
    QFETCH(int, refusal);
    QFETCH(bool, verdictsAndEchoCleared);
    QFETCH(bool, reachedLast);
    QFETCH(int, questionNoAfter);

    QuizState state = before;
    const NextOutcome outcome = decideNext(state);
    // The optional notice is flattened to an int, with -1 for none, to fit the data column.
    QCOMPARE(outcome.refusal ? int(*outcome.refusal) : -1, refusal);
    QCOMPARE(outcome.verdictsAndEchoCleared, verdictsAndEchoCleared);
    QCOMPARE(outcome.advanced, questionNoAfter != before.questionNo);
    QCOMPARE(outcome.reachedLast, reachedLast);
    // Next moves nothing but the question number.
    QuizState expected = before;
    // The expected state is the old one with this single field replaced, so any other difference
    // fails the comparison.
    expected.questionNo = questionNoAfter;
    QCOMPARE(state, expected);
}

void TestQuizFlow::nextNeverPassesTheLastQuestion()
{
    QuizState state = underWayAt(1, true);
    for (int press = 0; press < 100; ++press) {
        (void)decideNext(state);
        // Without this the second press would be refused and the loop would prove nothing about
        // the upper bound.
        state.gradedCount = state.questionNo; // graded at once, every time
        QVERIFY(state.questionNo <= questionCount);
        QVERIFY(state.currentExpression() >= 1);
    }
    // The loop must also arrive at the last question, not merely stay below the bound.
    QCOMPARE(state.questionNo, questionCount);
}

void TestQuizFlow::exit_data()
{
    QTest::addColumn<QuizState>("before");
    QTest::addColumn<int>("refusal"); // -1: none
    QTest::addColumn<bool>("endsProgram");
    QTest::addColumn<int>("exitPressesAfter");

    const int none = -1, pressCheck = int(Notice::PressCheck);
    QTest::newRow("before Start ends at once") << QuizState{} << none << true << 0;
    // A refused press is not counted, so the number of presses stays 0.
    QTest::newRow("question 1 not graded") << underWayAt(1, false) << pressCheck << false << 0;
    // After a single question no grade is shown and Exit ends the program at once; from question 2
    // on, the first press shows the grade and the second ends.
    QTest::newRow("question 1 graded ends") << underWayAt(1, true) << none << true << 0;
    QTest::newRow("question 2 not graded") << underWayAt(2, false) << pressCheck << false << 0;
    QTest::newRow("question 2 graded shows grade") << underWayAt(2, true) << none << false << 1;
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
    // A caption comes with just one outcome: neither refused nor ending.
    QCOMPARE(outcome.gradeCaption.empty(), refusal != -1 || endsProgram);
    // Exit moves nothing but the count of its presses.
    QuizState expected = before;
    expected.exitPresses = exitPressesAfter;
    QCOMPARE(state, expected);
}

void TestQuizFlow::grade_data()
{
    // The shared helper must supply the columns that grade fetches: questions, errors and caption.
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
    // Minutes run on past 59, as the reading has no hours: 3600 ticks give 60 and 0.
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
    // The clock is driven tick by tick from a fresh state, so the last reading also depends on the
    // steps before it: 65 ticks pass 1:00 and end at 1:05.
    for (int i = 0; i < ticks; ++i)
        reading = tick(state);
    QCOMPARE(reading.minutes, minutes);
    QCOMPARE(reading.seconds, seconds);
    QCOMPARE(state.elapsedSeconds, ticks);
}

QTEST_GUILESS_MAIN(TestQuizFlow)
#include "test_quiz_flow.moc"

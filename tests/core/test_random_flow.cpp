// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Random sequences of operations played on the core against a small model of the test, written
// here from the flow's state table. Set TRUTH_TABLES_SEED to replay a run.
#include "adversarial_texts.h"
#include "argument_columns.h"
#include "checks.h"
#include "formula_reader.h"
#include "qs.h"
#include "quiz_flow.h"
#include "random_seed.h"
#include "stage.h"
#include "stage_names.h"

#include <QTest>

#include <algorithm>
#include <random>
#include <set>

using namespace core;

// How QCOMPARE shows an outcome that differs from the model's.
namespace core
{

// Plays weighted random operations on the core and on a model of the flow, and compares the
// outcomes and states after each. Run holds both sides together with the typed cells; play moves
// them by one operation and checkInvariants then compares what they hold. The expected marks come
// from the tests' formula reader and not from the core's key, so an error in the key shows as a
// difference. The toString overloads live in namespace core, where QCOMPARE finds them through the
// argument's type.
QString refusalText(const Refusal& refusal)
{
    return refusal ? QStringLiteral("refused \"%1\"").arg(qs(noticeText(*refusal)))
                   : QStringLiteral("not refused");
}

// The text is allocated by QTest::toString and released by the caller, as Qt Test asks of a
// toString overload.
char* toString(const NextOutcome& o)
{
    return QTest::toString(QStringLiteral("%1, verdicts cleared %2, advanced %3, last %4")
                               .arg(refusalText(o.refusal))
                               .arg(o.verdictsAndEchoCleared)
                               .arg(o.advanced)
                               .arg(o.reachedLast));
}

char* toString(const CheckOutcome& o)
{
    // The echoed answer is cut to 80 characters, since a cell may hold a megabyte of text.
    return QTest::toString(QStringLiteral("%1, graded %2, \"%3\", %4 errors, \"%5\"")
                               .arg(refusalText(o.refusal))
                               .arg(o.graded)
                               .arg(qs(o.verdict))
                               .arg(o.errorCount)
                               .arg(QString::fromStdString(answerEcho(o.answer)).left(80)));
}

char* toString(const DraftOutcome& o)
{
    return QTest::toString(QStringLiteral("%1, \"%2\"").arg(refusalText(o.refusal), qs(o.verdict)));
}

char* toString(const ExitOutcome& o)
{
    return QTest::toString(QStringLiteral("%1, ends %2, \"%3\"")
                               .arg(refusalText(o.refusal))
                               .arg(o.endsProgram)
                               .arg(qs(o.gradeCaption)));
}

char* toString(const ClockReading& o)
{
    return QTest::toString(QStringLiteral("%1 : %2").arg(o.minutes).arg(o.seconds));
}

} // namespace core

namespace
{

// What each expression asks for, worked out by the tests' own formula reader.
struct Expected {
    // Follows from the letter C in the formula, not from the bank's own count.
    int arguments;
    std::array<std::string, 4> graded; // A, B, C, R: eight marks, '_' for empty
    std::vector<std::string> draft;    // D1 to Dn: values of the compared rows
};

std::vector<Expected> expectations()
{
    // Indexed by expression id. Entry 0 stays blank and serves while no question has been asked.
    std::vector<Expected> all(expressionCount + 1);
    for (const Expression& e : questionBank()) {
        Expected& x = all[std::size_t(e.id)];
        const auto operations = formula_reader::operationsOf(qs(e.formula));
        x.arguments = qs(e.formula).contains('C') ? 3 : 2;
        // With two arguments the result has four marks, and the padding says that rows 5 to 8 must
        // stay empty.
        const std::string pad = x.arguments == 3 ? "" : "____";
        const auto [a, b, c] = argumentColumns(x.arguments);
        // The last operation is the whole expression, so its values form column R.
        x.graded = {a, b, c, operations.last().values.toStdString() + pad};
        for (const auto& op : operations)
            x.draft.push_back(op.values.toStdString());
    }
    return all;
}

// The marks of a graded column.
const std::string& marksOf(const Expected& x, TableColumn column)
{
    // The column must be one of gradedColumns, whose order matches A, B, C, R in graded; draft
    // columns are kept apart.
    const auto at = std::ranges::find(gradedColumns, column) - gradedColumns.begin();
    return x.graded[std::size_t(at)];
}

// Rows count from 0 here. In "1010____" row 2 gives "1" and row 5 gives an empty text.
std::string cellOf(const std::string& marks, int row)
{
    return marks[std::size_t(row)] == '_' ? std::string() : std::string(1, marks[std::size_t(row)]);
}

// Any text at all, even a lone blank, makes the answer count as given.
bool noAnswer(const AnswerCells& answer)
{
    bool empty = true;
    for (TableColumn c : gradedColumns)
        for (const std::string& t : answer[c])
            empty = empty && t.empty();
    return empty;
}

// All 32 cells must match exactly, including those that must be empty.
bool rightAnswer(const AnswerCells& answer, const Expected& x)
{
    bool right = true;
    for (TableColumn c : gradedColumns)
        for (int row = 0; row < 8; ++row)
            right = right && answer[c][std::size_t(row)] == cellOf(marksOf(x, c), row);
    return right;
}

bool rightDraft(const DraftCells& draft, const Expected& x)
{
    bool right = true;
    for (std::size_t n = 0; n < x.draft.size(); ++n) {
        // Rows 5 to 8 are left out for two arguments, apart from D1 row 5 below. Columns past the
        // last operation are not looked at.
        const int rows = x.arguments == 3 ? 8 : 4;
        for (int row = 0; row < rows; ++row)
            right = right && draft[n][std::size_t(row)] == cellOf(x.draft[n], row);
    }
    if (x.arguments == 2)
        right = right && draft[0][4].empty(); // row 5 of D1 must stay empty
    return right;
}

// The grade table in whole numbers: 100 × right ≥ 83 × asked, and so on.
std::string_view gradeFor(int asked, int errors)
{
    // Whole numbers keep the borders exact. With 6 questions, 1 error gives 500 ≥ 498 and grade 5,
    // 2 errors give 400 ≥ 396 and grade 4, and 3 errors give 300 ≥ 300 and grade 3.
    const int right = asked - errors;
    if (100 * right >= 83 * asked)
        return "Ваша оценка: 5";
    if (100 * right >= 66 * asked)
        return "Ваша оценка: 4";
    if (100 * right >= 50 * asked)
        return "Ваша оценка: 3";
    return "Ваша оценка: 2";
}

// The model: the flow's states, numbers and rules, kept apart from the core. Each operation
// moves the model on and says what the core must answer to it.
struct Model {
    bool started = false;
    int question = 0;
    // Tells whether the question asked now has been graded; it falls back to false on each step to
    // a new question.
    bool graded = false;
    int errors = 0;
    // Set by the first Exit that shows a grade; the next Exit then ends the program.
    bool gradeShown = false;
    bool ended = false;
    int seconds = 0;
    int current = 0; // the expression asked now, read off the core's drawn order

    // Start presses Next, which takes the test to question 1.
    NextOutcome start()
    {
        started = true;
        question = 1;
        graded = false;
        return {.verdictsAndEchoCleared = true, .advanced = true};
    }

    NextOutcome next()
    {
        if (!started)
            return {.refusal = Notice::PressStart};
        // The end of the test gives a blank outcome: nothing is refused, cleared or advanced.
        if (question == questionCount && graded)
            return {};
        if (!graded)
            return {.refusal = Notice::PressCheck, .verdictsAndEchoCleared = true};
        ++question;
        graded = false;
        return {.verdictsAndEchoCleared = true,
                .advanced = true,
                .reachedLast = question == questionCount};
    }

    CheckOutcome check(const AnswerCells& answer, const Expected& x)
    {
        if (!started)
            return {.refusal = Notice::PressStart};
        // Asked before the graded flag, so an empty table is refused even on a question that has
        // been graded already.
        if (noAnswer(answer))
            return {.refusal = Notice::EnterAnswer};
        // A second Check changes nothing, so a question adds at most one error.
        if (graded)
            return {};
        const bool right = rightAnswer(answer, x);
        graded = true;
        errors += right ? 0 : 1;
        return {.graded = true,
                .verdict = right ? "Правильно" : "Ошибка",
                .errorCount = errors,
                .answer = answer.r};
    }

    [[nodiscard]] DraftOutcome checkDraft(const DraftCells& draft, const Expected& x) const
    {
        // Checking a draft leaves no mark on the model; it can be repeated and does not count as
        // grading.
        if (!started)
            return {.refusal = Notice::PressStart};
        return {.verdict = rightDraft(draft, x) ? "Верно" : "Ошибка"};
    }

    ExitOutcome exit()
    {
        // Refused first, so by the time a grade is worked out all questions asked so far have been
        // graded.
        if (started && !graded)
            return {.refusal = Notice::PressCheck};
        // Question 0 or 1 ends without a grade. From question 2 on the first press shows it and
        // the second ends.
        if (question < 2 || gradeShown) {
            ended = true;
            return {.endsProgram = true};
        }
        gradeShown = true;
        return {.gradeCaption = gradeFor(question, errors)};
    }

    ClockReading tick()
    {
        ++seconds;
        return {seconds / 60, seconds % 60};
    }

    [[nodiscard]] Stage stage() const
    {
        if (!started)
            return Stage::NotStarted;
        // Comes before the last line because a grade shown after the last question would fit
        // LastChecked too.
        if (gradeShown)
            return Stage::GradeShown;
        return question == questionCount && graded ? Stage::LastChecked : Stage::Asking;
    }
};

// One program from launch to its end. The set of asked ids lives as long as the run, so a repeat
// is noticed however far apart the two questions are.
struct Run {
    QuizState state;
    Model model;
    AnswerCells answer;
    DraftCells draft;
    std::set<int> asked;

    // Done on Start and on a step to a new question, so texts typed for one question do not carry
    // over to the next.
    void emptyTable()
    {
        answer = AnswerCells{};
        draft = DraftCells{};
    }
};

// The last three only fill cells; the others call the core.
enum class Op { Start, Next, Check, CheckDraft, Exit, Tick, Type, TypeRightAnswer, TypeRightDraft };

} // namespace

class TestRandomFlow : public QObject
{
    Q_OBJECT
  private slots:
    void randomOperationsFollowTheModel();

  private:
    void play(Op op, Run& run);
    void type(Run& run);
    void typeRight(Op op, Run& run);
    void checkInvariants(const Run& run);
    std::string randomText(const Run& run, TableColumn column, int row);

    // One engine feeds the choice of operations, the texts and the seeds given to Start, so a
    // single seed fixes the whole sequence.
    std::mt19937_64 random;
    std::vector<Expected> expected = expectations();
    long long largestText = 0;
    // These counters show at the end that the rare paths were really walked.
    int endedRuns = 0, gradesShown = 0, rightAnswers = 0, rightDrafts = 0, lastQuestions = 0;
};

std::string TestRandomFlow::randomText(const Run& run, TableColumn column, int row)
{
    // Before the first question there is no current expression, so expression 1 lends its marks.
    const Expected& x = expected[std::size_t(std::max(run.model.current, 1))];
    switch (random() % 8) {
    case 0:
        return "";
    case 1:
        return random() % 2 ? "1" : "0";
    case 2: {
        const auto& texts = adversarialTexts();
        return texts[random() % texts.size()];
    }
    case 3:
        // One Type in about 4000 gets the huge text, some eleven in a whole test, which keeps the
        // test quick.
        if (random() % 500 == 0)
            return megabyteText();
        return "0";
    default: // mostly what the key expects, so that right answers do occur
        // marksOf knows graded columns alone, so a draft cell gets a plain "1" instead.
        if (!isDraft(column))
            return cellOf(marksOf(x, column), row);
        return "1";
    }
}

// Each press and each tick is held against what the model expects of it. Start's button is gone
// once pressed; the grade hides Next and both checks, and stops the clock.
void TestRandomFlow::play(Op op, Run& run)
{
    Model& m = run.model;
    QuizState& s = run.state;
    // Taken before the operation: checks are judged by the question asked now, while Start and
    // Next change it at the end of this method.
    const Expected& x = expected[std::size_t(m.current)];
    const bool goneWithTheGrade =
        op == Op::Next || op == Op::Check || op == Op::CheckDraft || op == Op::Tick;
    // These operations are skipped on both sides, so core and model stay in step.
    if ((op == Op::Start && m.started) || (goneWithTheGrade && m.gradeShown))
        return;
    switch (op) {
    case Op::Start:
        QCOMPARE(decideStart(s, seededUniformSource(random())), m.start());
        run.emptyTable();
        break;
    case Op::Next: {
        // The model's outcome is kept because it also decides whether the table is emptied.
        const NextOutcome next = m.next();
        QCOMPARE(decideNext(s), next);
        // A refused Next leaves the typed texts in place.
        if (next.advanced)
            run.emptyTable();
        lastQuestions += next.reachedLast ? 1 : 0;
        break;
    }
    case Op::Check: {
        const CheckOutcome check = m.check(run.answer, x);
        QCOMPARE(decideCheck(s, run.answer), check);
        // The model's verdict can be counted, as the line above has shown the core's to be equal.
        rightAnswers += check.verdict == "Правильно" ? 1 : 0;
        break;
    }
    case Op::CheckDraft: {
        const DraftOutcome draft = m.checkDraft(run.draft, x);
        QCOMPARE(decideCheckDraft(s, run.draft), draft);
        rightDrafts += draft.verdict == "Верно" ? 1 : 0;
        break;
    }
    case Op::Exit: {
        const ExitOutcome exit = m.exit();
        QCOMPARE(decideExit(s), exit);
        gradesShown += exit.gradeCaption.empty() ? 0 : 1;
        break;
    }
    case Op::Tick:
        QCOMPARE(tick(s), m.tick());
        break;
    case Op::Type:
        type(run);
        break;
    case Op::TypeRightAnswer:
    case Op::TypeRightDraft:
        typeRight(op, run);
        break;
    }
    if (m.started) {
        // The model does not predict the drawn order; it reads the expression from the core and
        // checks that it is new to this run.
        const int current = s.currentExpression();
        if (current != m.current) {
            QVERIFY2(run.asked.insert(current).second, "an expression asked twice");
            m.current = current;
        }
    }
}

// Any text into any cell: A, B, C, R, D1 to D5.
void TestRandomFlow::type(Run& run)
{
    const auto column = TableColumn(random() % tableColumnCount);
    const int row = int(random() % 8);
    std::string text = randomText(run, column, row);
    // The length is taken first, as the text is moved into its cell below.
    largestText = std::max<long long>(largestText, qsizetype(text.size()));
    // Draft numbers start at 1 and the array at 0.
    if (isDraft(column))
        run.draft[std::size_t(draftNumber(column) - 1)][std::size_t(row)] = std::move(text);
    else
        run.answer[column][std::size_t(row)] = std::move(text);
}

// The right answer, or the right draft, to the question asked now.
void TestRandomFlow::typeRight(Op op, Run& run)
{
    // Before Start there is no question to answer.
    if (run.model.current == 0)
        return;
    const Expected& x = expected[std::size_t(run.model.current)];
    // All eight rows of the four columns are written, so stray texts in cells that must be empty
    // go too.
    if (op == Op::TypeRightAnswer) {
        for (TableColumn c : gradedColumns)
            for (int row = 0; row < 8; ++row)
                run.answer[c][std::size_t(row)] = cellOf(marksOf(x, c), row);
        return;
    }
    // Emptied first, because the loop fills only the compared rows; with two arguments an old text
    // in D1 row 5 would spoil the draft.
    run.draft = DraftCells{};
    for (std::size_t n = 0; n < x.draft.size(); ++n)
        for (int row = 0; row < int(x.draft[n].size()); ++row)
            run.draft[n][std::size_t(row)] = cellOf(x.draft[n], row);
}

void TestRandomFlow::checkInvariants(const Run& run)
{
    const QuizState& s = run.state;
    QVERIFY(s.questionNo >= 0 && s.questionNo <= questionCount);
    // Grading lags the question number by at most one: a question must be graded before the next
    // is asked.
    QVERIFY(s.gradedCount == s.questionNo || s.gradedCount == s.questionNo - 1);
    QVERIFY(s.errorCount >= 0 && s.errorCount <= s.gradedCount);
    QCOMPARE(s.questionNo, run.model.question);
    QCOMPARE(s.errorCount, run.model.errors);
    // Before Start both counts are 0 and so equal, although the model's flag is false.
    QCOMPARE(s.gradedCount == s.questionNo, run.model.graded || !run.model.started);
    QCOMPARE(stageOf(s), run.model.stage());
    if (s.started) {
        // Different expressions of the bank, one for each question.
        std::set<int> ids(s.questionOrder.begin(), s.questionOrder.end());
        // A set drops repeats, so a full size means that all ids differ. It also makes sure the
        // set is not empty before its ends are read below.
        QCOMPARE(int(ids.size()), questionCount);
        // The set is sorted, so checking its first and last id covers the rest.
        QVERIFY(*ids.begin() >= 1 && *ids.rbegin() <= expressionCount);
    }
}

void TestRandomFlow::randomOperationsFollowTheModel()
{
    random.seed(randomSeed());

    // Weights: Check and Next often enough to walk whole tests, typing most of all.
    const std::vector<std::pair<Op, int>> weights{
        {Op::Start, 2},         {Op::Next, 12}, {Op::Check, 12}, {Op::CheckDraft, 4},
        {Op::Exit, 1},          {Op::Tick, 6},  {Op::Type, 40},  {Op::TypeRightAnswer, 8},
        {Op::TypeRightDraft, 3}};
    std::vector<int> w;
    for (const auto& [op, weight] : weights)
        w.push_back(weight);
    // Gives an index into weights with a chance of weight over total: Check has 12 of 88, about
    // one operation in seven.
    std::discrete_distribution<std::size_t> pick(w.begin(), w.end());

    constexpr int operations = 100000;
    auto run = std::make_unique<Run>();
    for (int i = 0; i < operations; ++i) {
        play(weights[pick(random)].first, *run);
        checkInvariants(*run);
        // A failed QCOMPARE returns only from the method it stands in, so the loop has to ask for
        // itself. The operation's number together with the seed finds the spot again.
        if (QTest::currentTestFailed()) {
            qInfo("failed at operation %d", i);
            return;
        }
        // An ended program takes no more operations; a new Run resets core, model, cells and asked
        // ids together.
        if (run->model.ended) {
            ++endedRuns;
            run = std::make_unique<Run>();
        }
    }
    qInfo("%d operations, %d programs ended, %d reached the last question, %d grades shown, "
          "%d right answers, %d right drafts, largest cell text %lld bytes",
          operations, endedRuns, lastQuestions, gradesShown, rightAnswers, rightDrafts,
          largestText);
    // Without these a run that stayed in the early stages would pass and prove little.
    QVERIFY(endedRuns > 0 && lastQuestions > 0 && gradesShown > 0);
    QVERIFY(rightAnswers > 0 && rightDrafts > 0);
}

QTEST_GUILESS_MAIN(TestRandomFlow)
#include "test_random_flow.moc"

// Random sequences of operations played on the core against a small model of the test, written
// here from the flow's state table. Set TRUTH_TABLES_SEED to replay a run.
#include "adversarial_texts.h"
#include "checks.h"
#include "formula_reader.h"
#include "test_flow.h"

#include <QTest>

#include <random>
#include <set>

using namespace core;

namespace
{

// What each expression asks for, worked out by the tests' own formula reader.
struct Expected {
    int arguments;
    std::array<std::string, 4> graded; // A, B, C, R: eight marks, '_' for empty
    std::vector<std::string> draft;    // D1 to Dn: values of the compared rows
};

std::vector<Expected> expectations()
{
    std::vector<Expected> all(expressionCount + 1);
    for (const Expression& e : questionBank()) {
        Expected& x = all[std::size_t(e.id)];
        const auto operations = formula_reader::operationsOf(QString::fromUtf8(e.formula));
        x.arguments = QString::fromUtf8(e.formula).contains('C') ? 3 : 2;
        const std::string pad = x.arguments == 3 ? "" : "____";
        x.graded = x.arguments == 3
                       ? std::array<std::string, 4>{"00001111", "00110011", "01010101", ""}
                       : std::array<std::string, 4>{"0011____", "0101____", "________", ""};
        x.graded[3] = operations.last().values.toStdString() + pad;
        for (const auto& op : operations)
            x.draft.push_back(op.values.toStdString());
    }
    return all;
}

std::string cellOf(const std::string& marks, int row)
{
    return marks[std::size_t(row)] == '_' ? std::string() : std::string(1, marks[std::size_t(row)]);
}

// The model: the flow's states, numbers and rules, kept apart from the core.
struct Model {
    bool started = false;
    int question = 0;
    bool graded = false;
    int errors = 0;
    bool gradeShown = false;
    bool ended = false;
    int seconds = 0;
    int current = 0; // the expression asked now, read off the core's drawn order
};

struct Run {
    TestState state;
    Model model;
    AnswerCells answer;
    DraftCells draft;
    std::set<int> asked;
};

enum class Op { Start, Next, Check, CheckDraft, Exit, Tick, Type, TypeRightAnswer, TypeRightDraft };

} // namespace

class TestRandomFlow : public QObject
{
    Q_OBJECT
  private slots:
    void randomOperationsFollowTheModel();

  private:
    void play(Op op, Run& run);
    void checkInvariants(const Run& run);
    std::string randomText(const Run& run, int column, int row);

    std::mt19937_64 random;
    std::vector<Expected> expected = expectations();
    long long largestText = 0;
    int endedRuns = 0, gradesShown = 0, rightAnswers = 0, rightDrafts = 0, lastQuestions = 0;
};

std::string TestRandomFlow::randomText(const Run& run, int column, int row)
{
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
        if (random() % 500 == 0)
            return megabyteText();
        return "0";
    default: // mostly what the key expects, so that right answers do occur
        if (column < 4)
            return cellOf(x.graded[std::size_t(column)], row);
        return "1";
    }
}

void TestRandomFlow::play(Op op, Run& run)
{
    Model& m = run.model;
    TestState& s = run.state;
    const auto clearTable = [&run] {
        run.answer = AnswerCells{};
        run.draft = DraftCells{};
    };
    switch (op) {
    case Op::Start: {
        if (m.started)
            return; // its button is gone for good
        beginTest(s);
        const NextOutcome nested = decideNext(s);
        QVERIFY(!nested.notice && nested.advanced && nested.verdictsCleared);
        drawQuestionOrder(s, seededUniformSource(random()));
        clearTable();
        m.started = true;
        m.question = 1;
        m.graded = false;
        break;
    }
    case Op::Next: {
        if (m.gradeShown)
            return; // hidden with the grade
        const NextOutcome outcome = decideNext(s);
        if (!m.started) {
            QCOMPARE(outcome.notice, std::optional<Notice>(Notice::PressStart));
            QVERIFY(!outcome.verdictsCleared);
        } else if (m.question == 30 && m.graded) {
            QVERIFY(!outcome.notice && !outcome.advanced && !outcome.verdictsCleared);
        } else if (!m.graded) {
            QCOMPARE(outcome.notice, std::optional<Notice>(Notice::PressCheck));
            QVERIFY(outcome.verdictsCleared && !outcome.advanced);
        } else {
            QVERIFY(!outcome.notice && outcome.advanced && outcome.verdictsCleared);
            ++m.question;
            m.graded = false;
            QCOMPARE(outcome.reachedLast, m.question == 30);
            lastQuestions += outcome.reachedLast ? 1 : 0;
            clearTable();
        }
        break;
    }
    case Op::Check: {
        if (m.gradeShown)
            return;
        const CheckOutcome outcome = decideCheck(s, run.answer);
        bool empty = true;
        for (GradedColumn c : gradedColumns)
            for (const std::string& t : run.answer[c])
                empty = empty && t.empty();
        if (!m.started) {
            QCOMPARE(outcome.kind, CheckOutcome::Kind::Refused);
            QCOMPARE(outcome.notice, Notice::PressStart);
        } else if (empty) {
            QCOMPARE(outcome.kind, CheckOutcome::Kind::Refused);
            QCOMPARE(outcome.notice, Notice::EnterAnswer);
        } else if (m.graded) {
            QCOMPARE(outcome.kind, CheckOutcome::Kind::AlreadyGraded);
        } else {
            const Expected& x = expected[std::size_t(m.current)];
            bool right = true;
            std::string echo = "Был дан ответ: ";
            for (GradedColumn c : gradedColumns)
                for (int row = 0; row < 8; ++row)
                    right = right && run.answer[c][std::size_t(row)] ==
                                         cellOf(x.graded[std::size_t(c)], row);
            for (const std::string& t : run.answer.r)
                echo += t;
            m.graded = true;
            m.errors += right ? 0 : 1;
            rightAnswers += right ? 1 : 0;
            QCOMPARE(outcome.kind, CheckOutcome::Kind::Graded);
            QCOMPARE(QString::fromUtf8(outcome.verdict),
                     right ? QStringLiteral("Правильно") : QStringLiteral("Ошибка"));
            QCOMPARE(outcome.errorCount, m.errors);
            QVERIFY(outcome.echo == echo);
        }
        break;
    }
    case Op::CheckDraft: {
        if (m.gradeShown)
            return;
        const DraftOutcome outcome = decideCheckDraft(s, run.draft);
        if (!m.started) {
            QCOMPARE(outcome.notice, std::optional<Notice>(Notice::PressStart));
            break;
        }
        const Expected& x = expected[std::size_t(m.current)];
        bool right = true;
        for (std::size_t n = 0; n < x.draft.size(); ++n) {
            const int rows = x.arguments == 3 ? 8 : 4;
            for (int row = 0; row < rows; ++row)
                right = right && run.draft[n][std::size_t(row)] == cellOf(x.draft[n], row);
        }
        if (x.arguments == 2)
            right = right && run.draft[0][4].empty(); // row 5 of D1 must stay empty
        rightDrafts += right ? 1 : 0;
        QVERIFY(!outcome.notice);
        QCOMPARE(QString::fromUtf8(outcome.verdict),
                 right ? QStringLiteral("Верно") : QStringLiteral("Ошибка"));
        break;
    }
    case Op::Exit: {
        const ExitOutcome outcome = decideExit(s);
        if (m.started && !m.graded) {
            QCOMPARE(outcome.kind, ExitOutcome::Kind::Refused);
        } else if (m.question < 2 || m.gradeShown) {
            QCOMPARE(outcome.kind, ExitOutcome::Kind::EndProgram);
            m.ended = true;
        } else {
            QCOMPARE(outcome.kind, ExitOutcome::Kind::ShowGrade);
            // The grade table in whole numbers: 100 × right ≥ 83 × asked, and so on.
            const int right = m.question - m.errors;
            const int grade = 100 * right >= 83 * m.question   ? 5
                              : 100 * right >= 66 * m.question ? 4
                              : 100 * right >= 50 * m.question ? 3
                                                               : 2;
            QCOMPARE(QString::fromUtf8(outcome.gradeCaption),
                     QStringLiteral("Ваша оценка: %1").arg(grade));
            m.gradeShown = true;
            ++gradesShown;
        }
        break;
    }
    case Op::Tick: {
        if (m.gradeShown)
            return; // the clock has stopped
        const ClockReading reading = tick(s);
        ++m.seconds;
        QCOMPARE(reading.minutes * 60 + reading.seconds, m.seconds);
        QVERIFY(reading.seconds >= 0 && reading.seconds < 60);
        break;
    }
    case Op::Type: {
        const int column = int(random() % 9); // A, B, C, R, D1 to D5
        const int row = int(random() % 8);
        std::string text = randomText(run, column, row);
        largestText = std::max<long long>(largestText, qsizetype(text.size()));
        if (column < 4) {
            run.answer[GradedColumn(column)][std::size_t(row)] = std::move(text);
        } else {
            run.draft[std::size_t(column - 4)][std::size_t(row)] = std::move(text);
        }
        break;
    }
    case Op::TypeRightAnswer: {
        if (m.current == 0)
            return;
        const Expected& x = expected[std::size_t(m.current)];
        for (GradedColumn c : gradedColumns)
            for (int row = 0; row < 8; ++row)
                run.answer[c][std::size_t(row)] = cellOf(x.graded[std::size_t(c)], row);
        break;
    }
    case Op::TypeRightDraft: {
        if (m.current == 0)
            return;
        const Expected& x = expected[std::size_t(m.current)];
        run.draft = DraftCells{};
        for (std::size_t n = 0; n < x.draft.size(); ++n)
            for (int row = 0; row < int(x.draft[n].size()); ++row)
                run.draft[n][std::size_t(row)] = cellOf(x.draft[n], row);
        break;
    }
    }
    if (m.started) {
        const int current = s.currentExpression();
        if (current != m.current) {
            QVERIFY2(run.asked.insert(current).second, "an expression asked twice");
            m.current = current;
        }
    }
}

void TestRandomFlow::checkInvariants(const Run& run)
{
    const TestState& s = run.state;
    QVERIFY(s.questionNo >= 0 && s.questionNo <= 30);
    QVERIFY(s.gradedCount == s.questionNo || s.gradedCount == s.questionNo - 1);
    QVERIFY(s.errorCount >= 0 && s.errorCount <= s.gradedCount);
    QCOMPARE(s.questionNo, run.model.question);
    QCOMPARE(s.errorCount, run.model.errors);
    QCOMPARE(s.gradedCount == s.questionNo, run.model.graded || !run.model.started);
    if (s.underWay()) {
        std::set<int> ids(s.questionOrder.begin(), s.questionOrder.end());
        QCOMPARE(int(ids.size()), 30);
        QVERIFY(*ids.begin() == 1 && *ids.rbegin() == 30);
    }
}

void TestRandomFlow::randomOperationsFollowTheModel()
{
    const QByteArray given = qgetenv("TRUTH_TABLES_SEED");
    const std::uint64_t seed = given.isEmpty() ? std::random_device{}() : given.toULongLong();
    qInfo("seed %llu (set TRUTH_TABLES_SEED to replay)", static_cast<unsigned long long>(seed));
    random.seed(seed);

    // Weights: Check and Next often enough to walk whole tests, typing most of all.
    const std::vector<std::pair<Op, int>> weights{
        {Op::Start, 2},         {Op::Next, 12}, {Op::Check, 12}, {Op::CheckDraft, 4},
        {Op::Exit, 1},          {Op::Tick, 6},  {Op::Type, 40},  {Op::TypeRightAnswer, 8},
        {Op::TypeRightDraft, 3}};
    std::vector<int> w;
    for (const auto& [op, weight] : weights)
        w.push_back(weight);
    std::discrete_distribution<std::size_t> pick(w.begin(), w.end());

    constexpr int operations = 100000;
    auto run = std::make_unique<Run>();
    for (int i = 0; i < operations; ++i) {
        play(weights[pick(random)].first, *run);
        checkInvariants(*run);
        if (QTest::currentTestFailed()) {
            qInfo("failed at operation %d", i);
            return;
        }
        if (run->model.ended) {
            ++endedRuns;
            run = std::make_unique<Run>();
        }
    }
    qInfo("%d operations, %d programs ended, %d reached question 30, %d grades shown, "
          "%d right answers, %d right drafts, largest cell text %lld bytes",
          operations, endedRuns, lastQuestions, gradesShown, rightAnswers, rightDrafts,
          largestText);
    QVERIFY(endedRuns > 0 && lastQuestions > 0 && gradesShown > 0);
    QVERIFY(rightAnswers > 0 && rightDrafts > 0);
}

QTEST_GUILESS_MAIN(TestRandomFlow)
#include "test_random_flow.moc"

#include "cells_from.h"
#include "checks.h"

#include <QTest>

using namespace core;
Q_DECLARE_METATYPE(core::AnswerCells)
Q_DECLARE_METATYPE(core::CheckOutcome::Kind)

namespace
{

const std::string A3 = "00001111", B3 = "00110011", C3 = "01010101";
const std::string A2 = "0011____", B2 = "0101____", C2 = "________";

// Question `questionNo` of a test under way, asking expression `id`.
TestState asking(ExpressionId id, int questionNo = 3, bool graded = false, int errorCount = 1)
{
    TestState state;
    state.startMarker = TestState::startedMarker;
    for (int k = 0; k < expressionCount; ++k)
        state.questionOrder[std::size_t(k)] = std::uint8_t(k + 1);
    std::swap(state.questionOrder[std::size_t(questionNo - 1)],
              state.questionOrder[std::size_t(id - 1)]);
    state.questionNo = questionNo;
    state.gradedCount = graded ? questionNo : questionNo - 1;
    state.errorCount = errorCount;
    return state;
}

} // namespace

class TestChecks : public QObject
{
    Q_OBJECT
  private slots:
    void gradedAnswers_data();
    void gradedAnswers();
    void refusedOrAlreadyGraded_data();
    void refusedOrAlreadyGraded();
};

void TestChecks::gradedAnswers_data()
{
    QTest::addColumn<TestState>("before");
    QTest::addColumn<AnswerCells>("cells");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<int>("errorCount");
    QTest::addColumn<QString>("echo");

    QTest::newRow("17 right, no earlier error")
        << asking(17, 1, false, 0) << answer(A3, B3, C3, "00101010") << "Правильно" << 0
        << "Был дан ответ: 00101010";
    QTest::newRow("1 right echoes four digits")
        << asking(1) << answer(A2, B2, C2, "0010____") << "Правильно" << 1 << "Был дан ответ: 0010";
    QTest::newRow("three wrong cells count one error")
        << asking(17) << answer("10001111", B3, C3, "00101011") << "Ошибка" << 2
        << "Был дан ответ: 00101011";
    QTest::newRow("gaps in R join up")
        << asking(5) << answer(A2, B2, C2, "1_01____") << "Ошибка" << 2 << "Был дан ответ: 101";
    QTest::newRow("a lone blank is an answer")
        << asking(5) << answer("_", "_", " ", "_") << "Ошибка" << 2 << "Был дан ответ: ";
    AnswerCells trailing = answer(A3, B3, C3, "00101010");
    trailing.r[7] = "0 ";
    QTest::newRow("trailing blank echoed as written")
        << asking(17) << trailing << "Ошибка" << 2 << "Был дан ответ: 00101010 ";
    const std::string megabyte(1 << 20, '1');
    AnswerCells huge = answer(A2, B2, C2, "0010____");
    huge.r[4] = megabyte;
    QTest::newRow("a megabyte in R5") << asking(1) << huge << "Ошибка" << 2
                                      << "Был дан ответ: 0010" + QString::fromUtf8(megabyte);
    AnswerCells rtl = answer(A2, B2, C2, "0010____");
    rtl.r[0] = "\u202e0";
    QTest::newRow("right-to-left mark")
        << asking(1) << rtl << "Ошибка" << 2 << "Был дан ответ: \u202e0010";
}

void TestChecks::gradedAnswers()
{
    QFETCH(TestState, before);
    QFETCH(AnswerCells, cells);
    QFETCH(QString, verdict);
    QFETCH(int, errorCount);
    QFETCH(QString, echo);

    TestState state = before;
    const CheckOutcome outcome = decideCheck(state, cells);
    QCOMPARE(outcome.kind, CheckOutcome::Kind::Graded);
    QCOMPARE(QString::fromUtf8(outcome.verdict), verdict);
    QCOMPARE(outcome.errorCount, errorCount);
    QCOMPARE(state.errorCount, errorCount);
    QCOMPARE(QString::fromStdString(outcome.echo), echo);
    QCOMPARE(state.gradedCount, state.questionNo);
    QCOMPARE(state.questionNo, before.questionNo);
    QCOMPARE(state.questionOrder, before.questionOrder);
}

void TestChecks::refusedOrAlreadyGraded_data()
{
    using Kind = CheckOutcome::Kind;
    QTest::addColumn<TestState>("before");
    QTest::addColumn<AnswerCells>("cells");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("notice");

    const AnswerCells right17 = answer(A3, B3, C3, "00101010");
    const AnswerCells empty = answer("", "", "", "");
    QTest::newRow("before Start") << TestState{} << right17 << Kind::Refused
                                  << "Нажмите кнопку НАЧАТЬ ТЕСТ    ";
    QTest::newRow("nothing written") << asking(17) << empty << Kind::Refused << "Введите ответ    ";
    QTest::newRow("graded, then corrected")
        << asking(17, 3, true) << right17 << Kind::AlreadyGraded << "";
    QTest::newRow("graded, then spoiled")
        << asking(17, 3, true) << answer(A3, B3, C3, "1") << Kind::AlreadyGraded << "";
    QTest::newRow("graded, then emptied: emptiness comes first")
        << asking(17, 3, true) << empty << Kind::Refused << "Введите ответ    ";
}

void TestChecks::refusedOrAlreadyGraded()
{
    QFETCH(TestState, before);
    QFETCH(AnswerCells, cells);
    QFETCH(CheckOutcome::Kind, kind);
    QFETCH(QString, notice);

    TestState state = before;
    const CheckOutcome outcome = decideCheck(state, cells);
    QCOMPARE(outcome.kind, kind);
    if (kind == CheckOutcome::Kind::Refused)
        QCOMPARE(QString::fromUtf8(noticeText(outcome.notice)), notice);
    // Nothing changes: not the counts, not the question.
    QCOMPARE(state.gradedCount, before.gradedCount);
    QCOMPARE(state.errorCount, before.errorCount);
    QCOMPARE(state.questionNo, before.questionNo);
}

QTEST_GUILESS_MAIN(TestChecks)
#include "test_checks.moc"

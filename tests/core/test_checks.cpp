// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "adversarial_texts.h"
#include "argument_columns.h"
#include "cells_from.h"
#include "checks.h"
#include "qs.h"
#include "quiz_states.h"

#include <QTest>

using namespace core;
// The `cells` columns carry AnswerCells through Qt's meta-type system, where QFETCH finds them by
// type. The macro must stand outside any namespace, hence the full name.
Q_DECLARE_METATYPE(core::AnswerCells)

namespace
{

// Question 3 of a test with one error so far, asking expression `id`.
QuizState askingThird(ExpressionId id, bool graded = false)
{
    return asking(id, 3, graded, 1);
}

} // namespace

// Both tests run decideCheck on a copy of a prepared state, then look at the outcome and at the
// state it leaves. The first takes answers that get graded, the second those that are refused or
// come after grading and so must change nothing.
class TestChecks : public QObject
{
    Q_OBJECT
  private slots:
    void gradedAnswers_data();
    void gradedAnswers();
    void refusedOrAlreadyGraded_data();
    void refusedOrAlreadyGraded();
};

// Expressions 1 and 5 have two arguments and go with A2, B2 and C2; expression 17 has three and
// goes with A3, B3 and C3. The errors expected include the one that askingThird() starts with.
void TestChecks::gradedAnswers_data()
{
    QTest::addColumn<QuizState>("before");
    QTest::addColumn<AnswerCells>("cells");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<int>("errorCount");
    QTest::addColumn<QString>("echo");

    QTest::newRow("17 right, no earlier error")
        << asking(17, 1, false, 0) << answer(A3, B3, C3, "00101010") << "Правильно" << 0
        << "Был дан ответ: 00101010";
    QTest::newRow("1 right echoes four digits") << askingThird(1) << answer(A2, B2, C2, "0010____")
                                                << "Правильно" << 1 << "Был дан ответ: 0010";
    // Errors are counted by question, not by cell: the one earlier error becomes 2, however many
    // cells are wrong.
    QTest::newRow("three wrong cells count one error")
        << askingThird(17) << answer("10001111", B3, C3, "00101011") << "Ошибка" << 2
        << "Был дан ответ: 00101011";
    // The echo joins the cells of R without holding a place for an empty one: 1, nothing, 0, 1
    // reads as 101.
    QTest::newRow("gaps in R join up") << askingThird(5) << answer(A2, B2, C2, "1_01____")
                                       << "Ошибка" << 2 << "Был дан ответ: 101";
    // The single blank in column C makes the table count as filled in, so it is graded and not
    // refused. R is empty, so the echo ends after its colon and space.
    QTest::newRow("a lone blank is an answer")
        << askingThird(5) << answer("_", "_", " ", "_") << "Ошибка" << 2 << "Был дан ответ: ";
    AnswerCells trailing = answer(A3, B3, C3, "00101010");
    // Cells are compared exactly, without trimming: "0 " in row 8 is wrong although "0" is right
    // there, and the echo keeps the blank.
    trailing.r[7] = "0 ";
    QTest::newRow("trailing blank echoed as written")
        << askingThird(17) << trailing << "Ошибка" << 2 << "Был дан ответ: 00101010 ";
    const std::string& megabyte = megabyteText();
    AnswerCells huge = answer(A2, B2, C2, "0010____");
    // Index 4 is row 5, below the four rows expression 1 uses. Text there makes the answer wrong,
    // and the echo must carry it whole after 0010.
    huge.r[4] = megabyte;
    QTest::newRow("a megabyte in R5")
        << askingThird(1) << huge << "Ошибка" << 2 << "Был дан ответ: 0010" + qs(megabyte);
    AnswerCells rtl = answer(A2, B2, C2, "0010____");
    // The invisible mark stands before a digit that would be right alone. It makes the cell wrong
    // and passes into the echo unchanged.
    rtl.r[0] = "\u202e0";
    QTest::newRow("right-to-left mark")
        << askingThird(1) << rtl << "Ошибка" << 2 << "Был дан ответ: \u202e0010";
}

void TestChecks::gradedAnswers()
{
    QFETCH(QuizState, before);
    QFETCH(AnswerCells, cells);
    QFETCH(QString, verdict);
    QFETCH(int, errorCount);
    QFETCH(QString, echo);

    // decideCheck changes the state it is given, so it gets a copy, and `before` stays as the base
    // for the expected state.
    QuizState state = before;
    const CheckOutcome outcome = decideCheck(state, cells);
    QCOMPARE(outcome.refusal, Refusal{});
    QVERIFY(outcome.graded);
    QCOMPARE(qs(outcome.verdict), verdict);
    QCOMPARE(outcome.errorCount, errorCount);
    QCOMPARE(QString::fromStdString(answerEcho(outcome.answer)), echo);
    // Grading moves the graded count and the errors alone.
    QuizState expected = before;
    // A question counts as graded once the graded count has caught up with its number, here 3 for
    // question 3.
    expected.gradedCount = before.questionNo;
    expected.errorCount = errorCount;
    QCOMPARE(state, expected);
}

void TestChecks::refusedOrAlreadyGraded_data()
{
    QTest::addColumn<QuizState>("before");
    QTest::addColumn<AnswerCells>("cells");
    QTest::addColumn<QString>("notice"); // empty: graded before, not refused

    const AnswerCells right17 = answer(A3, B3, C3, "00101010");
    const AnswerCells empty = answer("", "", "", "");
    // The answer is the right one for expression 17, so the refusal can come only from the test
    // not having begun.
    QTest::newRow("before Start") << QuizState{} << right17 << "Нажмите кнопку НАЧАТЬ ТЕСТ    ";
    QTest::newRow("nothing written") << askingThird(17) << empty << "Введите ответ    ";
    // A right answer after grading earns no second verdict and takes back no error.
    QTest::newRow("graded, then corrected") << askingThird(17, true) << right17 << "";
    QTest::newRow("graded, then spoiled") << askingThird(17, true) << answer(A3, B3, C3, "1") << "";
    QTest::newRow("graded, then emptied: emptiness comes first")
        << askingThird(17, true) << empty << "Введите ответ    ";
}

void TestChecks::refusedOrAlreadyGraded()
{
    QFETCH(QuizState, before);
    QFETCH(AnswerCells, cells);
    QFETCH(QString, notice);

    QuizState state = before;
    const CheckOutcome outcome = decideCheck(state, cells);
    // The two cases share one column: an outcome without a refusal turns into the empty string.
    // The blanks at the end of the notices are part of the compared text.
    QCOMPARE(outcome.refusal ? qs(noticeText(*outcome.refusal)) : QString(), notice);
    QVERIFY(!outcome.graded);
    // An outcome that grades nothing must carry no verdict and no answer either, so there is
    // nothing to show from it.
    QVERIFY(outcome.verdict.empty() && outcome.answer == Column{});
    QCOMPARE(state, before); // nothing changes
}

QTEST_GUILESS_MAIN(TestChecks)
#include "test_checks.moc"

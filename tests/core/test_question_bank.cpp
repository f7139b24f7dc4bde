// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qs.h"
#include "question_bank.h"

#include <QString>
#include <QTest>

using namespace core;

namespace
{

// Checks that the entries of the question bank are well formed and that their argument counts
// agree with their formulas. The first test looks at ids, length, symbols and brackets. The second
// runs once per expression and holds two lists typed by hand against the letter C in the formula,
// the stored count and the header text of C. Both read the formula as a QString, so that a symbol
// such as ∧ counts as one character.
QString formulaOf(const Expression& e)
{
    return qs(e.formula);
}

} // namespace

class TestQuestionBank : public QObject
{
    Q_OBJECT
  private slots:
    void entriesAreWellFormed();
    void argumentCountFollowsTheLetterC_data();
    void argumentCountFollowsTheLetterC();
};

void TestQuestionBank::entriesAreWellFormed()
{
    const QString allowed = QStringLiteral("ABC¬∧∨→↔()");
    for (const Expression& e : questionBank()) {
        // Comparing addresses shows that the lookup returns this very entry; two entries sharing
        // an id could not both pass.
        QCOMPARE(&expression(e.id), &e);
        const QString formula = formulaOf(e);
        QVERIFY2(formula.size() >= 4 && formula.size() <= 13, qPrintable(formula));
        QVERIFY2(formula.contains('A') && formula.contains('B'), qPrintable(formula));
        for (QChar c : formula)
            QVERIFY2(allowed.contains(c), qPrintable(formula));
        QCOMPARE(formula.count('('), formula.count(')'));
    }
    QCOMPARE(formulaOf(expression(17)), QStringLiteral("(A∨B)∧¬C"));
    // The longest length allowed above is really reached.
    QCOMPARE(formulaOf(expression(16)).size(), 13);
}

// Each expression's kind, typed by hand from the design: a new expression is listed in one of
// the two.
void TestQuestionBank::argumentCountFollowsTheLetterC_data()
{
    const QList<int> twoArguments{1, 5, 7, 8, 16, 18, 19, 20, 21, 22, 24, 25, 26};
    const QList<int> threeArguments{2, 3, 4, 6, 9, 10, 11, 12, 13, 14, 15, 17, 23, 27, 28, 29, 30};
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("arguments"); // 0: in neither list
    // Rows come from the bank and not from the lists, so a new expression gets a row even when
    // nobody has listed it.
    for (const Expression& e : questionBank())
        QTest::addRow("expression %d, %s", e.id, e.formula.data())
            << e.id
            << (threeArguments.contains(e.id) ? 3
                : twoArguments.contains(e.id) ? 2
                                              : 0);
    // The other direction: an id that is listed but lies outside the bank would get no row above.
    for (int id : twoArguments + threeArguments)
        QVERIFY2(id >= 1 && id <= expressionCount,
                 qPrintable(QStringLiteral("expression %1 is listed but not in the bank").arg(id)));
}

void TestQuestionBank::argumentCountFollowsTheLetterC()
{
    QFETCH(int, id);
    QFETCH(int, arguments);
    const Expression& e = expression(id);
    // Checked first, so that an unlisted expression fails with the place to edit instead of a bare
    // mismatch of counts.
    QVERIFY2(arguments != 0,
             "in neither twoArguments nor threeArguments of tests/core/test_question_bank.cpp");
    const bool hasC = formulaOf(e).contains('C');
    QCOMPARE(hasC, arguments == 3);
    QCOMPARE(e.argumentCount, arguments);
    QCOMPARE(headerTextOfC(e.id), hasC ? std::string_view("C") : std::string_view(""));
}

QTEST_GUILESS_MAIN(TestQuestionBank)
#include "test_question_bank.moc"

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qs.h"
#include "question_bank.h"

#include <QString>
#include <QTest>

using namespace core;

namespace
{

// The bank holds UTF-8, where ¬ takes two bytes and ∧ three. After the conversion size() counts
// signs, which the length limits below rely on.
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
    void argumentCountFollowsTheLetterC();
};

void TestQuestionBank::entriesAreWellFormed()
{
    const QString allowed = QStringLiteral("ABC¬∧∨→↔()");
    for (const Expression& e : questionBank()) {
        // Addresses are compared: expression() must give the bank's own entry, not an equal copy.
        // Two entries with one id would fail here too.
        QCOMPARE(&expression(e.id), &e);
        const QString formula = formulaOf(e);
        QVERIFY2(formula.size() >= 4 && formula.size() <= 13, qPrintable(formula));
        QVERIFY2(formula.contains('A') && formula.contains('B'), qPrintable(formula));
        for (QChar c : formula)
            QVERIFY2(allowed.contains(c), qPrintable(formula));
        // Only the numbers of brackets are compared, not their order.
        QCOMPARE(formula.count('('), formula.count(')'));
    }
    QCOMPARE(formulaOf(expression(17)), QStringLiteral("(A∨B)∧¬C"));
    QCOMPARE(formulaOf(expression(16)).size(), 13);
}

void TestQuestionBank::argumentCountFollowsTheLetterC()
{
    // The ids are written out apart from the formulas, so a formula that gains or loses its C is
    // noticed. Argument count and column heading must then follow the letter.
    const QList<int> threeArguments{2, 3, 4, 6, 9, 10, 11, 12, 13, 14, 15, 17, 23, 27, 28, 29, 30};
    for (const Expression& e : questionBank()) {
        const bool hasC = formulaOf(e).contains('C');
        QCOMPARE(hasC, threeArguments.contains(e.id));
        QCOMPARE(e.argumentCount, hasC ? 3 : 2);
        QCOMPARE(headerTextOfC(e.id), hasC ? std::string_view("C") : std::string_view(""));
    }
}

QTEST_GUILESS_MAIN(TestQuestionBank)
#include "test_question_bank.moc"

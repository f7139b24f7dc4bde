// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "adversarial_texts.h"
#include "answer_key.h"
#include "cells_from.h"
#include "checks.h"
#include "draft_key.h"
#include "formula_reader.h"
#include "qs.h"
#include "quiz_states.h"

#include <QTest>

using namespace core;
// Checks the key of the draft columns, which hold an expression's intermediate operations. One
// test works each formula of the bank through the tests' own formula reader and compares the
// number, order, text and values of the operations with the key. Another gives hand-written drafts
// to draftMatches and then to decideCheckDraft, and the two must agree. The metatype lets
// DraftCells travel as a column of test data.
Q_DECLARE_METATYPE(core::DraftCells)

namespace
{

// The compared values of draft column Dn, row 1 first: digits, '_' for "must be empty",
// '.' for "not compared".
QString keyMarks(ExpressionId id, int column)
{
    QString marks;
    for (int row = 1; row <= rowCount; ++row) {
        const auto v = expectedDraftValue(id, column, row);
        // An absent value puts no demand on the cell, while a present but empty one demands an
        // empty cell. D1 of expression 1 gives "1010_...".
        marks += !v ? QStringLiteral(".") : v->empty() ? QStringLiteral("_") : qs(*v);
    }
    return marks;
}

// Draft columns from marks ("1010", "1100 1100"...); blanks between groups are dropped.
DraftCells draft(const std::vector<std::string>& columns)
{
    DraftCells cells;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        std::string marks = columns[i];
        // A mark's place in the string is its row, so the blank in "1100 1100" has to go before
        // the marks are spread over the cells.
        std::erase(marks, ' ');
        cells[i] = column(marks);
    }
    return cells;
}

} // namespace

class TestDraftKey : public QObject
{
    Q_OBJECT
  private slots:
    void keyFollowsTheOrderOfOperations_data();
    void keyFollowsTheOrderOfOperations();
    void drafts_data();
    void drafts();
    void refusedBeforeStart();
};

void TestDraftKey::keyFollowsTheOrderOfOperations_data()
{
    QTest::addColumn<int>("id");
    for (const Expression& e : questionBank())
        QTest::addRow("expression %d, %s", e.id, e.formula.data()) << e.id;
}

void TestDraftKey::keyFollowsTheOrderOfOperations()
{
    QFETCH(int, id);
    const Expression& e = expression(id);
    const QList<formula_reader::Operation> operations = formula_reader::operationsOf(qs(e.formula));
    // One column per operation: (A∨B)∧¬C needs three, for A∨B, ¬C and the conjunction.
    QCOMPARE(draftColumnsUsed(e.id), int(operations.size()));
    for (int n = 1; n <= draftColumnCount; ++n) {
        // Columns past the last operation must be uncompared in all eight rows, so that anything
        // left there does no harm.
        if (n > operations.size()) {
            QCOMPARE(keyMarks(e.id, n), QStringLiteral("........"));
            continue;
        }
        const auto& op = operations[n - 1];
        QCOMPARE(qs(draftOperation(e.id, n)), op.text);
        // Two-argument drafts: rows 1 to 4, and row 5 of D1 must stay empty.
        const QString expected = e.argumentCount == 3 ? op.values
                                 : n == 1             ? op.values + "_..."
                                                      : op.values + "....";
        QCOMPARE(keyMarks(e.id, n), expected);
    }
    // The last column holds the whole expression: the answer key's result.
    const int last = draftColumnsUsed(e.id);
    // The marks compared above show that these rows hold a value, so the optional can be
    // dereferenced.
    for (int row = 1; row <= (e.argumentCount == 3 ? 8 : 4); ++row)
        QCOMPARE(*expectedDraftValue(e.id, last, row), expectedValue(e.id, TableColumn::R, row));
}

void TestDraftKey::drafts_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<DraftCells>("cells");
    QTest::addColumn<bool>("matches");

    QTest::newRow("1 right") << 1 << draft({"1010", "0010"}) << true;
    QTest::newRow("1 right, whatever the uncompared cells hold")
        << 1 << draft({"1010_111", "00101111", "11111111", "0", "1"}) << true;
    // The fifth mark lands in row 5 of D1, which a two-argument expression wants empty; the next
    // row puts a mark in the same row of D2, which is not compared.
    QTest::newRow("1 with 0 in D1 row 5") << 1 << draft({"10100", "0010"}) << false;
    QTest::newRow("1 with 1 in D2 row 5") << 1 << draft({"1010", "00101"}) << true;
    QTest::newRow("1 columns swapped") << 1 << draft({"0010", "1010"}) << false;
    QTest::newRow("14 right") << 14 << draft({"1100 1100", "1010 1010", "1100 1111", "1110 1111"})
                              << true;
    // Both negations are right in themselves, but the key takes them from left to right.
    QTest::newRow("14 with ¬C before ¬B")
        << 14 << draft({"1010 1010", "1100 1100", "1100 1111", "1110 1111"}) << false;
    QTest::newRow("4 with ¬A before B∨¬C")
        << 4 << draft({"1010 1010", "1111 0000", "1011 1011", "1011 0000"}) << false;
    QTest::newRow("17 right, a D4 left over")
        << 17 << draft({"0011 1111", "1010 1010", "0010 1010", "1"}) << true;
    QTest::newRow("16 right, all five columns")
        << 16 << draft({"1100", "1010", "1110", "0111", "0110"}) << true;
    QTest::newRow("16 without D5") << 16 << draft({"1100", "1010", "1110", "0111"}) << false;
    QTest::newRow("empty draft") << 23 << DraftCells{} << false;
    DraftCells trailing = draft({"1010", "0010"});
    // Row 3 of D2 wants "1", so the blank alone makes this draft wrong.
    trailing[1][2] = "1 ";
    QTest::newRow("trailing blank") << 1 << trailing << false;
    DraftCells blankRow5 = draft({"1010", "0010"});
    blankRow5[0][4] = " ";
    QTest::newRow("lone blank in D1 row 5") << 1 << blankRow5 << false;
    DraftCells huge = draft({"1010", "0010"});
    huge[0][0] = megabyteText();
    QTest::newRow("a megabyte") << 1 << huge << false;
}

void TestDraftKey::drafts()
{
    QFETCH(int, id);
    QFETCH(DraftCells, cells);
    QFETCH(bool, matches);
    QCOMPARE(draftMatches(id, cells), matches);
    // The same draft goes through the flow, which learns the expression from the state instead of
    // an id.
    const QuizState state = asking(id, 1);
    QCOMPARE(qs(decideCheckDraft(state, cells).verdict),
             matches ? QStringLiteral("Верно") : QStringLiteral("Ошибка"));
}

void TestDraftKey::refusedBeforeStart()
{
    // This draft is right for expression 1, so the refusal comes from the state and not from the
    // cells.
    const DraftOutcome refused = decideCheckDraft(QuizState{}, draft({"1010", "0010"}));
    QCOMPARE(refused.refusal, Refusal(Notice::PressStart));
    QVERIFY(refused.verdict.empty());
}

QTEST_GUILESS_MAIN(TestDraftKey)
#include "test_draft_key.moc"

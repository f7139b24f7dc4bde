// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answer_key.h"
#include "argument_columns.h"
#include "cells_from.h"
#include "formula_reader.h"

#include <QTest>

using namespace core;

namespace
{

// The expected marks of one graded column, row 1 first, as the key gives them.
std::string keyMarks(ExpressionId id, TableColumn column)
{
    std::string marks;
    for (int row = 1; row <= rowCount; ++row) {
        const std::string_view v = expectedValue(id, column, row);
        // Each row adds exactly one mark, so a place in the string is always a row. An unexpected
        // text becomes "?", which shows up as a mismatch in its own row without shifting the later
        // ones.
        marks += v.empty() ? "_" : v == "0" || v == "1" ? std::string(v) : "?";
    }
    return marks;
}

// Turns the marks back into cells, relying on answer() to read "_" as an empty cell.
AnswerCells keyAnswer(ExpressionId id)
{
    return answer(keyMarks(id, TableColumn::A), keyMarks(id, TableColumn::B),
                  keyMarks(id, TableColumn::C), keyMarks(id, TableColumn::R));
}

} // namespace

// Lets AnswerCells travel in a QVariant, as the "cells" column of answers_data needs. The macro
// has to stand outside all namespaces.
Q_DECLARE_METATYPE(core::AnswerCells)

class TestAnswerKey : public QObject
{
    Q_OBJECT
  private slots:
    // Qt Test pairs a slot with its _data slot by name and runs the test once for each row the
    // latter adds, so both must be renamed together.
    void keyEqualsAnIndependentEvaluation_data();
    void keyEqualsAnIndependentEvaluation();
    void precedenceIsRead();
    void everyGradedCellIsCompared();
    void answers_data();
    void answers();
};

void TestAnswerKey::keyEqualsAnIndependentEvaluation_data()
{
    QTest::addColumn<int>("id");
    // Rows come from the bank itself, so a new expression is covered without a change here. The %s
    // needs a terminated text, which holds because the formulas are views of whole string
    // literals.
    for (const Expression& e : questionBank())
        QTest::addRow("expression %d, %s", e.id, e.formula.data()) << e.id;
}

void TestAnswerKey::keyEqualsAnIndependentEvaluation()
{
    QFETCH(int, id);
    const Expression& e = expression(id);
    const QString result = formula_reader::resultOf(QString::fromUtf8(e.formula));
    const bool three = e.argumentCount == 3;
    // With two arguments the evaluated result has four rows, while the key's column has eight. For
    // id 1, "0010" plus the pad equals the key's "0010____".
    const std::string pad = three ? "" : "____";
    QCOMPARE(QString::fromStdString(keyMarks(e.id, TableColumn::R)),
             result + QString::fromStdString(pad));
    const auto [a, b, c] = argumentColumns(e.argumentCount);
    QCOMPARE(keyMarks(e.id, TableColumn::A), a);
    QCOMPARE(keyMarks(e.id, TableColumn::B), b);
    QCOMPARE(keyMarks(e.id, TableColumn::C), c);
}

void TestAnswerKey::precedenceIsRead()
{
    // 10 reads (A∧¬B)∨C and 11 reads A∨(B∧¬C).
    QCOMPARE(keyMarks(10, TableColumn::R), "01011101");
    // Row 6 (A=1, B=0, C=1) tells the readings apart: A∨(B∧¬C) gives 1, while (A∨B)∧¬C would give
    // 0, as in expression 17.
    QCOMPARE(keyMarks(11, TableColumn::R), "00101111");
}

void TestAnswerKey::everyGradedCellIsCompared()
{
    // The key's own answer matches; changing any one of the 32 cells in any way spoils it.
    const std::vector<std::string> spoilers{"", "0", "1", " ", "1 ", "01"};
    for (const Expression& e : questionBank()) {
        // Without this first check, a matcher that refuses everything would pass the loops below.
        QVERIFY(answerMatches(e.id, keyAnswer(e.id)));
        for (TableColumn column : gradedColumns) {
            for (std::size_t row = 0; row < rowCount; ++row) {
                for (const std::string& spoiler : spoilers) {
                    // A fresh copy for each spoiler keeps the difference from the key to one cell.
                    AnswerCells cells = keyAnswer(e.id);
                    // The expected text is itself among the spoilers, and putting it back would
                    // change nothing.
                    if (cells[column][row] == spoiler)
                        continue;
                    cells[column][row] = spoiler;
                    QVERIFY2(!answerMatches(e.id, cells),
                             qPrintable(QStringLiteral("id %1 column %2 row %3 '%4'")
                                            .arg(e.id)
                                            .arg(int(column))
                                            .arg(row + 1)
                                            .arg(QString::fromStdString(spoiler))));
                }
            }
        }
    }
}

void TestAnswerKey::answers_data()
{
    // The names and types of these columns must agree with the QFETCH lines in answers().
    QTest::addColumn<int>("id");
    QTest::addColumn<AnswerCells>("cells");
    QTest::addColumn<bool>("matches");

    QTest::newRow("17 right") << 17 << answer(A3, B3, C3, "00101010") << true;
    // Each row here is still true of the formula; only the order differs, and the order of rows is
    // fixed.
    QTest::newRow("17 rows 2 and 3 swapped")
        << 17 << answer("00001111", "01010011", "00110101", "01001010") << false;
    QTest::newRow("1 right") << 1 << answer(A2, B2, C2, "0010____") << true;
    // A column that the formula does not use must stay empty: "0" is not taken for nothing.
    QTest::newRow("1 with C filled with zeros")
        << 1 << answer(A2, B2, "0000____", "0010____") << false;
    QTest::newRow("1 with rows 5 to 8 filled")
        << 1 << answer("00110011", "01010101", C2, "00100010") << false;
    QTest::newRow("1 in the eight-row order") << 1 << answer(A3, B3, C3, "00001010") << false;
    // Expressions with equal truth tables accept the same answer, since cells are compared and the
    // formula is not.
    QTest::newRow("16, 19 and 22 share a result: 19")
        << 19 << answer(A2, B2, C2, "0110____") << true;
    QTest::newRow("7 and 26 share a result: 26") << 26 << answer(A2, B2, C2, "0100____") << true;
    // A right answer with one cell changed; `column` points to a column of AnswerCells.
    const auto changed = [](AnswerCells cells, auto column, std::size_t row, std::string text) {
        (cells.*column)[row] = std::move(text);
        // The cells came in by value, so right17 and right1 stay intact for the rows that follow.
        return cells;
    };
    const AnswerCells right17 = answer(A3, B3, C3, "00101010");
    const AnswerCells right1 = answer(A2, B2, C2, "0010____");
    // The row number counts from 0 here: 2 is row 3, where the result is "1", so the blank alone
    // makes the answer wrong.
    QTest::newRow("trailing blank") << 17 << changed(right17, &AnswerCells::r, 2, "1 ") << false;
    QTest::newRow("full-width one") << 17 << changed(right17, &AnswerCells::r, 2, "１") << false;
    QTest::newRow("Latin O for zero") << 17 << changed(right17, &AnswerCells::a, 0, "O") << false;
    // Index 7 is row 8, unused with two arguments; a blank looks empty but is a text of length
    // one.
    QTest::newRow("lone blank where empty")
        << 1 << changed(right1, &AnswerCells::c, 7, " ") << false;
}

void TestAnswerKey::answers()
{
    QFETCH(int, id);
    QFETCH(AnswerCells, cells);
    QFETCH(bool, matches);
    QCOMPARE(answerMatches(id, cells), matches);
}

// Runs without a GUI application, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestAnswerKey)
#include "test_answer_key.moc"

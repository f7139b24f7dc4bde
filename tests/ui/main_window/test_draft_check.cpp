// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qs.h"
#include "window_fixture.h"

// Presses the window's draft-check button and reads the verdict label to show three things:
// checking a draft changes no grading count, the verdict goes away on Next and at the grade, and a
// wrong digit in a filled draft column is noticed. Each test sets the fixture's order before it
// presses Start, which fixes the questions asked, then types, presses and compares labels and quiz
// state. The slot ending in _data feeds its namesake one row per expression, so both names must
// change together.
class TestDraftCheck : public QObject
{
    Q_OBJECT
  private slots:
    void cleanup();
    void verdictChangesNoCount();
    void verdictIsEmptiedByNextAndByTheGrade();
    void everyDraftColumnIsRead_data();
    void everyDraftColumnIsRead();
};

void TestDraftCheck::cleanup()
{
    checkNoWindowLeft();
}

void TestDraftCheck::verdictChangesNoCount()
{
    WindowFixture f;
    f.order = {1, 2};
    f.press(layout::Button::Start);
    f.press(layout::Button::CheckDraft);
    QCOMPARE(f.label(layout::Label::DraftVerdict)->text(),
             QStringLiteral("Ошибка")); // a new question's draft is empty

    f.typeColumn(core::TableColumn::D1, "1010");
    f.typeColumn(core::TableColumn::D2, "0010");
    f.typeColumn(core::TableColumn::R, "1111"); // a wrong result does not matter to the draft
    for (int press = 0; press < 5; ++press) {
        f.press(layout::Button::CheckDraft);
        QCOMPARE(f.label(layout::Label::DraftVerdict)->text(), QStringLiteral("Верно"));
    }
    // A reference to the live state, not a copy: errorCount reads 0 here and 1 after Check below,
    // through the same name.
    const core::QuizState& state = f.window->quizState();
    QCOMPARE(state.gradedCount, 0);
    QCOMPARE(state.errorCount, 0);
    QCOMPARE(state.questionNo, 1);
    QCOMPARE(f.label(layout::Label::Verdict)->text(), QString());

    f.press(layout::Button::Check); // graded wrong; the draft check goes on as before
    QCOMPARE(state.errorCount, 1);
    f.press(layout::Button::CheckDraft);
    QCOMPARE(f.label(layout::Label::DraftVerdict)->text(), QStringLiteral("Верно"));
    // The draft typed above has four digits a column, so this one in row 5 is extra, and it alone
    // turns the verdict wrong.
    f.cell(core::TableColumn::D1, 5)->setText(QStringLiteral("0"));
    f.press(layout::Button::CheckDraft);
    QCOMPARE(f.label(layout::Label::DraftVerdict)->text(), QStringLiteral("Ошибка"));
    QCOMPARE(state.errorCount, 1);
    QCOMPARE(state.gradedCount, 1);
    QCOMPARE(f.label(layout::Label::Verdict)->text(), QStringLiteral("Ошибка"));
    QCOMPARE(f.notices, QStringList{});
}

void TestDraftCheck::verdictIsEmptiedByNextAndByTheGrade()
{
    WindowFixture f;
    f.order = {1, 2};
    f.press(layout::Button::Start);
    f.press(layout::Button::CheckDraft);
    QVERIFY(!f.label(layout::Label::DraftVerdict)->text().isEmpty());
    f.press(layout::Button::Next); // refused: not graded yet
    QCOMPARE(f.notices, QStringList{"Нажмите кнопку ПРОВЕРИТЬ    "});
    QCOMPARE(f.label(layout::Label::DraftVerdict)->text(), QString());

    f.typeAnswer();
    f.press(layout::Button::Check);
    f.press(layout::Button::CheckDraft);
    f.press(layout::Button::Next);
    QCOMPARE(f.label(layout::Label::DraftVerdict)->text(), QString());

    f.typeAnswer();
    f.press(layout::Button::Check);
    f.press(layout::Button::CheckDraft);
    // Both questions in the order are graded by now, so Exit shows the grade instead of refusing.
    f.press(layout::Button::Exit);
    QCOMPARE(f.label(layout::Label::TaskOrGrade)->text(), QStringLiteral("Ваша оценка: 5"));
    QCOMPARE(f.label(layout::Label::DraftVerdict)->text(), QString());
    // isVisibleTo tells what would be seen if the window were shown, so the test need not show it.
    QVERIFY(!f.command(layout::Button::CheckDraft)->isVisibleTo(f.window.get()));
}

void TestDraftCheck::everyDraftColumnIsRead_data()
{
    QTest::addColumn<int>("id");
    for (const core::Expression& e : core::questionBank())
        QTest::addRow("expression %d", e.id) << e.id;
}

// The draft worked out by the tests' own formula reader, one operation a column, is right; a
// digit turned over in any one of its columns makes it wrong. Expression 16 alone fills all
// five columns.
void TestDraftCheck::everyDraftColumnIsRead()
{
    QFETCH(int, id);
    WindowFixture f;
    f.order = {id};
    f.press(layout::Button::Start);
    QCOMPARE(f.window->quizState().currentExpression(), id);
    QCOMPARE(f.currentFormula(), qs(core::expression(id).formula));
    const QList<formula_reader::Operation> operations =
        formula_reader::operationsOf(f.currentFormula());
    // Must come before the typing: n + 1 is used as the draft column's number, and there are only
    // D1 to D5. The first operation, n = 0, goes into D1.
    QVERIFY(operations.size() <= 5);
    for (int n = 0; n < operations.size(); ++n)
        f.typeColumn(core::draftColumn(n + 1), operations[n].values);
    f.press(layout::Button::CheckDraft);
    QCOMPARE(f.label(layout::Label::DraftVerdict)->text(), QStringLiteral("Верно"));

    for (int n = 0; n < operations.size(); ++n) {
        QLineEdit* cell = f.cell(core::draftColumn(n + 1), 1);
        const QString right = cell->text();
        cell->setText(right == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0"));
        f.press(layout::Button::CheckDraft);
        QVERIFY2(f.label(layout::Label::DraftVerdict)->text() == QStringLiteral("Ошибка"),
                 qPrintable(QStringLiteral("D%1 turned over").arg(n + 1)));
        // Put back so that each round has exactly one wrong column. Otherwise the digit turned
        // over in D1 would keep the verdict wrong, and D2 would pass without being read.
        cell->setText(right);
    }
    QCOMPARE(f.notices, QStringList{});
}

QTEST_MAIN(TestDraftCheck)
#include "test_draft_check.moc"

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Up and Down at both ends of every column of the grid, and across the middle where a question
// of two arguments leaves rows 5 to 8 unused: the field numbers come from the design's table.

#include "designed_places.h"
#include "patience.h"
#include "window_fixture.h"

class TestColumnMoves : public QObject
{
    Q_OBJECT
  private slots:
    void cleanup() { checkNoWindowLeft(); }
    void upAndDownAtTheEnds_data();
    void upAndDownAtTheEnds();
};

void TestColumnMoves::upAndDownAtTheEnds_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("twoArguments");
    const int up = Qt::Key_Up, down = Qt::Key_Down;
    for (const designed::Column& c : designed::grid) {
        const int row1 = c.firstText, row4 = c.firstText + 3, row8 = c.firstText + 7;
        // Where the header is a label, Up stays at row 1.
        const int header = c.headerText != 0 ? c.headerText : row1;
        QTest::addRow("%s row 1 up", c.name) << row1 << up << header << false;
        QTest::addRow("%s row 1 down", c.name) << row1 << down << row1 + 1 << false;
        QTest::addRow("%s row 8 up", c.name) << row8 << up << row8 - 1 << false;
        QTest::addRow("%s row 8 down stays", c.name) << row8 << down << row8 << false;
        QTest::addRow("%s row 4 down, two arguments", c.name) << row4 << down << row4 + 1 << true;
        QTest::addRow("%s row 5 up, two arguments", c.name) << row4 + 1 << up << row4 << true;
        if (c.headerText != 0) {
            QTest::addRow("%s header up stays", c.name) << header << up << header << false;
            QTest::addRow("%s header down", c.name) << header << down << row1 << false;
        }
    }
}

void TestColumnMoves::upAndDownAtTheEnds()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    QFETCH(bool, twoArguments);
    WindowFixture f;
    f.order = {twoArguments ? 1 : 14}; // A and not B; three arguments
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get(), patienceMs));
    f.press(layout::Button::Start);
    f.text(from)->setFocus();
    QTest::keyClick(f.text(from), Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), f.text(to));
}

QTEST_MAIN(TestColumnMoves)
#include "test_column_moves.moc"

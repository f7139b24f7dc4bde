// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own order of questions: every run draws a new one, so that pupils side by side,
// or one pupil starting again, do not meet the same order.

#include "window_fixture.h"

#include <QThread>

#include <set>

namespace
{

// The order that Start draws in a window with the program's own random source, as a fresh
// start of the program would.
std::vector<int> orderOfANewStart()
{
    ui::MainWindow window;
    window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    const auto& order = window.quizState().questionOrder;
    return {order.begin(), order.end()};
}

} // namespace

class TestQuestionOrder : public QObject
{
    Q_OBJECT
  private slots:
    void cleanup() { checkNoWindowLeft(); }

    // Starts a few milliseconds apart, as two pupils pressing Start at nearly the same moment,
    // each draw an order of their own. Two draws from different seeds agree with a chance of
    // one in 30! or less, so a repeated order means a repeated seed.
    void eachStartDrawsAnOrderOfItsOwn()
    {
        std::set<std::vector<int>> orders;
        for (int start = 0; start < 4; ++start) {
            const std::vector<int> order = orderOfANewStart();
            QCOMPARE(std::set<int>(order.begin(), order.end()).size(),
                     std::size_t(core::questionCount));
            orders.insert(order);
            QThread::msleep(3);
        }
        QCOMPARE(orders.size(), std::size_t(4));
    }
};

QTEST_MAIN(TestQuestionOrder)
#include "test_question_order.moc"

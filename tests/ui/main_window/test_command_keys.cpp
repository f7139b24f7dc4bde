// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcements.h"
#include "function_keys.h"
#include "patience.h"
#include "screen_reader/announcer.h"
#include "window_fixture.h"

#include <QTimer>

// The keys of a pupil who cannot see: F5, F6 and F7 go to the first cell of the arguments, the
// draft and the result, F8, F9 and F10 press Check, Next and Exit, F1, F11 and F12 the reference
// buttons, Up and Down move within a column.

namespace
{

Qt::Key functionKey(int n)
{
    return Qt::Key(Qt::Key_F1 + n - 1);
}

// Presses a key where the focus is, as the keyboard does.
void pressKey(Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget(), key);
}

enum class Step { Start, Answer, Check, Next, Exit };

// What a run of presses leaves behind that a pupil notices: refusals, the state, the labels
// and where the buttons are.
QStringList outcome(const WindowFixture& f)
{
    const core::QuizState& s = f.window->quizState();
    QStringList seen = f.notices;
    seen << QStringLiteral("question %1, graded %2, errors %3, exits %4")
                .arg(s.questionNo)
                .arg(s.gradedCount)
                .arg(s.errorCount)
                .arg(s.exitPresses);
    using enum layout::Label;
    for (layout::Label label :
         {Task, Verdict, ErrorCount, QuestionNumber, DraftVerdict, AnswerEcho})
        seen << QStringLiteral("Label%1 %2 %3")
                    .arg(int(label))
                    .arg(f.label(label)->isVisible())
                    .arg(f.label(label)->text());
    for (layout::Button button : {layout::Button::Check, layout::Button::Next})
        seen << QStringLiteral("Command%1 %2").arg(int(button)).arg(f.command(button)->isVisible());
    seen << QStringLiteral("end requests %1").arg(f.endRequests);
    seen << QStringLiteral("%1 %2")
                .arg(f.command(layout::Button::Next)->x())
                .arg(f.command(layout::Button::Check)->x());
    return seen;
}

// Takes the steps, pressing Check and Next by click or by key.
void take(const WindowFixture& f, const QList<Step>& steps, bool byKey)
{
    int question = 0;
    for (Step step : steps) {
        switch (step) {
        case Step::Start:
            f.press(layout::Button::Start);
            break;
        case Step::Answer:
            f.typeAnswer(++question % 2); // every other answer wrong
            break;
        case Step::Check:
            byKey ? pressKey(functionKey(8)) : f.press(layout::Button::Check);
            break;
        case Step::Next:
            byKey ? pressKey(functionKey(9)) : f.press(layout::Button::Next);
            break;
        case Step::Exit:
            byKey ? pressKey(functionKey(10)) : f.press(layout::Button::Exit);
            break;
        }
    }
}

QStringList run(const QList<Step>& steps, bool byKey)
{
    WindowFixture f;
    f.window->show();
    if (!QTest::qWaitForWindowActive(f.window.get(), patienceMs))
        return {QStringLiteral("the window never became active")};
    take(f, steps, byKey);
    return outcome(f);
}

} // namespace

Q_DECLARE_METATYPE(QList<Step>)

class TestCommandKeys : public QObject
{
    Q_OBJECT
  private slots:
    void cleanup() { checkNoWindowLeft(); }

    // F5, F6 and F7 reach the first cell of their part of the table from anywhere, as Tab
    // reaches it: what is typed next replaces what the cell held.
    void jumpsToTheFirstCells_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("F5 from Check to A1") << 5 << "Command2"
                                             << "Text4";
        QTest::newRow("F5 from the last draft header to A1") << 5 << "Text80"
                                                             << "Text4";
        QTest::newRow("F6 from R8 to D1 row 1") << 6 << "Text75"
                                                << "Text28";
        QTest::newRow("F7 from A1 to R1") << 7 << "Text4"
                                          << "Text68";
        QTest::newRow("F7 from Start to R1") << 7 << "Command1"
                                             << "Text68";
    }
    void jumpsToTheFirstCells()
    {
        QFETCH(int, key);
        QFETCH(QString, from);
        QFETCH(QString, to);
        WindowFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get(), patienceMs));
        f.find<QLineEdit>(to)->setText(QStringLiteral("10"));
        f.find(from)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), functionKey(key));
        QCOMPARE(QApplication::focusWidget()->objectName(), to);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
        QCOMPARE(f.find<QLineEdit>(to)->text(), "1");
        QCOMPARE(f.notices, QStringList{});
    }

    // Up and Down move within a column, up to its header field where it has one, and stay at
    // either end.
    void upAndDownMoveWithinAColumn_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        const int up = Qt::Key_Up, down = Qt::Key_Down;
        QTest::newRow("A1 down") << "Text4" << down << "Text5";
        QTest::newRow("A2 up") << "Text5" << up << "Text4";
        QTest::newRow("A1 up to its header") << "Text4" << up << "Text1";
        QTest::newRow("the header of A down") << "Text1" << down << "Text4";
        QTest::newRow("the header of A up stays") << "Text1" << up << "Text1";
        QTest::newRow("A8 down stays") << "Text11" << down << "Text11";
        QTest::newRow("C5 down") << "Text24" << down << "Text25";
        QTest::newRow("D1 row 1 up to its header") << "Text28" << up << "Text76";
        QTest::newRow("the header of D5 down") << "Text80" << down << "Text60";
        QTest::newRow("R1 up stays: its header is a label") << "Text68" << up << "Text68";
        QTest::newRow("R7 down") << "Text74" << down << "Text75";
        QTest::newRow("R8 down stays") << "Text75" << down << "Text75";
    }
    void upAndDownMoveWithinAColumn()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        WindowFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get(), patienceMs));
        f.find(from)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(QApplication::focusWidget()->objectName(), to);
    }

    // F8 and F9 do exactly what a click on Check and Next does, refusals and the last question
    // included.
    void checkAndNextKeysPressTheButtons_data()
    {
        QTest::addColumn<QList<Step>>("steps");
        using enum Step;
        QTest::newRow("before Start") << QList<Step>{Check, Next};
        QTest::newRow("nothing typed") << QList<Step>{Start, Check, Next};
        QTest::newRow("graded, checked again, next")
            << QList<Step>{Start, Answer, Check, Check, Next, Next};
        QList<Step> wholeTest{Start};
        for (int question = 1; question <= core::expressionCount; ++question)
            wholeTest << Answer << Check << Next;
        QTest::newRow("thirty questions, Next pressed on the last") << wholeTest;
        QTest::newRow("Exit before Start") << QList<Step>{Exit};
        QTest::newRow("Exit refused, then the first question graded")
            << QList<Step>{Start, Exit, Answer, Check, Exit};
        QTest::newRow("grade, then Exit again")
            << QList<Step>{Start, Answer, Check, Next, Exit, Answer, Check, Exit, Exit};
        QTest::newRow("thirty questions and the grade") << (wholeTest << Exit << Exit);
    }
    void checkAndNextKeysPressTheButtons()
    {
        QFETCH(QList<Step>, steps);
        const QStringList byClick = run(steps, false);
        QCOMPARE(run(steps, true), byClick);
    }

    // F1, F11 and F12 open the reference windows as their buttons do, at any stage, the focus
    // where it was.
    void referenceKeysOpenTheirWindows_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("reference");
        QTest::newRow("F1, the basic operations") << 1 << int(ui::Reference::Operations);
        QTest::newRow("F11, the example") << 11 << int(ui::Reference::Example);
        QTest::newRow("F12, the order of operations") << 12 << int(ui::Reference::Precedence);
    }
    void referenceKeysOpenTheirWindows()
    {
        QFETCH(int, key);
        QFETCH(int, reference);
        WindowFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get(), patienceMs));
        f.text(4)->setFocus();
        pressKey(functionKey(key));
        const auto opened = ui::Reference(reference);
        QWidget* window = f.window->referenceWindows().window(opened);
        QVERIFY(window && window->isVisible());
        for (auto other :
             {ui::Reference::Operations, ui::Reference::Example, ui::Reference::Precedence}) {
            QWidget* otherWindow = f.window->referenceWindows().window(other);
            QCOMPARE(otherWindow && otherWindow->isVisible(), other == opened);
        }
        window->close();
    }

    // Every function key does in a reference window what it does in the main window: a key of
    // the test brings the main window forward and acts there, a reference key opens its window.
    // What pressing it in the main window leaves behind is the oracle: the state, the labels,
    // the refusals, the focus, what was announced and which windows are open.
    void keysWorkFromEveryWindow_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("pressedIn");
        QTest::addColumn<bool>("started");
        for (const core::CommandKey& key : core::commandKeys)
            for (auto in :
                 {ui::Reference::Operations, ui::Reference::Example, ui::Reference::Precedence})
                for (bool started : {false, true})
                    QTest::addRow("F%d in reference window %d, %s", key.functionKey, int(in),
                                  started ? "an answer typed" : "before Start")
                        << key.functionKey << int(in) << started;
    }
    void keysWorkFromEveryWindow()
    {
        QFETCH(int, key);
        QFETCH(int, pressedIn);
        QFETCH(bool, started);
        const auto afterPressing = [&](bool inReference) {
            WindowFixture f;
            f.window->show();
            if (!QTest::qWaitForWindowActive(f.window.get(), patienceMs))
                return QStringList{QStringLiteral("the window never became active")};
            if (started) {
                f.press(layout::Button::Start);
                f.typeAnswer();
            }
            f.find<QTimer>(QStringLiteral("Timer1"))->stop(); // the same time in both runs
            f.text(20)->setFocus();
            const auto reference = ui::Reference(pressedIn);
            const auto& references = f.window->referenceWindows();
            const_cast<ui::ReferenceWindows&>(references).open(reference);
            if (!QTest::qWaitForWindowActive(references.window(reference), patienceMs))
                return QStringList{QStringLiteral("the reference window never became active")};
            if (!inReference) {
                f.window->activateWindow();
                if (!QTest::qWaitForWindowActive(f.window.get(), patienceMs))
                    return QStringList{QStringLiteral("the window never became active again")};
            }
            const Announcements heard(f.window.get());
            QWidget* active = QApplication::activeWindow();
            QTest::keyClick(active->focusWidget() ? active->focusWidget() : active,
                            functionKey(key));
            // The key asks for the main window's activation and acts once it comes: on the
            // offscreen platform that is a queued event, which the next rounds of the event loop
            // deliver however busy the machine, so a key that asked for nothing fails at once.
            for (int round = 0; round < 10; ++round)
                QCoreApplication::processEvents();
            QStringList seen = outcome(f);
            seen << QStringLiteral("focus %1")
                        .arg(f.window->focusWidget() ? f.window->focusWidget()->objectName()
                                                     : QString());
            seen << QStringLiteral("said %1").arg(heard.spoken.join(QStringLiteral(" / ")));
            for (auto other :
                 {ui::Reference::Operations, ui::Reference::Example, ui::Reference::Precedence}) {
                QWidget* window = references.window(other);
                seen << QStringLiteral("reference %1 %2")
                            .arg(int(other))
                            .arg(window && window->isVisible());
            }
            return seen;
        };
        const QStringList inMain = afterPressing(false);
        QCOMPARE(afterPressing(true), inMain);
    }

    // After Start the focus is in the first argument cell, where the pupil's work begins, and
    // the question is announced after the focus has moved there, so that it is not cut short.
    void startPutsTheFocusInTheFirstArgumentCell_data()
    {
        QTest::addColumn<QString>("from");
        QTest::newRow("Start pressed by click") << "";
        QTest::newRow("Start pressed by Space") << "Command1";
    }
    void startPutsTheFocusInTheFirstArgumentCell()
    {
        QFETCH(QString, from);
        QStringList order; // outlives the window, which tells its end
        WindowFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get(), patienceMs));
        auto* voice = f.window->findChild<ui::Announcer*>();
        QObject::connect(qApp, &QApplication::focusChanged, voice, [&](QWidget*, QWidget* now) {
            order << QStringLiteral("focus ") + (now ? now->objectName() : QString());
        });
        const Announcements announced(f.window.get(),
                                      [&] { order << QStringLiteral("announced"); });
        if (from.isEmpty()) {
            f.press(layout::Button::Start);
        } else {
            f.find(from)->setFocus();
            order.clear();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        }
        QCOMPARE(QApplication::focusWidget(), f.cell(0, 1));
        order.removeAll(QStringLiteral("focus Command1")); // a click focuses Start first
        QCOMPARE(order, (QStringList{"focus Text4", "announced"}));
        QCOMPARE(announced.spoken.size(), 1);
        QVERIFY(announced.spoken[0].startsWith("Вопрос 1. Формула, "));
    }

    // Once the grade has taken the table's place, F8 and F9 press nothing, as hidden buttons
    // cannot be clicked.
    void noKeyPressesAHiddenButton()
    {
        WindowFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get(), patienceMs));
        using enum Step;
        take(f, {Start, Answer, Check, Next, Answer, Check, Exit}, true);
        const QStringList graded = outcome(f);
        QVERIFY(graded.contains("Label1 1 Ваша оценка: 3"));
        for (int key : {5, 6, 7, 8, 9})
            pressKey(functionKey(key));
        QCOMPARE(outcome(f), graded);
    }
};

QTEST_MAIN(TestCommandKeys)
#include "test_command_keys.moc"

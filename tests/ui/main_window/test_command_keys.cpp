// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcements.h"
#include "clock.h"
#include "desktop/qt_tricks.h"
#include "function_keys.h"
#include "patience.h"
#include "screen_reader/announcer.h"
#include "window_fixture.h"

#include <functional>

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

constexpr ui::Reference allReferences[] = {ui::Reference::Operations, ui::Reference::Example,
                                           ui::Reference::Precedence};

// Calls back at each activation of a window.
class WindowActivations : public QObject
{
  public:
    WindowActivations(QWidget* window, std::function<void()> activated)
        : watched(window), activated(std::move(activated))
    {
        watched->installEventFilter(this);
    }
    ~WindowActivations() override { watched->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate)
            activated();
        return false;
    }

  private:
    QWidget* watched;
    std::function<void()> activated;
};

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
         {TaskOrGrade, Verdict, ErrorCount, QuestionNumber, DraftVerdict, AnswerEcho})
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
        const Announcements announced(f.window.get());
        QTest::keyClick(QApplication::focusWidget(), functionKey(key));
        QCOMPARE(QApplication::focusWidget()->objectName(), to);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
        QCOMPARE(f.find<QLineEdit>(to)->text(), "1");
        QCOMPARE(f.notices, QStringList{});
        QCOMPARE(announced.spoken, QStringList{}); // the screen reader tells the move itself
    }

    // Where the focus is in the key's first cell already, as in A1 right after Start, the key
    // tells the cell as the screen reader tells a cell moved to, on the display too, and what
    // is typed next replaces what the cell holds.
    void jumpKeysAnswerWhereTheFocusIs_data()
    {
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("holding");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("brailled");
        QTest::newRow("F5 right after Start") << true << 5 << "Text4"
                                              << ""
                                              << "аргумент а, строка 1, пусто."
                                              << "аргумент а, строка 1 пусто";
        QTest::newRow("F5 in A1") << false << 5 << "Text4"
                                  << "1"
                                  << "аргумент а, строка 1, 1."
                                  << "аргумент а, строка 1 1";
        QTest::newRow("F6 in D1 row 1") << false << 6 << "Text28"
                                        << "0"
                                        << "черновик 1, строка 1, 0."
                                        << "черновик 1, строка 1 0";
        QTest::newRow("F7 in R1, its row's arguments empty")
            << false << 7 << "Text68"
            << "10"
            << "результат, строка 1, аргументы пусты, 1 0."
            << "результат, строка 1, аргументы пусты 10";
    }
    void jumpKeysAnswerWhereTheFocusIs()
    {
        QFETCH(bool, started);
        QFETCH(int, key);
        QFETCH(QString, cell);
        QFETCH(QString, holding);
        QFETCH(QString, spoken);
        QFETCH(QString, brailled);
        WindowFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get(), patienceMs));
        if (started)
            f.press(layout::Button::Start);
        QLineEdit* field = f.find<QLineEdit>(cell);
        field->setText(holding);
        field->setFocus();
        const Announcements announced(f.window.get());
        for (int press = 1; press <= 2; ++press) { // and again: each press answers
            pressKey(functionKey(key));
            QCOMPARE(QApplication::focusWidget(), field);
            QCOMPARE(announced.spoken.size(), press);
            QCOMPARE(announced.spoken.last(), spoken);
            if (ui::holdsHere(ui::QtTrick::NotificationLabelIsBrailleOnly))
                QCOMPARE(announced.brailled.last(), brailled);
        }
        QTest::keyClick(field, Qt::Key_1);
        QCOMPARE(field->text(), "1");
    }

    // Up and Down move within a column, up to its header field where it has one, and stay at
    // either end; so do 8 and 2 of the numeric keypad with Num Lock off, which many pupils use
    // as arrows. As Tab moves: what is typed in the cell moved to replaces what it held.
    void upAndDownMoveWithinAColumn_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        const int up = Qt::Key_Up, down = Qt::Key_Down;
        const struct {
            const char* name;
            const char* from;
            int key;
            const char* to;
        } moves[] = {
            {"A1 down", "Text4", down, "Text5"},
            {"A2 up", "Text5", up, "Text4"},
            {"A1 up to its header", "Text4", up, "Text1"},
            {"the header of A down", "Text1", down, "Text4"},
            {"the header of A up stays", "Text1", up, "Text1"},
            {"A8 down stays", "Text11", down, "Text11"},
            {"C5 down", "Text24", down, "Text25"},
            {"D1 row 1 up to its header", "Text28", up, "Text76"},
            {"the header of D5 down", "Text80", down, "Text60"},
            {"R1 up stays: its header is a label", "Text68", up, "Text68"},
            {"R7 down", "Text74", down, "Text75"},
            {"R8 down stays", "Text75", down, "Text75"},
        };
        for (const auto& move : moves)
            for (bool keypad : {false, true})
                QTest::addRow("%s%s", move.name, keypad ? ", keypad" : "")
                    << move.from << int(keypad ? move.key | Qt::KeypadModifier : move.key)
                    << move.to;
    }
    void upAndDownMoveWithinAColumn()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        WindowFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get(), patienceMs));
        f.find<QLineEdit>(to)->setText(QStringLiteral("10"));
        f.find(from)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
        QCOMPARE(QApplication::focusWidget()->objectName(), to);
        if (to == from)
            return;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_0);
        QCOMPARE(f.find<QLineEdit>(to)->text(), "0");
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
        for (int question = 1; question <= core::questionCount; ++question)
            wholeTest << Answer << Check << Next;
        QTest::newRow("a whole test, Next pressed on the last question") << wholeTest;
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

    // Every key of the table does something a pupil notices while a question is asked: it
    // speaks, moves the focus, changes the test, refuses, or opens a window. A key added to the
    // table and carried out nowhere fails here.
    void everyKeyDoesSomething_data()
    {
        QTest::addColumn<int>("key");
        for (const core::CommandKey& key : core::commandKeys)
            QTest::addRow("F%d", key.functionKey) << key.functionKey;
    }
    void everyKeyDoesSomething()
    {
        QFETCH(int, key);
        WindowFixture f;
        stopClock(*f.window);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get(), patienceMs));
        f.press(layout::Button::Start);
        f.typeAnswer();
        f.command(layout::Button::Check)->setFocus(); // no key leads here
        const Announcements announced(f.window.get());
        const auto noticed = [&] {
            QStringList seen = outcome(f);
            seen << QApplication::focusWidget()->objectName() << announced.spoken;
            for (auto reference : allReferences)
                seen << QString::number(f.window->referenceWindows().window(reference) != nullptr);
            return seen;
        };
        const QStringList before = noticed();
        pressKey(functionKey(key));
        QVERIFY(noticed() != before);
    }

    // F1, F11 and F12 open the reference windows as their buttons do, at any stage, the focus
    // where it was; pressed in another reference window, at once, without bringing the main
    // window forward over the window being read first.
    void referenceKeysOpenTheirWindows_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("reference");
        QTest::addColumn<int>("pressedIn"); // a reference window, or -1 for the main window
        const struct {
            const char* name;
            int key;
            ui::Reference opens;
        } keys[] = {{"F1, the basic operations", 1, ui::Reference::Operations},
                    {"F11, the example", 11, ui::Reference::Example},
                    {"F12, the order of operations", 12, ui::Reference::Precedence}};
        for (const auto& key : keys) {
            QTest::addRow("%s, in the main window", key.name) << key.key << int(key.opens) << -1;
            for (auto in : allReferences)
                if (in != key.opens)
                    QTest::addRow("%s, in reference window %d", key.name, int(in))
                        << key.key << int(key.opens) << int(in);
        }
    }
    void referenceKeysOpenTheirWindows()
    {
        QFETCH(int, key);
        QFETCH(int, reference);
        QFETCH(int, pressedIn);
        WindowFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get(), patienceMs));
        f.text(4)->setFocus();
        auto& references = const_cast<ui::ReferenceWindows&>(f.window->referenceWindows());
        if (pressedIn >= 0) {
            references.open(ui::Reference(pressedIn));
            QVERIFY(QTest::qWaitForWindowActive(references.window(ui::Reference(pressedIn)),
                                                patienceMs));
        }
        int mainActivations = 0;
        const WindowActivations activations(f.window.get(), [&] { ++mainActivations; });
        pressKey(functionKey(key));
        const auto opened = ui::Reference(reference);
        QWidget* window = references.window(opened);
        QVERIFY(window && window->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(window, patienceMs));
        for (int round = 0; round < 10; ++round) // as in keysWorkFromEveryWindow
            QCoreApplication::processEvents();
        QCOMPARE(mainActivations, 0);
        QCOMPARE(f.window->focusWidget(), f.text(4));
        for (auto other : allReferences) {
            QWidget* otherWindow = references.window(other);
            QCOMPARE(otherWindow && otherWindow->isVisible(),
                     other == opened || int(other) == pressedIn);
        }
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
            for (auto in : allReferences)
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
            // The clock stopped before the first wait: both runs say the same time with F3,
            // however long the windows take to become active.
            stopClock(*f.window);
            f.window->show();
            if (!QTest::qWaitForWindowActive(f.window.get(), patienceMs))
                return QStringList{QStringLiteral("the window never became active")};
            if (started) {
                f.press(layout::Button::Start);
                f.typeAnswer();
            }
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
            const auto settle = [] {
                for (int round = 0; round < 10; ++round)
                    QCoreApplication::processEvents();
            };
            settle();
            // Then the pupil goes back to the window being read and returns, as after any key:
            // the key is carried out once, not again at each later activation.
            for (QWidget* window :
                 {references.window(reference), static_cast<QWidget*>(f.window.get())}) {
                window->activateWindow();
                if (!QTest::qWaitForWindowActive(window, patienceMs))
                    return QStringList{QStringLiteral("a window never became active again")};
                settle();
            }
            QStringList seen = outcome(f);
            seen << QStringLiteral("focus %1")
                        .arg(f.window->focusWidget() ? f.window->focusWidget()->objectName()
                                                     : QString());
            seen << QStringLiteral("said %1").arg(heard.spoken.join(QStringLiteral(" / ")));
            for (auto other : allReferences) {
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
        QCOMPARE(QApplication::focusWidget(), f.cell(core::TableColumn::A, 1));
        order.removeAll(QStringLiteral("focus Command1")); // a click focuses Start first
        QCOMPARE(order, (QStringList{"focus Text4", "announced"}));
        QCOMPARE(announced.spoken.size(), 1);
        QVERIFY(announced.spoken[0].startsWith("Вопрос 1. "));
    }

    // Once the grade has taken the table's place, F5 to F9 do nothing and say nothing, as
    // hidden buttons cannot be clicked: the grade after the last question too, where F9 no
    // longer says how to see the grade.
    void noKeyPressesAHiddenButton_data()
    {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QString>("grade");
        using enum Step;
        QTest::newRow("the grade after 2 questions")
            << QList<Step>{Start, Answer, Check, Next, Answer, Check, Exit}
            << "Label1 1 Ваша оценка: 3";
        QList<Step> wholeTest{Start};
        for (int question = 1; question <= core::questionCount; ++question)
            wholeTest << Answer << Check << Next;
        QTest::newRow("the grade after the last question")
            << (wholeTest << Exit) << "Label1 1 Ваша оценка: 3";
    }
    void noKeyPressesAHiddenButton()
    {
        QFETCH(QList<Step>, steps);
        QFETCH(QString, grade);
        WindowFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get(), patienceMs));
        take(f, steps, true);
        const QStringList graded = outcome(f);
        QVERIFY2(graded.contains(grade), qPrintable(graded.join('\n')));
        const Announcements announced(f.window.get());
        for (int key : {5, 6, 7, 8, 9})
            pressKey(functionKey(key));
        QCOMPARE(outcome(f), graded);
        QCOMPARE(announced.spoken, QStringList{});
    }
};

QTEST_MAIN(TestCommandKeys)
#include "test_command_keys.moc"

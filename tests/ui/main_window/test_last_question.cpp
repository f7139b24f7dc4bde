// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcements.h"
#include "patience.h"
#include "screen_reader/announcer.h"
#include "window_fixture.h"
#include "words/moments.h"

// The last question: Next, moved out of the window, neither keeps nor takes the focus, so that
// the focus frame is always in sight; its key then says that the test is over and how to see
// the grade.
class TestLastQuestion : public QObject
{
    Q_OBJECT
  private slots:
    void cleanup() { checkNoWindowLeft(); }
    void nextGivesUpTheFocus();
    void nextKeySaysHowToSeeTheGrade();
};

namespace
{

// Answers and grades the questions up to `last`, moving on with clicks on Next.
void answerUpTo(const WindowFixture& f, int last)
{
    f.press(layout::Button::Start);
    for (int question = 1; question <= last; ++question) {
        if (question > 1)
            f.press(layout::Button::Next);
        f.typeAnswer();
        f.press(layout::Button::Check);
    }
}

} // namespace

void TestLastQuestion::nextGivesUpTheFocus()
{
    WindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get(), patienceMs));
    answerUpTo(f, core::questionCount - 1);
    QPushButton* next = f.command(layout::Button::Next);
    next->setFocus(Qt::TabFocusReason);
    QTest::keyClick(next, Qt::Key_Space); // on to the last question
    QCOMPARE(f.window->quizState().questionNo, core::questionCount);
    QVERIFY(!f.window->rect().intersects(next->geometry()));
    QCOMPARE(QApplication::focusWidget(), f.command(layout::Button::Check));
    QVERIFY(f.window->rect().contains(f.command(layout::Button::Check)->geometry()));
    // Round the whole Tab order: Next is passed by, and the focus is always in the window.
    for (int step = 0; step < 100; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused != next);
        QVERIFY2(f.window->rect().contains(focused->geometry()), qPrintable(focused->objectName()));
    }
    QCOMPARE(next->focusPolicy(), Qt::NoFocus);
}

void TestLastQuestion::nextKeySaysHowToSeeTheGrade()
{
    WindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get(), patienceMs));
    answerUpTo(f, core::questionCount - 1);
    f.press(layout::Button::Next);
    f.cell(core::TableColumn::A, 1)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9); // not graded yet: as a click
    QCOMPARE(f.notices, QStringList{"Нажмите кнопку ПРОВЕРИТЬ    "});
    f.typeAnswer();
    f.press(layout::Button::Check);
    const core::QuizState graded = f.window->quizState();
    const Announcements heard(f.window.get());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    QCOMPARE(heard.spoken, QStringList{QString::fromStdString(words::afterLastQuestion().speech)});
    QVERIFY(f.window->quizState() == graded);
    QCOMPARE(f.notices.size(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10); // as the words say
    QCOMPARE(f.label(layout::Label::TaskOrGrade)->text(), "Ваша оценка: 5");
}

QTEST_MAIN(TestLastQuestion)
#include "test_last_question.moc"

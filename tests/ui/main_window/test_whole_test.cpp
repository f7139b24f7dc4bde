// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "designed_places.h"
#include "grade_rows.h"
#include "patience.h"
#include "stage_shown.h"
#include "window_fixture.h"

#include <QApplication>
#include <QTimer>

#include <set>

// Whole tests and the answer check, driven through the window's own controls.
class TestWholeTest : public QObject
{
    Q_OBJECT
  private slots:
    void cleanup();
    void thirtyQuestionsWithTwoWrong();
    // Qt Test pairs this slot with the test by its _data suffix and runs the test once for each
    // row added here.
    void gradeFromFewQuestions_data();
    void gradeFromFewQuestions();
    void exitAfterTheFirstQuestionEndsWithoutGrade();

    void checkShowsVerdictEchoAndCount();
    void draftCellsAloneAreNoAnswer();
    void checkGradesOnce();
    void nextClearsTheQuestion();
    void nextRepaintsTheTableInOneFrame();
};

// Qt Test calls this after each test function and each data row. The fixtures are locals of the
// tests, so they are already destroyed here, even when a failed check returned early.
void TestWholeTest::cleanup()
{
    checkNoWindowLeft();
}

void TestWholeTest::thirtyQuestionsWithTwoWrong()
{
    WindowFixture f;
    f.window->show();
    // The focus check further down needs an active window, because QApplication::focusWidget()
    // reports a widget only in the active one.
    QVERIFY(QTest::qWaitForWindowActive(f.window.get(), patienceMs));
    using enum core::Stage;
    QCOMPARE(stages(f), stagesAt(NotStarted));
    f.press(layout::Button::Start);

    // A formula that comes up twice in one test makes insert() return false in second, and the
    // failure message then names that formula.
    std::set<QString> asked;
    constexpr int last = core::questionCount;
    for (int question = 1; question <= last; ++question) {
        QCOMPARE(f.label(layout::Label::QuestionNumber)->text(), QString::number(question));
        QCOMPARE(stages(f), stagesAt(Asking));
        const QString formula = f.currentFormula();
        QVERIFY2(asked.insert(formula).second, qPrintable(formula));
        // A nonzero argument spoils the answer, 0 leaves it right. Question 4 covers an error in
        // mid-test, the last question one with no Next after it.
        f.typeAnswer(question == 4 || question == last ? 3 : 0);
        f.press(layout::Button::Check);
        QCOMPARE(f.label(layout::Label::Verdict)->text(), question == 4 || question == last
                                                              ? QStringLiteral("Ошибка")
                                                              : QStringLiteral("Правильно"));
        // The stage stays Asking after each Check but the last, so Next is pressed one time fewer
        // than there are questions.
        QCOMPARE(stages(f), stagesAt(question < last ? Asking : LastChecked));
        if (question < last)
            f.press(layout::Button::Next);
    }
    QCOMPARE(f.notices, QStringList{});
    QCOMPARE(f.label(layout::Label::ErrorCount)->text(), QStringLiteral("2"));

    // At the last question Next has left the window and Check stands above the verdict line.
    const QRect client = f.window->rect();
    // Next is moved outside the client area rather than hidden, which is why it can still take the
    // focus below.
    QVERIFY(!client.intersects(f.command(layout::Button::Next)->geometry()));
    QCOMPARE(f.command(layout::Button::Next)->pos(), QPoint(933, 666));
    QCOMPARE(f.command(layout::Button::Check)->pos(), QPoint(213, 420));
    QCOMPARE(f.command(layout::Button::Next)->size(), QSize(201, 33));

    // Next can still be reached with Tab; pressing it there changes nothing at all.
    f.command(layout::Button::Next)->setFocus();
    QCOMPARE(QApplication::focusWidget(), f.command(layout::Button::Next));
    const QString verdict = f.label(layout::Label::Verdict)->text();
    // Space clicks a focused push button, so this takes the same path as a mouse click on a button
    // that can't be seen.
    QTest::keyClick(f.command(layout::Button::Next), Qt::Key_Space);
    QCOMPARE(f.window->quizState().questionNo, last);
    QCOMPARE(f.label(layout::Label::QuestionNumber)->text(), QString::number(last));
    QCOMPARE(f.label(layout::Label::Verdict)->text(), verdict);
    QCOMPARE(f.notices, QStringList{});
    QCOMPARE(stages(f), stagesAt(LastChecked));

    // The first Exit only turns the window to the grade and asks for no end; the second one,
    // below, requests it.
    f.press(layout::Button::Exit);
    QCOMPARE(stages(f), stagesAt(GradeShown));
    QCOMPARE(f.label(layout::Label::TaskOrGrade)->text(),
             QStringLiteral("Ваша оценка: 5")); // 2 errors in 30, p = 93.3
    QCOMPARE(f.endRequests, 0);
    QVERIFY(!f.find<QTimer>("Timer1")->isActive());
    using enum layout::Button;
    // isVisibleTo() reports a widget's own hidden state, not its position. Next counted as visible
    // while it lay outside the window, so this shows that it is now really hidden.
    for (layout::Button gone : {Check, Next, CheckDraft})
        QVERIFY(!f.command(gone)->isVisibleTo(f.window.get()));
    for (layout::Button left : {Exit, Operations, Example, Precedence})
        QVERIFY(f.command(left)->isVisibleTo(f.window.get()));
    for (int n = 1; n <= 80; ++n)
        QVERIFY(!f.text(n)->isVisibleTo(f.window.get()));
    QCOMPARE(f.shownPictures(), QList<int>{});
    // The captions of the table, the result's header and the answer's echo go with the table.
    const QStringList hidden{"Label3", "Label8", "Label15", "Label16", "Label19"};
    // The != works as an exclusive or: a label must be visible exactly when its name is not in the
    // list. For Label3, visible is false and contained is true, so the check passes.
    for (const designed::Place& label : designed::labels)
        QVERIFY2(f.find(label.name)->isVisibleTo(f.window.get()) != hidden.contains(label.name),
                 label.name);
    QCOMPARE(f.label(layout::Label::TaskOrGrade)->pos(), QPoint(66, 200));
    QCOMPARE(f.label(layout::Label::QuestionNumber)->text(), QString::number(last));
    QCOMPARE(f.label(layout::Label::ErrorCount)->text(), QStringLiteral("2"));
    QCOMPARE(f.label(layout::Label::CorrectionsNote)->text(), QString());

    f.press(layout::Button::Exit);
    QCOMPARE(f.endRequests, 1);
    QCOMPARE(stages(f), stagesAt(GradeShown));
}

void TestWholeTest::gradeFromFewQuestions_data()
{
    // The rows must supply the columns questions, errors and caption with the types fetched in the
    // test, since QFETCH looks them up by name and type.
    addGradeRows(7);
}

// The wrong answers spread evenly over the test, the first of them wrong.
void TestWholeTest::gradeFromFewQuestions()
{
    QFETCH(int, questions);
    QFETCH(int, errors);
    QFETCH(QString, caption);
    WindowFixture f;
    f.press(layout::Button::Start);
    for (int q = 0; q < questions; ++q) {
        // Next comes before each question except the first, so the loop ends on a checked question
        // with no new one opened.
        if (q > 0)
            f.press(layout::Button::Next);
        // This marks exactly `errors` of the questions as wrong. With 7 questions and 3 errors, q
        // * 3 % 7 runs 0, 3, 6, 2, 5, 1, 4, and the values below 3 fall at q = 0, 3 and 5. No
        // errors gives no wrong answer, as 0 < 0 is false.
        f.typeAnswer((q * errors) % questions < errors ? 1 : 0);
        f.press(layout::Button::Check);
    }
    // The stage is still Asking only if the rows keep below the full number of questions; a full
    // test would stand at LastChecked.
    QCOMPARE(stages(f), stagesAt(core::Stage::Asking));
    f.press(layout::Button::Exit);
    QCOMPARE(f.label(layout::Label::TaskOrGrade)->text(), caption);
    QCOMPARE(f.endRequests, 0);
    QCOMPARE(stages(f), stagesAt(core::Stage::GradeShown));
    f.press(layout::Button::Exit);
    QCOMPARE(f.endRequests, 1);
    QCOMPARE(f.notices, QStringList{});
}

// With a single checked question, the first Exit already requests the end, and the task caption
// stays where a grade would otherwise appear.
void TestWholeTest::exitAfterTheFirstQuestionEndsWithoutGrade()
{
    WindowFixture f;
    f.press(layout::Button::Start);
    f.typeAnswer();
    f.press(layout::Button::Check);
    f.press(layout::Button::Exit);
    QCOMPARE(f.endRequests, 1);
    QCOMPARE(f.label(layout::Label::TaskOrGrade)->text(),
             QStringLiteral("Составьте таблицу истинности логического выражения"));
}

void TestWholeTest::checkShowsVerdictEchoAndCount()
{
    WindowFixture f;
    // Fixing the order of questions makes the expected echo a constant; the digits compared below
    // belong to this question.
    f.order = {17};
    f.press(layout::Button::Start);
    QVERIFY(!f.label(layout::Label::AnswerEcho)->isVisibleTo(f.window.get()));
    // The count is blank until the first Check and only then becomes "0", so a blank means that
    // nothing has been graded yet.
    QCOMPARE(f.label(layout::Label::ErrorCount)->text(), QString());
    f.typeAnswer();
    f.press(layout::Button::Check);
    QCOMPARE(f.label(layout::Label::Verdict)->text(), QStringLiteral("Правильно"));
    QVERIFY(f.label(layout::Label::AnswerEcho)->isVisibleTo(f.window.get()));
    QCOMPARE(f.label(layout::Label::AnswerEcho)->text(), QStringLiteral("Был дан ответ: 00101010"));
    QCOMPARE(f.label(layout::Label::ErrorCount)->text(), QStringLiteral("0"));
}

// Fills all draft columns and two further text fields but no graded cell, to show that Check looks
// for an answer in the graded cells alone.
void TestWholeTest::draftCellsAloneAreNoAnswer()
{
    WindowFixture f;
    f.press(layout::Button::Start);
    for (int n = 1; n <= core::draftColumnCount; ++n)
        f.typeColumn(core::draftColumn(n), "10101010");
    f.text(1)->setText("1");
    f.text(76)->setText("¬B");
    f.press(layout::Button::Check);
    // The notice is compared exactly, its trailing blanks included.
    QCOMPARE(f.notices, QStringList{"Введите ответ    "});
    // The refused Check has not graded the question, so Next must refuse too, with a notice of its
    // own, and stay at question 1.
    f.press(layout::Button::Next);
    QCOMPARE(f.notices.last(), QStringLiteral("Нажмите кнопку ПРОВЕРИТЬ    "));
    QCOMPARE(f.label(layout::Label::QuestionNumber)->text(), QStringLiteral("1"));
}

void TestWholeTest::checkGradesOnce()
{
    WindowFixture f;
    f.order = {1};
    f.press(layout::Button::Start);
    f.typeAnswer(2);
    f.press(layout::Button::Check);
    QCOMPARE(f.label(layout::Label::Verdict)->text(), QStringLiteral("Ошибка"));
    QCOMPARE(f.label(layout::Label::AnswerEcho)->text(), QStringLiteral("Был дан ответ: 0110"));

    f.typeAnswer(); // corrected after the check: too late
    // Verdict, echo and count all keep the first check's result: the count is still 1, neither
    // lowered by the right answer nor raised by the second press.
    f.press(layout::Button::Check);
    QCOMPARE(f.label(layout::Label::Verdict)->text(), QStringLiteral("Ошибка"));
    QCOMPARE(f.label(layout::Label::AnswerEcho)->text(), QStringLiteral("Был дан ответ: 0110"));
    QCOMPARE(f.label(layout::Label::ErrorCount)->text(), QStringLiteral("1"));

    for (core::TableColumn column :
         core::gradedColumns) // every graded cell emptied after the check
        for (int row = 1; row <= 8; ++row)
            f.cell(column, row)->clear();
    // An emptied answer still draws the notice after grading, but leaves verdict and count alone.
    // The list holds this one notice, so the second Check above raised none.
    f.press(layout::Button::Check);
    QCOMPARE(f.notices, QStringList{"Введите ответ    "});
    QCOMPARE(f.label(layout::Label::ErrorCount)->text(), QStringLiteral("1"));
    QCOMPARE(f.label(layout::Label::Verdict)->text(), QStringLiteral("Ошибка"));
}

void TestWholeTest::nextClearsTheQuestion()
{
    WindowFixture f;
    f.order = {17, 1};
    f.press(layout::Button::Start);
    // A text of the test's own in field 1 shows that Next leaves this field as it is; a standard
    // caption could not tell keeping from rewriting.
    f.text(1)->setText(QStringLiteral("X"));
    f.typeAnswer();
    f.typeColumn(core::TableColumn::D1, "00111111");
    f.text(80)->setText(QStringLiteral("A∨B"));
    f.press(layout::Button::Check);
    // Set by hand so that there is something to clear, without going through the draft check.
    f.label(layout::Label::DraftVerdict)->setText(QStringLiteral("Верно"));
    f.press(layout::Button::Next);

    QCOMPARE(f.label(layout::Label::QuestionNumber)->text(), QStringLiteral("2"));
    QCOMPARE(f.shownPictures(), QList<int>{1});
    QCOMPARE(f.text(1)->text(), QStringLiteral("X"));
    QCOMPARE(f.text(2)->text(), QStringLiteral("B"));
    // Fields 1 and 2 survive Next; the rest, typed answer and draft included, must come out empty.
    for (int n = 3; n <= 80; ++n)
        QCOMPARE(f.text(n)->text(), QString());
    QCOMPARE(f.label(layout::Label::Verdict)->text(), QString());
    QCOMPARE(f.label(layout::Label::DraftVerdict)->text(), QString());
    QVERIFY(!f.label(layout::Label::AnswerEcho)->isVisibleTo(f.window.get()));
    QCOMPARE(f.label(layout::Label::ErrorCount)->text(), QStringLiteral("0"));
}

namespace
{

// Notes the frames of a window and the paints of its text fields, in the order they come.
class FrameWatch : public QObject
{
  public:
    // A filter on the application sees the events of all objects in its thread, so one watch
    // covers the window and all its fields. The window is not owned and must outlive the watch.
    explicit FrameWatch(QWidget* window) : window(window) { qApp->installEventFilter(this); }
    ~FrameWatch() override { qApp->removeEventFilter(this); }

    // Counts from 1 at the first update request after the watch starts; a paint noted under 0 came
    // before any request.
    int frames = 0;
    QMap<QObject*, QList<int>> paintedInFrame; // text field -> the frames it was painted in

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only requests to the native window count as frames, so those sent to widgets don't add
        // to the number. The handle exists only once the window has been created, hence the show()
        // before watching.
        if (event->type() == QEvent::UpdateRequest && watched == window->windowHandle())
            ++frames;
        if (event->type() == QEvent::Paint && qobject_cast<QLineEdit*>(watched))
            paintedInFrame[watched] << frames;
        // Returning false passes each event on, so watching does not change what is painted.
        return false;
    }

  private:
    QWidget* window;
};

} // namespace

void TestWholeTest::nextRepaintsTheTableInOneFrame()
{
    WindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get(), patienceMs));
    f.press(layout::Button::Start);
    f.typeAnswer();
    // Gives each field something to lose, so that emptying it really calls for a repaint. The
    // verdict of the Check that follows doesn't matter here.
    for (int n = 3; n <= 80; ++n)
        f.text(n)->setText(QStringLiteral("1"));
    f.press(layout::Button::Check);
    QTest::qWait(50); // every earlier paint is done

    FrameWatch watch(f.window.get());
    f.press(layout::Button::Next);
    // press() returns before the event loop runs again. Updates that Next merely schedules are
    // still pending, while an immediate repaint would already be noted here.
    QCOMPARE(watch.paintedInFrame.size(), 0); // nothing painted while Next runs
    QTRY_VERIFY_WITH_TIMEOUT(watch.paintedInFrame.contains(f.text(80)), patienceMs);
    // Leaves time for a late second frame, which would add another number to a field's list and
    // fail the comparisons below.
    QTest::qWait(50);
    // The 78 emptied fields (neighbours may join them) reach the screen in one frame, once.
    const int frame = watch.paintedInFrame.value(f.text(3)).value(0, -1);
    // Comparing whole lists catches both faults: a field painted twice has two entries, and one
    // never painted has an empty list, which differs even from the fallback {-1}.
    for (int n = 3; n <= 80; ++n)
        QCOMPARE(watch.paintedInFrame.value(f.text(n)), QList<int>{frame});
    for (const QList<int>& frames : std::as_const(watch.paintedInFrame))
        QCOMPARE(frames, QList<int>{frame});
}

// Supplies a main() with the QApplication that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestWholeTest)
#include "test_whole_test.moc"

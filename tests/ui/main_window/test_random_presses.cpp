// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Random presses and typing on the real widgets, offscreen, checked against invariants of what
// the window shows. Set TRUTH_TABLES_SEED to replay a run.
#include "adversarial_texts.h"
#include "random_seed.h"
#include "stage_shown.h"
#include "window_fixture.h"

#include <QApplication>
#include <QTimer>

#include <random>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime; GCC ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace
{

// Bytes of heap in use now; under AddressSanitizer its own count, which leaves out freed
// memory held in quarantine.
std::size_t heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

const QStringList noticeTexts{"Нажмите кнопку НАЧАТЬ ТЕСТ    ", "Нажмите кнопку ПРОВЕРИТЬ    ",
                              "Введите ответ    "};

} // namespace

class TestRandomPresses : public QObject
{
    Q_OBJECT
  private slots:
    void cleanup();
    void randomPressesKeepTheWindowSound();
    void tenHoursOfClock();

  private:
    void checkWindow(const WindowFixture& f);
};

void TestRandomPresses::cleanup()
{
    checkNoWindowLeft();
}

void TestRandomPresses::checkWindow(const WindowFixture& f)
{
    const core::QuizState& s = f.window->quizState();
    QVERIFY(s.questionNo >= 0 && s.questionNo <= core::questionCount);
    QVERIFY(s.gradedCount == s.questionNo || s.gradedCount == s.questionNo - 1);
    QVERIFY(s.errorCount <= s.gradedCount);
    QCOMPARE(f.label(layout::Label::QuestionNumber)->text(),
             s.questionNo ? QString::number(s.questionNo) : QString());
    if (s.gradedCount > 0)
        QCOMPARE(f.label(layout::Label::ErrorCount)->text(), QString::number(s.errorCount));
    // What the pupil sees tells the stage the state is at, after every operation.
    const core::Stage stage = core::stageOf(s);
    QCOMPARE(stageShown(f), stageName(stage));
    const QList<int> shown = f.shownPictures();
    if (stage == core::Stage::NotStarted || stage == core::Stage::GradeShown)
        QCOMPARE(shown, QList<int>{});
    else
        QCOMPARE(shown, QList<int>{s.currentExpression()});
    QCOMPARE(f.command(layout::Button::Start)->isVisibleTo(f.window.get()), !s.started);
    for (const QString& notice : f.notices)
        QVERIFY2(noticeTexts.contains(notice), qPrintable(notice));
}

void TestRandomPresses::randomPressesKeepTheWindowSound()
{
    std::mt19937_64 random(randomSeed());

    constexpr int operations = 5000;
    auto f = std::make_unique<WindowFixture>();
    int programs = 1, presses = 0, typed = 0;
    for (int i = 0; i < operations; ++i) {
        const int kind = int(random() % 10);
        if (kind < 4) {
            // Any button the pupil can reach: shown, by mouse or, for Next at the last question, by
            // the keyboard.
            const int number = int(random() % 8) + 1;
            QPushButton* button = f->command(layout::Button(number));
            if (button->isVisibleTo(f->window.get()))
                QTest::mouseClick(button, Qt::LeftButton);
            ++presses;
        } else if (kind < 6 && !f->currentFormula().isEmpty()) {
            f->typeAnswer(int(random() % 3) == 0 ? int(random() % 4) + 1 : 0);
        } else if (kind < 9) {
            const int number = int(random() % 80) + 1;
            const auto& texts = adversarialTexts();
            const std::string text = random() % 3 ? texts[random() % texts.size()]
                                                  : std::string(random() % 2 ? "1" : "0");
            f->text(number)->setText(QString::fromStdString(text));
            ++typed;
        } else {
            // Close a reference window now and then, as the pupil would.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != f->window.get() && w->isVisible() && random() % 2)
                    w->close();
        }
        checkWindow(*f);
        if (QTest::currentTestFailed()) {
            qInfo("failed at operation %d", i);
            return;
        }
        if (f->endRequests > 0) {
            f = std::make_unique<WindowFixture>();
            ++programs;
        }
    }
    qInfo("%d operations: %d presses, %d typed texts, %d programs", operations, presses, typed,
          programs);
}

void TestRandomPresses::tenHoursOfClock()
{
    WindowFixture f;
    QTimer* timer = f.find<QTimer>("Timer1");
    timer->stop(); // the test ticks it itself, 36,000 times
    const auto tick = [timer] { QMetaObject::invokeMethod(timer, "timeout"); };
    for (int i = 0; i < 600; ++i)
        tick();
    const std::size_t before = heapInUse();
    for (int i = 600; i < 36000; ++i)
        tick();
    const std::size_t after = heapInUse();
    QCOMPARE(f.label(layout::Label::Minutes)->text(), QStringLiteral("600"));
    QCOMPARE(f.label(layout::Label::Seconds)->text(), QStringLiteral("0"));
    qInfo("heap in use after 10 minutes: %zu bytes, after 10 hours: %zu bytes", before, after);
    QVERIFY2(after <= before + 16 * 1024, "the heap grew with the clock");
}

QTEST_MAIN(TestRandomPresses)
#include "test_random_presses.moc"

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcements.h"
#include "desktop/qt_tricks.h"
#include "patience.h"
#include "screen_reader/announcer.h"
#include "window_fixture.h"
#include "words/moments.h"

#include <QAccessible>

// What a braille display is given as the test goes on: each message that is spoken comes with
// a line of its own, held by a label that has no name, so that a screen reader writes it on the
// display and does not speak it.

namespace
{

// The result column as typed, R1 first.
QString typedResult(const WindowFixture& f)
{
    QString result;
    for (int row = 1; row <= 8; ++row)
        result += f.cell(core::TableColumn::R, row)->text();
    return result;
}

} // namespace

class TestBrailleLine : public QObject
{
    Q_OBJECT
  private slots:
    void cleanup() { checkNoWindowLeft(); }

    void eachMessageHasItsLine()
    {
        WindowFixture f;
        f.order = {17, 1};
        Announcements display(f.window.get());
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get(), patienceMs));
        QTRY_COMPARE_WITH_TIMEOUT(display.spoken.size(), 1, patienceMs);
        f.press(layout::Button::Start);
        f.typeAnswer(2);
        const QString wrong = typedResult(f);
        f.press(layout::Button::Check);
        f.press(layout::Button::Check);
        f.press(layout::Button::CheckDraft);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        f.press(layout::Button::Next);
        f.typeAnswer();
        const QString right = typedResult(f);
        f.press(layout::Button::Check);
        f.press(layout::Button::Exit);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        if (!ui::holdsHere(ui::QtTrick::NotificationLabelIsBrailleOnly)) {
            // The screen reader shows the spoken words: no line of braille of its own.
            QCOMPARE(display.brailled, QStringList(display.spoken.size(), QString()));
            QCOMPARE(display.spoken.size(), 10);
            return;
        }
        const QStringList expected{
            QString::fromStdString(words::opening().braille),
            "Вопрос 1: (A или B) и не C",
            "Ошибка. Ошибок 1. Ответ " + wrong,
            "Уже проверено. Ошибка. Ошибок 1. Ответ " + wrong,
            "Черновик: Ошибка",
            QString::fromStdString(words::time(f.window->quizState().elapsedSeconds).braille),
            "Вопрос 2: A и не B",
            "Правильно. Ошибок 1. Ответ " + right,
            "Ваша оценка: 3",
            "Ваша оценка: 3",
        };
        QCOMPARE(display.brailled, expected);
        QCOMPARE(display.spoken.size(), 10);
    }
};

QTEST_MAIN(TestBrailleLine)
#include "test_braille_line.moc"

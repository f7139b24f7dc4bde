// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcer.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QImage>

// What a screen reader hears from the main window: the notifications that appear as the test
// goes on, and the names of the grid's fields.

namespace
{

// Records each showing of the window's voice with what it gives a screen reader then; the
// accessibility bridge speaks a notification when it is shown.
class Listener : public QObject
{
  public:
    explicit Listener(QWidget* window) : voice(window->findChild<ui::Announcer*>())
    {
        voice->installEventFilter(this);
    }

    QStringList heard;

  protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(voice);
            heard << (face->role() == QAccessible::Notification ? face->text(QAccessible::Name)
                                                                : QStringLiteral("(no role)"));
        }
        return false;
    }

  private:
    ui::Announcer* voice;
};

QString accessibleName(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

} // namespace

class TestSpokenWindow : public QObject
{
    Q_OBJECT
  private slots:
    // Each change that a seeing pupil notices is spoken as it appears, once per press, also
    // when the same words come again; a refusal is left to the notice box.
    void eachChangeIsSpokenWhenItAppears()
    {
        WindowFixture f;
        f.window->show();
        Listener listener(f.window.get());
        QStringList& heard = listener.heard;
        f.order = {17, 1};
        f.press(8);
        QCOMPARE(heard, QStringList{});
        f.press(1);
        QCOMPARE(heard, QStringList{"Вопрос 1. Формула: в скобках, а или бэ, и не цэ. Три "
                                    "аргумента: а, бэ, цэ."});
        f.typeAnswer();
        f.press(2);
        f.press(8);
        f.press(8);
        f.press(2); // already graded: nothing changes, nothing is said
        f.press(4);
        f.typeAnswer(3);
        f.press(2);
        f.press(3);
        QCOMPARE(heard.mid(1),
                 (QStringList{
                     "Правильно. Был дан ответ: 0 0 1 0 1 0 1 0. Ошибок: 0.",
                     "Черновик: Ошибка.",
                     "Черновик: Ошибка.",
                     "Вопрос 2. Формула: а и не бэ. Два аргумента: а, бэ; столбец цэ и строки с "
                     "пятой по восьмую остаются пустыми.",
                     "Ошибка. Был дан ответ: 0 0 0 0. Ошибок: 1.",
                     "Ваша оценка: 3",
                 }));
        QCOMPARE(f.notices, QStringList{"Нажмите кнопку НАЧАТЬ ТЕСТ    "});
    }

    // The window first says how to start, once it is active and has been named.
    void theOpeningSaysHowToStart()
    {
        WindowFixture f;
        Listener listener(f.window.get());
        const QStringList& heard = listener.heard;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QTRY_COMPARE(heard.size(), 1);
        QVERIFY(heard[0].startsWith("Тест ещё не начат. Чтобы начать, нажмите Shift+Tab четыре "
                                    "раза, до кнопки Начать тест"));
        QCOMPARE(f.window->focusWidget(), f.command(2));
    }

    // The voice is unseen: it paints nothing, takes no focus and no click.
    void theVoiceLeavesTheWindowAsItWas()
    {
        WindowFixture f;
        f.window->show();
        f.press(1);
        auto* voice = f.window->findChild<ui::Announcer*>();
        QVERIFY(voice->isVisible());
        const QImage speaking = f.window->grab().toImage();
        voice->hide();
        QCOMPARE(f.window->grab().toImage(), speaking);
        QCOMPARE(voice->focusPolicy(), Qt::NoFocus);
        QVERIFY(voice->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    // A draft cell's name carries the header that the pupil wrote over its column.
    void draftCellsNameTheirHeader()
    {
        WindowFixture f;
        QCOMPARE(accessibleName(f.cell(3, 2)), "черновик 1, строка 2");
        QTest::keyClicks(f.text(76), "¬B");
        QCOMPARE(accessibleName(f.cell(3, 2)), "черновик 1: ¬B, строка 2");
        QCOMPARE(accessibleName(f.cell(3, 8)), "черновик 1: ¬B, строка 8");
        QCOMPARE(accessibleName(f.cell(4, 1)), "черновик 2, строка 1");
        f.press(1); // the headers are emptied with the table
        QCOMPARE(accessibleName(f.cell(3, 2)), "черновик 1, строка 2");
    }
};

QTEST_MAIN(TestSpokenWindow)
#include "test_spoken_window.moc"

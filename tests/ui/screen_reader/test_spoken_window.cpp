// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcements.h"
#include "patience.h"
#include "screen_reader/announcer.h"
#include "window_fixture.h"
#include "words/moments.h"

#include <QAccessible>
#include <QImage>
#include <QRegularExpression>

// What a screen reader hears: from the main window the notifications that appear as the test
// goes on and the names of the grid's fields, and the reference windows' lines of text.

namespace
{

QString accessibleName(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// The reference window opened by a button, and the texts it gives a screen reader as static
// text, in Tab order from the first.
QWidget* openReference(const WindowFixture& f, layout::Button button)
{
    f.press(button);
    return f.window->referenceWindows().window(
        ui::Reference(int(button) - int(layout::Button::Operations)));
}

QStringList linesOf(QWidget* reference)
{
    QStringList lines;
    QWidget* first = nullptr;
    for (QWidget* w = reference->nextInFocusChain(); w != first && w != reference;
         w = w->nextInFocusChain()) {
        if (!first)
            first = w;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        lines << (face->role() == QAccessible::StaticText ? face->text(QAccessible::Name)
                                                          : QStringLiteral("(not text)"));
    }
    return lines;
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
        Announcements listener(f.window.get());
        QStringList& heard = listener.spoken;
        f.order = {17, 1};
        f.press(layout::Button::CheckDraft);
        QCOMPARE(heard, QStringList{});
        f.press(layout::Button::Start);
        QCOMPARE(heard, QStringList{"Вопрос 1. и а или бэ, и не цэ. Три "
                                    "аргумента, а, бэ, цэ."});
        f.typeAnswer();
        f.press(layout::Button::Check);
        f.press(layout::Button::CheckDraft);
        f.press(layout::Button::CheckDraft);
        f.press(layout::Button::Check); // already graded: nothing changes, and the verdict that
                                        // stands is said
        f.press(layout::Button::Next);
        f.typeAnswer(3);
        f.press(layout::Button::Check);
        f.press(layout::Button::Exit);
        QCOMPARE(heard.mid(1),
                 (QStringList{
                     "Правильно. Ошибок 0. Ответ 0 0 1 0 1 0 1 0.",
                     "Черновик. Ошибка.",
                     "Черновик. Ошибка.",
                     "Уже проверено. Правильно. Ошибок 0. Ответ 0 0 1 0 1 0 1 0.",
                     "Вопрос 2. а и не бэ. Два аргумента, а и бэ, столбец цэ и строки с "
                     "пятой по восьмую остаются пустыми.",
                     "Ошибка. Ошибок 1. Ответ 0 0 0 0.",
                     "Ваша оценка, 3",
                 }));
        QCOMPARE(f.notices, QStringList{"Нажмите кнопку НАЧАТЬ ТЕСТ    "});
    }

    // F2 says again what the question is, or how to start, or the grade; F3 the time, both
    // wherever the focus is.
    void keysSayTheQuestionAndTheTime()
    {
        WindowFixture f;
        f.order = {17, 1};
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get(), patienceMs));
        Announcements listener(f.window.get());
        QStringList& heard = listener.spoken;
        const auto say = [&f](Qt::Key key) {
            QTest::keyClick(QApplication::focusWidget(), key);
            return words::time(f.window->quizState().elapsedSeconds).speech;
        };
        say(Qt::Key_F2);
        QCOMPARE(heard, QStringList{QString::fromStdString(words::opening().speech)});
        f.press(layout::Button::Start);
        f.cell(core::TableColumn::C, 5)->setFocus();
        say(Qt::Key_F2);
        const QString question = "Вопрос 1. и а или бэ, и не цэ. Три "
                                 "аргумента, а, бэ, цэ.";
        QCOMPARE(heard.mid(1), (QStringList{question, question}));
        const std::string time = say(Qt::Key_F3);
        QCOMPARE(heard.last(), QString::fromStdString(time));
        f.typeAnswer();
        f.press(layout::Button::Check);
        f.press(layout::Button::Next);
        f.typeAnswer(1);
        f.press(layout::Button::Check);
        f.press(layout::Button::Exit);
        say(Qt::Key_F2);
        QCOMPARE(heard.last(), "Ваша оценка, 3");
    }

    // The window first says how to start, once it is active and has been named, and the way it
    // tells leads to Start.
    void theOpeningSaysHowToStart()
    {
        WindowFixture f;
        Announcements listener(f.window.get());
        const QStringList& heard = listener.spoken;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get(), patienceMs));
        QTRY_COMPARE_WITH_TIMEOUT(heard.size(), 1, patienceMs);
        QVERIFY(heard[0].startsWith("Тест не начат. Shift Tab 4 раза, пробел. Так вы нажмёте "
                                    "кнопку Начать тест."));
        QCOMPARE(f.window->focusWidget(), f.command(layout::Button::Check));
        for (int step = 0; step < 4; ++step) // as the words say
            QTest::keyClick(f.window->focusWidget(), Qt::Key_Backtab);
        QCOMPARE(f.window->focusWidget(), f.command(layout::Button::Start));
    }

    // The voice is unseen: shown, as where it tells each moment by showing itself, it paints
    // nothing, takes no focus and no click.
    void theVoiceLeavesTheWindowAsItWas()
    {
        WindowFixture f;
        f.window->show();
        f.press(layout::Button::Start);
        auto* voice = f.window->findChild<ui::Announcer*>();
        voice->show();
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
        QCOMPARE(accessibleName(f.cell(core::TableColumn::D1, 2)), "черновик 1, строка 2");
        QTest::keyClicks(f.text(76), "¬B");
        QCOMPARE(accessibleName(f.cell(core::TableColumn::D1, 2)), "черновик 1, ¬B, строка 2");
        QCOMPARE(accessibleName(f.cell(core::TableColumn::D1, 8)), "черновик 1, ¬B, строка 8");
        QCOMPARE(accessibleName(f.cell(core::TableColumn::D2, 1)), "черновик 2, строка 1");
        f.press(layout::Button::Start); // the headers are emptied with the table
        QCOMPARE(accessibleName(f.cell(core::TableColumn::D1, 2)), "черновик 1, строка 2");
    }

    // A result cell's name says its row's arguments as typed, whatever they are, and never the
    // answer's, an empty one unnamed; emptied with the table, it says so.
    void resultCellsNameTheirRow()
    {
        WindowFixture f;
        f.order = {17, 1};
        f.press(layout::Button::Start);
        QTest::keyClicks(f.cell(core::TableColumn::A, 5), "1");
        QTest::keyClicks(f.cell(core::TableColumn::C, 5), "0 ");
        QCOMPARE(accessibleName(f.cell(core::TableColumn::R, 5)),
                 "результат, строка 5, а 1, цэ 0 пробел");
        QCOMPARE(accessibleName(f.cell(core::TableColumn::R, 4)),
                 "результат, строка 4, аргументы пусты");
        f.typeAnswer();
        QCOMPARE(accessibleName(f.cell(core::TableColumn::R, 5)),
                 "результат, строка 5, а 1, бэ 0, цэ 0");
        QCOMPARE(accessibleName(f.cell(core::TableColumn::R, 8)),
                 "результат, строка 8, а 1, бэ 1, цэ 1");
        f.press(layout::Button::Check);
        f.press(layout::Button::Next); // to a question of two arguments
        QCOMPARE(accessibleName(f.cell(core::TableColumn::R, 5)),
                 "результат, строка 5, аргументы пусты");
        QTest::keyClicks(f.cell(core::TableColumn::C, 5), "1");
        QCOMPARE(accessibleName(f.cell(core::TableColumn::R, 5)), "результат, строка 5, цэ 1");
    }

    // The precedence window gives its three lines as they are drawn, without the punctuation
    // that a screen reader would read aloud.
    void precedenceReadsAsDrawn()
    {
        WindowFixture f;
        QCOMPARE(linesOf(openReference(f, layout::Button::Precedence)),
                 (QStringList{"Логические операции имеют следующий приоритет",
                              "действия в скобках, инверсия, конъюнкция",
                              "дизъюнкция, импликация, эквиваленция"}));
    }

    // The worked example reads column by column, as the pupil fills the table.
    void exampleReadsColumnByColumn()
    {
        WindowFixture f;
        QCOMPARE(linesOf(openReference(f, layout::Button::Example)),
                 (QStringList{"Аргументы", "Черновик для действий, не проверяется",
                              "аргумент а, 0, 0, 1, 1", "аргумент бэ, 0, 1, 0, 1",
                              "аргумент цэ, пусто", "черновик 1, заголовок не бэ, 1, 0, 1, 0",
                              "черновик 2, заголовок а и не бэ, 0, 0, 1, 0", "черновик 3, пусто",
                              "черновик 4, пусто", "черновик 5, пусто", "результат, 0, 0, 1, 0",
                              "Строки с пятой по восьмую пусты."}));
    }

    // Each operation reads its header, then its truth table row by row with values checked
    // against the tests' own evaluation, then what stands below the table.
    void operationsReadRowByRow()
    {
        WindowFixture f;
        const QStringList lines = linesOf(openReference(f, layout::Button::Operations));
        QCOMPARE(lines.value(0), "Основные логические операции");
        QStringList table{"не, инверсия. Логическое отрицание. Обозначения, not, не.",
                          "Таблица истинности", "а 0, не а 1.", "а 1, не а 0."};
        QCOMPARE(lines.mid(1, 4), table);
        const QList<std::pair<QString, QString>> binary{{"A∨B", "а или бэ"},
                                                        {"A∧B", "а и бэ"},
                                                        {"A→B", "из а следует бэ"},
                                                        {"A↔B", "а равносильно бэ"}};
        for (const auto& [formula, said] : binary) {
            const QString values = formula_reader::resultOf(formula);
            const qsizetype at =
                lines.indexOf(QStringLiteral("а 0, бэ 0, %1 %2.").arg(said, values[0]));
            QVERIFY2(at > 0, qPrintable(formula));
            for (int row = 1; row < 4; ++row)
                QCOMPARE(lines.value(at + row), QStringLiteral("а %1, бэ %2, %3 %4.")
                                                    .arg(row >> 1)
                                                    .arg(row & 1)
                                                    .arg(said, values[row]));
        }
        QVERIFY(lines.contains("или, дизъюнкция. Логическое сложение. Обозначения, or, или, v."));
        QVERIFY(lines.contains("и, конъюнкция. Логическое умножение. Обозначения, and, и, "
                               "амперсанд."));
        QVERIFY(lines.contains("Эквиваленция. Логическая равнозначность, тильда, равносильно."));
        QVERIFY(lines.contains("Импликация. Логическое следование. Обозначение, из, следует."));
        QVERIFY(lines.contains("Из лжи может следовать все, что угодно."));
        QVERIFY(lines.contains("Из истины, только истина."));
        QVERIFY(lines.contains("Истина тогда и только тогда, когда оба исходных высказывания "
                               "одновременно истинны или одновременно ложны."));
        QCOMPARE(lines.filter("Диаграмма Эйлера-Венна, ").size(), 3);
        for (const QString& line : lines)
            QVERIFY2(!line.contains(QRegularExpression("[:;()!–~&⇒⇔]|НЕ|ИЛИ|\\bИ\\b")),
                     qPrintable(line));
    }

    // The lines change nothing that is drawn, and the first takes the focus as the window
    // opens, so that a screen reader reads it at once and Tab goes on from there.
    void linesAreUnseenAndTakeTheFocus_data()
    {
        QTest::addColumn<layout::Button>("button");
        using enum layout::Button;
        for (layout::Button button : {Operations, Example, Precedence})
            QTest::addRow("Command%d", int(button)) << button;
    }
    void linesAreUnseenAndTakeTheFocus()
    {
        QFETCH(layout::Button, button);
        WindowFixture f;
        QWidget* reference = openReference(f, button);
        QVERIFY(QTest::qWaitForWindowActive(reference, patienceMs));
        const QStringList lines = linesOf(reference);
        QCOMPARE(accessibleName(reference->focusWidget()), lines.value(0));
        QTest::keyClick(reference->focusWidget(), Qt::Key_Tab);
        QCOMPARE(accessibleName(reference->focusWidget()), lines.value(1));
        const QImage withLines = reference->grab().toImage();
        for (QWidget* line : reference->findChildren<ui::UnseenText*>())
            line->hide();
        QCOMPARE(reference->grab().toImage(), withLines);
    }
};

QTEST_MAIN(TestSpokenWindow)
#include "test_spoken_window.moc"

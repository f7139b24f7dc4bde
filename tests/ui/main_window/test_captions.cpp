// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The captions of the main window: each fits its button, and what a screen reader says of a
// button or a part of the table names it by the caption the window shows, so that a caption
// renamed is renamed in the words as well.

#include "function_keys.h"
#include "notice.h"
#include "qs.h"
#include "window_fixture.h"
#include "words/key_names.h"
#include "words/moments.h"

Q_DECLARE_METATYPE(core::KeyCommand)

namespace
{

// A caption as a word in a sentence: its first letter in lower case.
QString inSentence(const QString& caption)
{
    return caption.left(1).toLower() + caption.mid(1);
}

} // namespace

class TestCaptions : public QObject
{
    Q_OBJECT
  private slots:
    void cleanup() { checkNoWindowLeft(); }

    // The width that a button's style asks for its caption in the button's own font, frame and
    // margins included (its size hint), within the button's designed width: a caption wider is
    // clipped.
    void captionFitsItsButton_data()
    {
        QTest::addColumn<int>("number");
        for (const layout::ButtonLook& look : layout::buttons)
            QTest::addRow("Command%d, %s", look.number, look.caption.data()) << look.number;
    }
    void captionFitsItsButton()
    {
        QFETCH(int, number);
        WindowFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get(), patienceMs));
        const QPushButton* button = f.command(layout::Button(number));
        const int needed = button->sizeHint().width();
        QVERIFY2(needed <= button->width(),
                 qPrintable(QStringLiteral("«%1» needs %2 pixels, and Command%3 is %4 wide "
                                           "(ui/main_window/main_window_layout.cpp)")
                                .arg(button->text())
                                .arg(needed)
                                .arg(number)
                                .arg(button->width())));
    }

    // A key that presses a button, or leads to a part of the table under a caption, says what it
    // does by that caption.
    void keysAreNamedByTheCaptionsShown_data()
    {
        QTest::addColumn<core::KeyCommand>("command");
        QTest::addColumn<QString>("control");
        using enum core::KeyCommand;
        QTest::newRow("Check") << Check << "Command2";
        QTest::newRow("Exit") << Exit << "Command3";
        QTest::newRow("Next") << Next << "Command4";
        QTest::newRow("the example") << OpenExample << "Command6";
        QTest::newRow("the order of operations") << OpenPrecedence << "Command7";
        QTest::newRow("the arguments") << ToArguments << "Label15";
        QTest::newRow("the result") << ToResult << "Label3";
    }
    void keysAreNamedByTheCaptionsShown()
    {
        QFETCH(core::KeyCommand, command);
        QFETCH(QString, control);
        WindowFixture f;
        const QWidget* shown = f.find(control);
        const QString caption = shown->property("text").toString();
        QCOMPARE(qs(words::keyMeaning(command)), inSentence(caption));
        QVERIFY(qs(words::opening().speech).contains(inSentence(caption)));
    }

    // The opening tells which button Shift+Tab reaches, and the words after the last question
    // which one shows the grade, by their captions.
    void momentsNameTheButtonsByTheirCaptions()
    {
        WindowFixture f;
        const QString start = f.command(layout::Button::Start)->text();
        const QString exit = f.command(layout::Button::Exit)->text();
        QVERIFY2(qs(words::opening().speech).contains(QStringLiteral("кнопку ") + start),
                 qPrintable(qs(words::opening().speech)));
        QVERIFY2(qs(words::afterLastQuestion().braille).contains(exit),
                 qPrintable(qs(words::afterLastQuestion().braille)));
        QVERIFY2(qs(words::afterLastQuestion().speech).contains(inSentence(exit)),
                 qPrintable(qs(words::afterLastQuestion().speech)));
    }

    // The notices, and the note under the table, name a button in capitals, as the design
    // writes them: by the caption that the button shows.
    void noticesNameTheButtonsByTheirCaptions()
    {
        WindowFixture f;
        const QString start = f.command(layout::Button::Start)->text().toUpper();
        const QString check = f.command(layout::Button::Check)->text().toUpper();
        QCOMPARE(qs(core::noticeText(core::Notice::PressStart)),
                 QStringLiteral("Нажмите кнопку %1    ").arg(start));
        QCOMPARE(qs(core::noticeText(core::Notice::PressCheck)),
                 QStringLiteral("Нажмите кнопку %1    ").arg(check));
        QVERIFY(f.label(layout::Label::CorrectionsNote)->text().endsWith(" кнопку " + check));
    }
};

QTEST_MAIN(TestCaptions)
#include "test_captions.moc"

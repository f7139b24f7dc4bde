// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula_reader.h"
#include "function_keys.h"
#include "qs.h"
#include "question_bank.h"
#include "quiz_flow.h"
#include "words/cell_names.h"
#include "words/moments.h"

#include <QStringList>
#include <QTest>

using namespace core;

Q_DECLARE_METATYPE(words::Message)

namespace
{

// Reads a formula as the braille display shows it, with a reader of its own, and gives its value
// in each row of the table, as the tests' formula reader gives the value of the formula shown
// on the screen.
class BrailleReader
{
  public:
    explicit BrailleReader(const QString& shown)
    {
        QString spaced = shown;
        spaced.replace(QLatin1Char('('), QStringLiteral(" ( "))
            .replace(QLatin1Char(')'), QStringLiteral(" ) "));
        tokens = spaced.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }

    QString values(int arguments)
    {
        QString result;
        for (int row = 0; row < (1 << arguments); ++row) {
            for (int i = 0; i < arguments; ++i)
                letters[QString(QChar('A' + i))] = (row >> (arguments - 1 - i)) & 1;
            at = 0;
            const bool value = equivalence();
            if (at != tokens.size())
                return QStringLiteral("unread: ") + tokens.mid(at).join(' ');
            result += value ? QLatin1Char('1') : QLatin1Char('0');
        }
        return result;
    }

  private:
    bool take(const char* token)
    {
        if (at < tokens.size() && tokens[at] == QString::fromUtf8(token)) {
            ++at;
            return true;
        }
        return false;
    }
    bool equivalence()
    {
        bool value = implication();
        while (take("<->"))
            value = value == implication();
        return value;
    }
    bool implication()
    {
        bool value = disjunction();
        while (take("->")) {
            const bool conclusion = disjunction();
            value = !value || conclusion;
        }
        return value;
    }
    bool disjunction()
    {
        bool value = conjunction();
        while (take("или"))
            value = conjunction() || value;
        return value;
    }
    bool conjunction()
    {
        bool value = negation();
        while (take("и"))
            value = negation() && value;
        return value;
    }
    bool negation()
    {
        if (take("не"))
            return !negation();
        if (take("(")) {
            const bool value = equivalence();
            take(")");
            return value;
        }
        return at < tokens.size() ? letters.value(tokens[at++]) : false;
    }

    QStringList tokens;
    qsizetype at = 0;
    QHash<QString, bool> letters;
};

CheckOutcome graded(std::string_view verdict, const Column& answer)
{
    return {.graded = true, .verdict = verdict, .errorCount = 1, .answer = answer};
}

} // namespace

// What a braille display shows: a question whole on 40 cells, with no sign that a braille table
// has no cell for, and the same formula; every line as worded here by hand, and different from
// what is spoken, which is how the screen reader tells the line for the display from the words
// it speaks.
class TestBrailled : public QObject
{
    Q_OBJECT
  private slots:
    void questionFitsTheDisplay_data();
    void questionFitsTheDisplay();
    void lines_data();
    void lines();
    void time();
    void openingSaysHowToStartFirst();
    void cellsFitTheDisplay();
};

void TestBrailled::questionFitsTheDisplay_data()
{
    QTest::addColumn<int>("id");
    for (const Expression& asked : questionBank())
        QTest::addRow("%s", asked.formula.data()) << asked.id;
}

void TestBrailled::questionFitsTheDisplay()
{
    QFETCH(int, id);
    const Expression& asked = expression(id);
    // The last question's number is the longest.
    const QString line = qs(words::question(questionCount, id).braille);
    QVERIFY2(line.size() <= 40,
             qPrintable(QStringLiteral("expression %1, %2: its braille line is %3 cells, more "
                                       "than the display's 40: «%4»")
                            .arg(id)
                            .arg(qs(asked.formula))
                            .arg(line.size())
                            .arg(line)));
    const QString prefix = QStringLiteral("Вопрос %1: ").arg(questionCount);
    QVERIFY2(line.startsWith(prefix), qPrintable(line));
    for (const QChar sign : QStringLiteral("¬∧∨→↔"))
        QVERIFY2(!line.contains(sign), qPrintable(line));
    QCOMPARE(BrailleReader(line.mid(prefix.size())).values(asked.argumentCount),
             formula_reader::resultOf(qs(asked.formula)));
}

namespace
{

QuizState askingSecondOf(ExpressionId first, ExpressionId second, int exitPresses)
{
    QuizState state;
    state.started = true;
    state.questionNo = 2;
    state.questionOrder = {static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second)};
    state.gradedCount = 2;
    state.errorCount = 1;
    state.exitPresses = exitPresses;
    return state;
}

} // namespace

void TestBrailled::lines_data()
{
    QTest::addColumn<words::Message>("message");
    QTest::addColumn<QString>("shown");
    const Column answer{"0", "0", "1", "0", "1", "0", "1", "0"};
    QTest::newRow("question 7") << words::question(7, 17) << "Вопрос 7: (A или B) и не C";
    QTest::newRow("the last question") << words::question(questionCount, 1)
                                       << QStringLiteral("Вопрос %1: A и не B").arg(questionCount);
    QTest::newRow("F2 before Start")
        << words::questionAgain(QuizState{}) << qs(words::opening().braille);
    QTest::newRow("F2 on question 2 of expression 17")
        << words::questionAgain(askingSecondOf(5, 17, 0)) << "Вопрос 2: (A или B) и не C";
    QTest::newRow("F2 on question 2 of expression 1")
        << words::questionAgain(askingSecondOf(17, 1, 0)) << "Вопрос 2: A и не B";
    QTest::newRow("F2 once the grade is shown")
        << words::questionAgain(askingSecondOf(5, 17, 1)) << "Ваша оценка: 3";
    QTest::newRow("check, right") << words::checked(graded("Правильно", answer))
                                  << "Правильно. Ошибок 1. Ответ 00101010";
    QTest::newRow("check, no answer")
        << words::checked(graded("Ошибка", {})) << "Ошибка. Ошибок 1. Ответ пуст";
    QTest::newRow("check again") << words::checkedAgain(graded("Ошибка", answer))
                                 << "Уже проверено. Ошибка. Ошибок 1. Ответ 00101010";
    QTest::newRow("draft, right") << words::draftVerdict("Верно") << "Черновик: Верно";
    QTest::newRow("draft, wrong") << words::draftVerdict("Ошибка") << "Черновик: Ошибка";
    QTest::newRow("time") << words::time(65) << "Время 1:05";
    QTest::newRow("after the last question")
        << words::afterLastQuestion() << "Вопросов больше нет. Оценка: F10, Выход.";
    QTest::newRow("grade") << words::grade(gradeCaption(2, 1)) << "Ваша оценка: 3";
}

void TestBrailled::lines()
{
    QFETCH(words::Message, message);
    QFETCH(QString, shown);
    QCOMPARE(qs(message.braille), shown);
    QVERIFY2(!qs(message.speech).contains(shown), qPrintable(shown));
}

// The clock as a clock shows it, minutes and two digits of seconds, at every second of two
// hours.
void TestBrailled::time()
{
    for (int seconds = 0; seconds <= 2 * 3600; ++seconds) {
        const QString clock = QStringLiteral("Время %1:%2")
                                  .arg(seconds / 60)
                                  .arg(seconds % 60, 2, 10, QLatin1Char('0'));
        QCOMPARE(qs(words::time(seconds).braille), clock);
    }
}

// The display opens on the line's first 40 cells: they say how to start; the rest names every
// key.
void TestBrailled::openingSaysHowToStartFirst()
{
    const QString line = qs(words::opening().braille);
    QCOMPARE(line.left(40), QStringLiteral("Тест не начат. Shift+Tab 4 раза, пробел."));
    for (const CommandKey& key : commandKeys)
        QVERIFY2(line.contains(QStringLiteral(" F%1 ").arg(key.functionKey)),
                 qPrintable(QStringLiteral("F%1").arg(key.functionKey)));
}

// A screen reader shows a field's name, its text and its role, "аргумент а, строка 1 1 $l",
// and a braille display opens the line at the field's start unless the cursor, after the text,
// lies past the 40 cells. So every cell of a question's table, a result cell with any row of
// single signs or empty cells, fits 40 cells up to a sign typed, name and all; and empty, as
// Next leaves the table, whole.
void TestBrailled::cellsFitTheDisplay()
{
    QStringList names;
    for (int row = 1; row <= rowCount; ++row) {
        for (TableColumn column :
             {TableColumn::A, TableColumn::B, TableColumn::C, TableColumn::D1, TableColumn::D5})
            names << qs(words::cellName(column, "", row));
        for (const char* a : {"", "0", "1"})
            for (const char* b : {"", "0", "1"})
                for (const char* c : {"", "0", "1"})
                    names << qs(words::resultCellName(row, a, b, c));
    }
    for (TableColumn column : {TableColumn::A, TableColumn::C, TableColumn::D1, TableColumn::D5})
        names << qs(words::headerName(column));
    for (const QString& name : names) {
        QVERIFY2((name + " 1").size() <= 40, qPrintable(name + " 1"));
        QVERIFY2((name + "  $l").size() <= 40, qPrintable(name + "  $l"));
    }
}

QTEST_GUILESS_MAIN(TestBrailled)
#include "test_brailled.moc"

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "brailled.h"
#include "formula_reader.h"
#include "function_keys.h"
#include "question_bank.h"
#include "quiz_flow.h"
#include "speakable.h"
#include "spoken.h"

#include <QStringList>
#include <QTest>

using namespace core;

namespace
{

// The view need not end in a zero byte, so the size is passed along. Decoding from UTF-8 also
// makes later lengths count characters and not bytes, which matters for Cyrillic text.
QString qs(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Reads a formula as the braille display shows it, with a reader of its own, and gives its value
// in each row of the table, as the tests' formula reader gives the value of the formula shown
// on the screen.
class BrailleReader
{
  public:
    explicit BrailleReader(const QString& shown)
    {
        // The split is on spaces alone, so brackets get spaces of their own first: "не (A или B)"
        // becomes не, (, A, или, B, ). The doubled spaces this makes are dropped as empty parts.
        QString spaced = shown;
        spaced.replace(QLatin1Char('('), QStringLiteral(" ( "))
            .replace(QLatin1Char(')'), QStringLiteral(" ) "));
        tokens = spaced.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }

    // Parses the whole token list afresh for each row, with the row's values in `letters`, and
    // adds one digit per row: "A -> B" with two arguments gives "1101".
    QString values(int arguments)
    {
        QString result;
        for (int row = 0; row < (1 << arguments); ++row) {
            // A takes the highest bit and the last letter the lowest, the usual order of a truth
            // table: with three arguments row 4 is 100, so A is 1 and B and C are 0.
            for (int i = 0; i < arguments; ++i)
                letters[QString(QChar('A' + i))] = (row >> (arguments - 1 - i)) & 1;
            at = 0;
            const bool value = equivalence();
            // Tokens left over mean text the grammar does not read. The answer returned then is no
            // row of digits, so the comparison fails and shows where reading stopped.
            if (at != tokens.size())
                return QStringLiteral("unread: ") + tokens.mid(at).join(' ');
            result += value ? QLatin1Char('1') : QLatin1Char('0');
        }
        return result;
    }

  private:
    // Moves on only when the token matches, so a level can try its own operator and leave any
    // other token to its caller.
    bool take(const char* token)
    {
        if (at < tokens.size() && tokens[at] == QString::fromUtf8(token)) {
            ++at;
            return true;
        }
        return false;
    }
    // The loosest level. Each level takes its operands from the next tighter one, so precedence
    // lies in the chain of calls: equivalence, implication, disjunction, conjunction, negation.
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
            // The conclusion is read before it is used, since || would skip the call after a false
            // premise and leave its tokens unread. Chains group from the left: with all letters 0,
            // "A -> B -> C" is 1 -> 0, which is 0.
            const bool conclusion = disjunction();
            value = !value || conclusion;
        }
        return value;
    }
    bool disjunction()
    {
        bool value = conjunction();
        // The call stands left of || so that it runs even when the value is already true; its
        // operand must be consumed either way.
        while (take("или"))
            value = conjunction() || value;
        return value;
    }
    bool conjunction()
    {
        bool value = negation();
        // As with "или", the call comes first, so a false value does not stop the next operand
        // from being read.
        while (take("и"))
            value = negation() && value;
        return value;
    }
    bool negation()
    {
        // Calls itself, so "не не A" is read too, and the negation covers just the operand that
        // follows.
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
    // Index of the next unread token, shared by all the parsing methods; values() sets it back to
    // 0 for each row.
    qsizetype at = 0;
    QHash<QString, bool> letters;
};

// An outcome as after a graded check, with one error. The callers vary just the verdict and the
// column R that the texts are built from.
CheckOutcome graded(std::string_view verdict, const Column& answer)
{
    return {.graded = true, .verdict = verdict, .errorCount = 1, .answer = answer};
}

} // namespace

// What a braille display shows: a question whole on 40 cells, with no sign that a braille table
// has no cell for, and the same formula; and every line different from what is spoken, which
// is how the screen reader tells the line for the display from the words it speaks.
class TestBrailled : public QObject
{
    Q_OBJECT
  private slots:
    void questionFitsTheDisplay_data();
    void questionFitsTheDisplay();
    void linesDifferFromSpeech_data();
    void linesDifferFromSpeech();
    void time_data();
    void time();
    void openingNamesEveryKey();
};

// The formula names the row, so a failure tells which question it was; the test looks the
// expression up again by its id.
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
    const QString line = qs(brailledQuestion(expressionCount, id)); // the longest number
    // One character is counted as one cell. The prefix below takes 11 of the 40, which leaves 29
    // for the formula in words.
    QVERIFY2(line.size() <= 40, qPrintable(line));
    const QString prefix = QStringLiteral("Вопрос 30: ");
    QVERIFY2(line.startsWith(prefix), qPrintable(line));
    for (const QChar sign : QStringLiteral("¬∧∨→↔"))
        QVERIFY2(!line.contains(sign), qPrintable(line));
    // Truth values are compared, not spelling: the words go through BrailleReader and the signs
    // through the other reader, and both must give the same digits in the same row order.
    QCOMPARE(BrailleReader(line.mid(prefix.size())).values(asked.argumentCount),
             formula_reader::resultOf(qs(asked.formula)));
}

// Each row pairs the spoken and the displayed text for one event, built from the same arguments,
// so that any difference comes from the wording.
void TestBrailled::linesDifferFromSpeech_data()
{
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("brailled");
    const Column answer{"0", "0", "1", "0", "1", "0", "1", "0"};
    const ExpressionId first = questionBank().front().id;
    QTest::newRow("how to start") << qs(howToStart) << qs(howToStartBrailled);
    QTest::newRow("question") << qs(spokenQuestion(1, first)) << qs(brailledQuestion(1, first));
    QTest::newRow("check, right") << qs(spokenCheck(graded("Правильно", answer)))
                                  << qs(brailledCheck(graded("Правильно", answer)));
    QTest::newRow("check, no answer")
        << qs(spokenCheck(graded("Ошибка", {}))) << qs(brailledCheck(graded("Ошибка", {})));
    QTest::newRow("check again") << qs(spokenCheckAgain(graded("Ошибка", answer)))
                                 << qs(brailledCheckAgain(graded("Ошибка", answer)));
    QTest::newRow("draft, right") << qs(spokenDraftVerdict("Верно"))
                                  << qs(brailledDraftVerdict("Верно"));
    QTest::newRow("draft, wrong") << qs(spokenDraftVerdict("Ошибка"))
                                  << qs(brailledDraftVerdict("Ошибка"));
    QTest::newRow("time") << qs(spokenTime(65)) << qs(brailledTime(65));
    QTest::newRow("after the last question")
        << qs(afterLastQuestion) << qs(afterLastQuestionBrailled);
    // The caption itself is the line for the display here, and speakable() makes the spoken text
    // out of it.
    const std::string_view grade = gradeCaption(2, 1);
    QTest::newRow("grade") << qs(speakable(grade)) << qs(grade);
}

void TestBrailled::linesDifferFromSpeech()
{
    QFETCH(QString, spoken);
    QFETCH(QString, brailled);
    // An empty line is contained in any text, so it would also fail below, but with an empty
    // message.
    QVERIFY(!brailled.isEmpty());
    // Stricter than being unequal: the displayed line may not even occur as a part of the spoken
    // one.
    QVERIFY2(!spoken.contains(brailled), qPrintable(brailled));
}

// Seconds take two digits, as in 1:05, and minutes run on past 59, so an hour is 60:00.
void TestBrailled::time_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("shown");
    QTest::newRow("none") << 0 << QStringLiteral("Время 0:00");
    QTest::newRow("a minute and five seconds") << 65 << QStringLiteral("Время 1:05");
    QTest::newRow("an hour") << 3600 << QStringLiteral("Время 60:00");
}

void TestBrailled::time()
{
    QFETCH(int, seconds);
    QFETCH(QString, shown);
    QCOMPARE(qs(brailledTime(seconds)), shown);
}

void TestBrailled::openingNamesEveryKey()
{
    // The spaces on both sides keep F1 from being found inside F10, so the text must set each key
    // off with blanks.
    for (const CommandKey& key : commandKeys)
        QVERIFY2(qs(howToStartBrailled).contains(QStringLiteral(" F%1 ").arg(key.functionKey)),
                 qPrintable(QStringLiteral("F%1").arg(key.functionKey)));
}

QTEST_GUILESS_MAIN(TestBrailled)
#include "test_brailled.moc"

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula_reader.h"
#include "function_keys.h"
#include "qs.h"
#include "question_bank.h"
#include "words/cell_names.h"
#include "words/formula_words.h"
#include "words/moments.h"
#include "words/speakable.h"

#include <QHash>
#include <QRegularExpression>
#include <QTest>

#include <stdexcept>

using namespace core;
using words::spokenFormula;

namespace
{

// An independent speller: it takes the operations that the tests' own formula reader finds,
// innermost first, and names each from the names of its two parts, which it finds by trying
// every sign of the operation's text as the place where the parts meet. A part in brackets is
// set off by commas; the commas are tidied afterwards.
class ReferenceSpeller
{
  public:
    explicit ReferenceSpeller(const QString& formula)
    {
        said = {{"A", "а"}, {"B", "бэ"}, {"C", "цэ"}};
        for (const formula_reader::Operation& operation : formula_reader::operationsOf(formula))
            said.insert(operation.text, name(operation.text));
        text = tidy(said.value(formula));
    }

    QString text;

  private:
    bool known(const QString& part) const
    {
        return said.contains(part) || (part.startsWith('(') && part.endsWith(')') &&
                                       said.contains(part.mid(1, part.size() - 2)));
    }

    QString say(const QString& part) const
    {
        if (said.contains(part))
            return said.value(part);
        return ", в скобках, " + said.value(part.mid(1, part.size() - 2)) + ",";
    }

    QString name(const QString& operation) const
    {
        if (operation.startsWith(u'¬') && known(operation.mid(1)))
            return "не " + say(operation.mid(1));
        for (qsizetype i = 1; i + 1 < operation.size(); ++i) {
            const QString left = operation.left(i), right = operation.mid(i + 1);
            if (!known(left) || !known(right))
                continue;
            switch (operation[i].unicode()) {
            case u'∧':
                return say(left) + " и " + say(right);
            case u'∨':
                return say(left) + " или " + say(right);
            case u'→':
                return "из " + say(left) + " следует " + say(right);
            case u'↔':
                return say(left) + " равносильно " + say(right);
            }
        }
        throw std::logic_error("the reader's operation does not split into known parts");
    }

    static QString tidy(QString s)
    {
        s.replace(QRegularExpression(" ,"), ",");
        s.replace(QRegularExpression(",+"), ",");
        s.remove(QRegularExpression("^, |,$"));
        return s;
    }

    QHash<QString, QString> said;
};

} // namespace

class TestSpoken : public QObject
{
    Q_OBJECT
  private slots:
    // Every formula of the bank read in words agrees with the independent speller, and keeps
    // none of the signs and Latin letters that a Russian voice would misread.
    void everyFormula_data()
    {
        QTest::addColumn<int>("id");
        for (const Expression& e : questionBank())
            QTest::addRow("%d %s", e.id, e.formula.data()) << e.id;
    }
    void everyFormula()
    {
        QFETCH(int, id);
        const QString formula = qs(expression(id).formula);
        const QString spoken = qs(spokenFormula(expression(id).formula));
        QCOMPARE(spoken, ReferenceSpeller(formula).text);
        QVERIFY2(!spoken.contains(QRegularExpression("[A-Za-z¬∧∨→↔()]")), qPrintable(spoken));
        QCOMPARE(spoken.count(QStringLiteral("в скобках")), formula.count('('));
    }

    // Readings a teacher would give, written out by hand.
    void byHand_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("negation binds tighter") << "A∧¬B"
                                                << "а и не бэ";
        QTest::newRow("brackets at the end") << "¬A∧(B∨¬C)"
                                             << "не а и, в скобках, бэ или не цэ";
        QTest::newRow("brackets first") << "(A∨¬B)∧C"
                                        << "в скобках, а или не бэ, и цэ";
        QTest::newRow("two brackets") << "(¬A∨¬B)∧(A∨B)"
                                      << "в скобках, не а или не бэ, и, в скобках, а или бэ";
        QTest::newRow("implication") << "A→¬B"
                                     << "из а следует не бэ";
        QTest::newRow("implication from brackets") << "(A∨B)→C"
                                                   << "из, в скобках, а или бэ, следует цэ";
        QTest::newRow("implication of brackets") << "A→(B∨C)"
                                                 << "из а следует, в скобках, бэ или цэ";
        QTest::newRow("equivalence") << "¬A↔B"
                                     << "не а равносильно бэ";
        QTest::newRow("equivalence of brackets") << "A↔(B∨C)"
                                                 << "а равносильно, в скобках, бэ или цэ";
        QTest::newRow("chain") << "A∨¬B∨¬C"
                               << "а или не бэ или не цэ";
    }
    void byHand()
    {
        QFETCH(QString, formula);
        QFETCH(QString, spoken);
        QCOMPARE(qs(spokenFormula(formula.toStdString())), spoken);
    }

    void notAFormula_data()
    {
        QTest::addColumn<QString>("text");
        for (const char* text : {"", "A∧", "(A∨B", "A)", "D", "AB", "¬"})
            QTest::newRow(text) << QString::fromUtf8(text);
    }
    void notAFormula()
    {
        QFETCH(QString, text);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, (void)spokenFormula(text.toStdString()));
    }

    // The number of the question, its formula, and whether column C and the lower rows are used.
    void question_data()
    {
        QTest::addColumn<int>("questionNo");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("two arguments")
            << 1 << 1
            << "Вопрос 1. а и не бэ. Два аргумента, а и бэ, столбец цэ и строки с пятой "
               "по восьмую остаются пустыми.";
        QTest::newRow("three arguments, the last question")
            << questionCount << 17
            << QStringLiteral("Вопрос %1. в скобках, а или бэ, и не цэ. Три аргумента, а, бэ, цэ.")
                   .arg(questionCount);
    }
    void question()
    {
        QFETCH(int, questionNo);
        QFETCH(int, id);
        QFETCH(QString, spoken);
        QCOMPARE(qs(words::question(questionNo, id).speech), spoken);
    }

    // The answer echo is spelled sign by sign, so that a voice does not read it as a number.
    void check_data()
    {
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("errors");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("right") << "Правильно"
                               << "00101010" << 0
                               << "Правильно. Ошибок 0. Был дан ответ, 0 0 1 0 1 0 1 0.";
        QTest::newRow("no result given") << "Ошибка"
                                         << "" << 3 << "Ошибка. Ошибок 3. Был дан ответ, ничего.";
        QTest::newRow("a blank and Cyrillic")
            << "Ошибка"
            << "1 д" << 1 << "Ошибка. Ошибок 1. Был дан ответ, 1 пробел д.";
    }
    void check()
    {
        QFETCH(QString, verdict);
        QFETCH(QString, answer);
        QFETCH(int, errors);
        QFETCH(QString, spoken);
        const std::string verdictText = verdict.toStdString();
        const CheckOutcome graded{.graded = true,
                                  .verdict = verdictText,
                                  .errorCount = errors,
                                  .answer = {answer.toStdString()}};
        QCOMPARE(qs(words::checked(graded).speech), spoken);
        // Pressed again, the same words say that it stands.
        QCOMPARE(qs(words::checkedAgain(graded).speech), "Уже проверено. " + spoken);
    }

    void draftVerdict() { QCOMPARE(qs(words::draftVerdict("Верно").speech), "Черновик. Верно."); }

    // The key that repeats the question says what the window is showing at the time.
    void questionAgain_data()
    {
        QTest::addColumn<int>("questionNo");
        QTest::addColumn<int>("exitPresses");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("before Start") << 0 << 0 << qs(words::opening().speech);
        QTest::newRow("question 2 of expression 17")
            << 2 << 0 << "Вопрос 2. в скобках, а или бэ, и не цэ. Три аргумента, а, бэ, цэ.";
        QTest::newRow("the grade shown, one error in two questions") << 2 << 1 << "Ваша оценка, 3";
    }
    void questionAgain()
    {
        QFETCH(int, questionNo);
        QFETCH(int, exitPresses);
        QFETCH(QString, spoken);
        QuizState state;
        if (questionNo > 0)
            state.started = true;
        state.questionNo = questionNo;
        state.questionOrder = {5, 17};
        state.gradedCount = questionNo;
        state.errorCount = 1;
        state.exitPresses = exitPresses;
        QCOMPARE(qs(words::questionAgain(state).speech), spoken);
    }

    // A result cell names its row's own arguments, typed or not, never the answer key's; C
    // only where a seeing pupil sees it used: with a header, or typed into.
    void resultCell_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("cHasHeader");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("filled") << 5 << QStringList{"1", "0", "0"} << true
                                << "результат, строка 5, а 1, бэ 0, цэ 0";
        QTest::newRow("empty") << 1 << QStringList{"", "", ""} << true
                               << "результат, строка 1, а пусто, бэ пусто, цэ пусто";
        QTest::newRow("as typed, wrong and odd") << 8 << QStringList{"10", " ", "0"} << true
                                                 << "результат, строка 8, а 1 0, бэ пробел, цэ 0";
        QTest::newRow("two arguments")
            << 1 << QStringList{"0", "0", ""} << false << "результат, строка 1, а 0, бэ 0";
        QTest::newRow("two arguments, C typed into anyway")
            << 2 << QStringList{"0", "1", "1"} << false << "результат, строка 2, а 0, бэ 1, цэ 1";
    }
    void resultCell()
    {
        QFETCH(int, row);
        QFETCH(QStringList, arguments);
        QFETCH(bool, cHasHeader);
        QFETCH(QString, spoken);
        const std::string a = arguments[0].toStdString(), b = arguments[1].toStdString(),
                          c = arguments[2].toStdString();
        QCOMPARE(qs(words::resultCellName(row, a, b, c, cHasHeader)), spoken);
    }

    // The other fields name their column and row, and a draft column the header written over it.
    void cellNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("A1") << qs(words::cellName(TableColumn::A, "", 1)) << "аргумент а, строка 1";
        QTest::newRow("C8") << qs(words::cellName(TableColumn::C, "", 8))
                            << "аргумент цэ, строка 8";
        QTest::newRow("D1 row 3 under ¬B")
            << qs(words::cellName(TableColumn::D1, "¬B", 3)) << "черновик 1, ¬B, строка 3";
        QTest::newRow("D5 row 2") << qs(words::cellName(TableColumn::D5, "", 2))
                                  << "черновик 5, строка 2";
        QTest::newRow("the header of B")
            << qs(words::headerName(TableColumn::B)) << "заголовок столбца, аргумент бэ";
        QTest::newRow("the header of D2")
            << qs(words::headerName(TableColumn::D2)) << "заголовок столбца, черновик 2";
    }
    void cellNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(name, expected);
    }

    // Minutes and seconds with the Russian forms for their counts.
    void time_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("nothing yet") << 0 << "Время, 0 минут 0 секунд.";
        QTest::newRow("one and one") << 61 << "Время, 1 минута 1 секунда.";
        QTest::newRow("two to four") << 3 * 60 + 24 << "Время, 3 минуты 24 секунды.";
        QTest::newRow("two and twenty-two") << 2 * 60 + 22 << "Время, 2 минуты 22 секунды.";
        QTest::newRow("thirty-two and forty-two") << 32 * 60 + 42 << "Время, 32 минуты 42 секунды.";
        QTest::newRow("fifty-two and two") << 52 * 60 + 2 << "Время, 52 минуты 2 секунды.";
        QTest::newRow("the teens from eleven to fourteen")
            << 11 * 60 + 14 << "Время, 11 минут 14 секунд.";
        QTest::newRow("one hundred and twelve minutes")
            << 112 * 60 + 13 << "Время, 112 минут 13 секунд.";
        QTest::newRow("five and the teens") << 5 * 60 + 12 << "Время, 5 минут 12 секунд.";
        QTest::newRow("twenty-one, fifty-nine") << 21 * 60 + 59 << "Время, 21 минута 59 секунд.";
        QTest::newRow("111 minutes, not carried into hours")
            << 111 * 60 + 11 << "Время, 111 минут 11 секунд.";
    }
    void time()
    {
        QFETCH(int, seconds);
        QFETCH(QString, spoken);
        QCOMPARE(qs(words::time(seconds).speech), spoken);
    }

    // What the reference windows show, as the voice is given it.
    void speakable_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("capitals and brackets")
            << "НЕ (инверсия). Логическое отрицание. Обозначения: not, НЕ."
            << "не, инверсия. Логическое отрицание. Обозначения, not, не.";
        QTest::newRow("a capital alone") << "Обозначения: and, И, &"
                                         << "Обозначения, and, и, амперсанд";
        QTest::newRow("implication sign") << "Импликация. Логическое следование. Обозначение: ⇒."
                                          << "Импликация. Логическое следование. Обозначение, из, "
                                             "следует.";
        QTest::newRow("equivalence signs")
            << "Эквиваленция. Логическая равнозначность (~, ⇔ )."
            << "Эквиваленция. Логическая равнозначность, тильда, равносильно.";
        QTest::newRow("dash and exclamation")
            << "Из лжи может следовать все, что угодно! Из истины – только истина."
            << "Из лжи может следовать все, что угодно. Из истины, только истина.";
        QTest::newRow("a colon at the end") << "Логические операции имеют следующий приоритет:"
                                            << "Логические операции имеют следующий приоритет";
        QTest::newRow("a comma at the end") << "действия в скобках, инверсия, конъюнкция,"
                                            << "действия в скобках, инверсия, конъюнкция";
        QTest::newRow("a bracket at the end") << "Черновик для действий (не проверяется)"
                                              << "Черновик для действий, не проверяется";
        QTest::newRow("mixed case stays") << "Эйлера-Венна: ДНФ и Кнф"
                                          << "Эйлера-Венна, днф и Кнф";
        QTest::newRow("nothing to change") << "а 0, бэ 1, а или бэ 1."
                                           << "а 0, бэ 1, а или бэ 1.";
    }
    void speakable()
    {
        QFETCH(QString, shown);
        QFETCH(QString, spoken);
        QCOMPARE(qs(words::speakable(shown.toStdString())), spoken);
    }

    // Whatever is said carries no punctuation that a voice reads aloud, and the opening names
    // every key of a pupil who cannot see.
    void spokenTextsHaveNoMarksReadAloud()
    {
        QuizState state;
        state.started = true;
        const CheckOutcome graded{.graded = true, .verdict = "Ошибка", .answer = {"1"}};
        QStringList texts{qs(words::opening().speech),
                          qs(words::checked(graded).speech),
                          qs(words::checkedAgain(graded).speech),
                          qs(words::draftVerdict("Ошибка").speech),
                          qs(words::time(3599).speech),
                          qs(words::resultCellName(1, "0", "1", "", true))};
        for (const Expression& e : questionBank())
            texts << qs(words::question(questionCount, e.id).speech);
        for (const QString& text : texts)
            QVERIFY2(!text.contains(QRegularExpression("[:;()+!?¬∧∨→↔⇒⇔]")), qPrintable(text));
        for (const CommandKey& key : commandKeys)
            QVERIFY(
                qs(words::opening().speech).contains(QStringLiteral(" F%1,").arg(key.functionKey)));
    }
};

QTEST_APPLESS_MAIN(TestSpoken)
#include "test_spoken.moc"

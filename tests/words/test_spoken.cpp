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
#include <QSet>
#include <QTest>

#include <stdexcept>

using namespace core;
using words::spokenFormula;

namespace
{

// A formula as the tests' own formula reader works it out: the values of its operations in the
// order a pupil works them out, which two writings of one formula share.
QStringList operationValues(const QString& formula)
{
    QStringList values;
    for (const formula_reader::Operation& operation : formula_reader::operationsOf(formula))
        values << operation.values;
    return values;
}

// A reader of the formulas' words, written for the tests alone: it finds every way in which
// the words (the pauses left out, since an ear may miss them) can be read as a formula, by the
// program's rules of saying one: an operation with no brackets in it said by its signs in
// order, ranked as on the screen ("не а и бэ или цэ"), and one with brackets in it said with
// its structure first, "и X и Y", "или X или Y", "из X следует Y", "равносильны X и Y", its
// parts that are operations in brackets. The tests' own formula reader tells apart readings
// that are the same formula.
class SpokenReader
{
  public:
    explicit SpokenReader(const QString& spoken)
        : words(QString(spoken).remove(',').split(' ', Qt::SkipEmptyParts))
    {
    }

    // Every formula that the words can be, once each.
    QStringList formulas() const
    {
        QStringList found;
        QSet<QStringList> seen;
        for (const Reading& reading : read(0, words.size(), false)) {
            const QStringList values = operationValues(reading.text);
            if (!seen.contains(values)) {
                seen.insert(values);
                found << reading.text;
            }
        }
        return found;
    }

  private:
    // A formula read, the rank of its last operation (0 equivalence to 3 conjunction, 4 a
    // negation or a letter), and whether brackets stand in it.
    struct Reading {
        QString text;
        int rank;
        bool framed;
    };

    struct Operation {
        int rank;
        QString sign, word, firstWord, secondWord;
    };

    static const QList<Operation>& operations()
    {
        static const QList<Operation> all{{0, "↔", "равносильно", "равносильны", "и"},
                                          {1, "→", "следует", "из", "следует"},
                                          {2, "∨", "или", "или", "или"},
                                          {3, "∧", "и", "и", "и"}};
        return all;
    }

    // The words from..to as a formula; a group said with its structure first may stand right
    // after "не" without brackets in it, which is how "не" takes a whole group.
    QList<Reading> read(qsizetype from, qsizetype to, bool afterNegation) const
    {
        QList<Reading> found;
        if (from >= to)
            return found;
        static const QHash<QString, QString> letters{{"а", "A"}, {"бэ", "B"}, {"цэ", "C"}};
        if (to - from == 1 && letters.contains(words[from]))
            found.append({letters.value(words[from]), 4, false});
        if (words[from] == "не")
            for (const Reading& negated : read(from + 1, to, true)) {
                if (negated.rank == 4)
                    found.append({"¬" + negated.text, 4, negated.framed});
                else if (negated.framed)
                    found.append({"¬(" + negated.text + ")", 4, true});
            }
        for (const Operation& operation : operations())
            for (qsizetype at = from + 1; at < to; ++at) {
                if (operation.sign == "→") {
                    if (words[from] != "из" || words[at] != "следует")
                        continue;
                    join(found, operation, read(from + 1, at, false), read(at + 1, to, false), true,
                         afterNegation);
                    join(found, operation, read(from + 1, at, false), read(at + 1, to, false),
                         false, afterNegation);
                    continue;
                }
                if (words[at] == operation.word)
                    join(found, operation, read(from, at, false), read(at + 1, to, false), false,
                         afterNegation);
                if (words[from] == operation.firstWord && words[at] == operation.secondWord &&
                    at > from + 1)
                    join(found, operation, read(from + 1, at, false), read(at + 1, to, false), true,
                         afterNegation);
            }
        return found;
    }

    static void join(QList<Reading>& found, const Operation& operation, const QList<Reading>& lefts,
                     const QList<Reading>& rights, bool framed, bool afterNegation)
    {
        for (const Reading& left : lefts)
            for (const Reading& right : rights) {
                if (!framed) {
                    // Signs in order, by their ranks: no brackets, and none needed.
                    if (left.framed || right.framed || left.rank < operation.rank ||
                        right.rank <= operation.rank)
                        continue;
                    found.append({left.text + operation.sign + right.text, operation.rank, false});
                    continue;
                }
                // Structure first: an operation among the parts stood in brackets, and there is
                // one, unless "не" takes the whole group.
                const bool leftGroup = left.rank < 4, rightGroup = right.rank < 4;
                if (!leftGroup && !rightGroup && !left.framed && !right.framed && !afterNegation)
                    continue;
                const QString l = leftGroup ? "(" + left.text + ")" : left.text;
                const QString r = rightGroup ? "(" + right.text + ")" : right.text;
                found.append({l + operation.sign + r, operation.rank, true});
            }
    }

    QStringList words;
};

} // namespace

class TestSpoken : public QObject
{
    Q_OBJECT
  private slots:
    // Every formula of the bank said in words can be read back as that formula and no other,
    // by its words alone, and keeps none of the signs and Latin letters that a Russian voice
    // would misread.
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
        QCOMPARE(SpokenReader(spoken).formulas(), QStringList{formula});
        QVERIFY2(!spoken.contains(QRegularExpression("[A-Za-z¬∧∨→↔()]")), qPrintable(spoken));
    }

    // Readings a teacher would give, written out by hand.
    void byHand_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("negation binds tighter") << "A∧¬B"
                                                << "а и не бэ";
        QTest::newRow("brackets at the end") << "¬A∧(B∨¬C)"
                                             << "и не а, и бэ или не цэ";
        QTest::newRow("the same signs without brackets") << "¬A∧B∨¬C"
                                                         << "не а и бэ или не цэ";
        QTest::newRow("brackets first") << "(A∨¬B)∧C"
                                        << "и а или не бэ, и цэ";
        QTest::newRow("two brackets") << "(¬A∨¬B)∧(A∨B)"
                                      << "и не а или не бэ, и а или бэ";
        QTest::newRow("implication") << "A→¬B"
                                     << "из а следует не бэ";
        QTest::newRow("implication from brackets") << "(A∨B)→C"
                                                   << "из а или бэ, следует цэ";
        QTest::newRow("implication of brackets") << "A→(B∨C)"
                                                 << "из а, следует бэ или цэ";
        QTest::newRow("equivalence") << "¬A↔B"
                                     << "не а равносильно бэ";
        QTest::newRow("equivalence of brackets") << "A↔(B∨C)"
                                                 << "равносильны а, и бэ или цэ";
        QTest::newRow("chain") << "A∨¬B∨¬C"
                               << "а или не бэ или не цэ";
        QTest::newRow("a negated group") << "¬(A∨B)∧C"
                                         << "и не, или а, или бэ, и цэ";
        QTest::newRow("a group within an operation") << "(¬A∨¬B)∧A∨B"
                                                     << "или, и не а или не бэ, и а, или бэ";
    }
    void byHand()
    {
        QFETCH(QString, formula);
        QFETCH(QString, spoken);
        QCOMPARE(qs(spokenFormula(formula.toStdString())), spoken);
        // And its words are that formula and no other.
        const QStringList read = SpokenReader(spoken).formulas();
        QCOMPARE(read.size(), 1);
        QCOMPARE(operationValues(read.front()), operationValues(formula));
    }

    void notAFormula_data()
    {
        QTest::addColumn<QString>("text");
        // In order: nothing at all, a missing right part, a bracket not closed, a bracket not
        // opened, a letter outside A to C, two letters with no sign between them, and a negation
        // of nothing. Each text also serves as the name of its row.
        for (const char* text : {"", "A∧", "(A∨B", "A)", "D", "AB", "¬"})
            QTest::newRow(text) << QString::fromUtf8(text);
    }
    void notAFormula()
    {
        QFETCH(QString, text);
        // The exception is the whole check, so the words returned are discarded; no exception, or
        // one of an unrelated type, fails the row.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, (void)spokenFormula(text.toStdString()));
    }

    // The number of the question and its formula; the first question of two arguments and the
    // first of three tell their arguments, and the first of two that column C and the lower
    // rows stay empty, which later questions of their kind leave to the formula's letters.
    void questionAsked_data()
    {
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<int>("questionNo");
        QTest::addColumn<QString>("spoken");
        const QList<int> order{1, 17, 5, 2};
        QTest::newRow("the first, of two arguments")
            << order << 1
            << "Вопрос 1. а и не бэ. Два аргумента, а и бэ, столбец цэ и строки с пятой по "
               "восьмую остаются пустыми.";
        QTest::newRow("the first of three arguments")
            << order << 2 << "Вопрос 2. и а или бэ, и не цэ. Три аргумента, а, бэ, цэ.";
        QTest::newRow("two arguments again") << order << 3 << "Вопрос 3. не а или бэ.";
        QTest::newRow("three arguments again") << order << 4 << "Вопрос 4. и а или не бэ, и цэ.";
    }
    void questionAsked()
    {
        QFETCH(QList<int>, order);
        QFETCH(int, questionNo);
        QFETCH(QString, spoken);
        QuizState state;
        state.started = true;
        for (qsizetype k = 0; k < order.size(); ++k)
            state.questionOrder[std::size_t(k)] = std::uint8_t(order[k]);
        state.questionNo = questionNo;
        state.gradedCount = questionNo - 1;
        QCOMPARE(qs(words::questionAsked(state).speech), spoken);
        QCOMPARE(qs(words::questionAsked(state).braille),
                 qs(words::question(questionNo, order[questionNo - 1]).braille));
    }

    // The answer echo is spelled sign by sign, so that a voice does not read it as a number.
    void check_data()
    {
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("errors");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("right") << "Правильно"
                               << "00101010" << 0 << "Правильно. Ошибок 0. Ответ 0 0 1 0 1 0 1 0.";
        QTest::newRow("no result given") << "Ошибка"
                                         << "" << 3 << "Ошибка. Ошибок 3. Ответ, пусто.";
        QTest::newRow("a blank and Cyrillic")
            << "Ошибка"
            << "1 д" << 1 << "Ошибка. Ошибок 1. Ответ 1 пробел д.";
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
            << 2 << 0 << "Вопрос 2. и а или бэ, и не цэ. Три аргумента, а, бэ, цэ.";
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

    // A result cell names the arguments of its row that were typed, as typed, never the answer
    // key's; an empty one goes unnamed, as a seeing pupil sees nothing there.
    void resultCell_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("filled") << 5 << QStringList{"1", "0", "0"}
                                << "результат, строка 5, а 1, бэ 0, цэ 0";
        QTest::newRow("empty") << 1 << QStringList{"", "", ""}
                               << "результат, строка 1, аргументы пусты";
        QTest::newRow("B alone typed")
            << 4 << QStringList{"", "1", ""} << "результат, строка 4, бэ 1";
        QTest::newRow("as typed, wrong and odd")
            << 8 << QStringList{"10", " ", "0"} << "результат, строка 8, а 1 0, бэ пробел, цэ 0";
        QTest::newRow("A and B, as in a question of two arguments")
            << 1 << QStringList{"0", "0", ""} << "результат, строка 1, а 0, бэ 0";
        QTest::newRow("C alone typed")
            << 2 << QStringList{"", "", "1"} << "результат, строка 2, цэ 1";
    }
    void resultCell()
    {
        QFETCH(int, row);
        QFETCH(QStringList, arguments);
        QFETCH(QString, spoken);
        const std::string a = arguments[0].toStdString(), b = arguments[1].toStdString(),
                          c = arguments[2].toStdString();
        QCOMPARE(qs(words::resultCellName(row, a, b, c)), spoken);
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
        // The form follows the count's last digit: 1 takes "минута", 2 to 4 take "минуты", the
        // others "минут". Counts whose last two digits are 11 to 14 take "минут" too, and seconds
        // go the same way.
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
        // 112 ends in 2 but takes "минут", so the last two digits have to be looked at and not
        // just the last one.
        QTest::newRow("one hundred and twelve minutes")
            << 112 * 60 + 13 << "Время, 112 минут 13 секунд.";
        QTest::newRow("five and the teens") << 5 * 60 + 12 << "Время, 5 минут 12 секунд.";
        // 21 is no teen, so it goes by its last digit again and takes the singular.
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
        // A word all in capitals is put in small letters, while a capital that merely begins a
        // word stays. A bracket becomes a comma, except where a period follows and already makes
        // the pause.
        QTest::newRow("capitals and brackets")
            << "НЕ (инверсия). Логическое отрицание. Обозначения: not, НЕ."
            << "не, инверсия. Логическое отрицание. Обозначения, not, не.";
        QTest::newRow("a capital alone") << "Обозначения: and, И, &"
                                         << "Обозначения, and, и, амперсанд";
        // The sign becomes the two words that stand around the left part in a formula, with a
        // comma between them, as there are no parts here.
        QTest::newRow("implication sign") << "Импликация. Логическое следование. Обозначение: ⇒."
                                          << "Импликация. Логическое следование. Обозначение, из, "
                                             "следует.";
        // The comma that the closing bracket would leave, and the blank before it, give way to the
        // period.
        QTest::newRow("equivalence signs")
            << "Эквиваленция. Логическая равнозначность (~, ⇔ )."
            << "Эквиваленция. Логическая равнозначность, тильда, равносильно.";
        // An exclamation mark ends a sentence and so becomes a period, and a dash between words
        // becomes a comma.
        QTest::newRow("dash and exclamation")
            << "Из лжи может следовать все, что угодно! Из истины – только истина."
            << "Из лжи может следовать все, что угодно. Из истины, только истина.";
        // At the end of the text there is nothing to set off, so the colon is dropped and not made
        // a comma.
        QTest::newRow("a colon at the end") << "Логические операции имеют следующий приоритет:"
                                            << "Логические операции имеют следующий приоритет";
        QTest::newRow("a comma at the end") << "действия в скобках, инверсия, конъюнкция,"
                                            << "действия в скобках, инверсия, конъюнкция";
        QTest::newRow("a bracket at the end") << "Черновик для действий (не проверяется)"
                                              << "Черновик для действий, не проверяется";
        // The hyphen inside a name is kept, unlike the dash between words.
        QTest::newRow("mixed case stays") << "Эйлера-Венна: ДНФ и Кнф"
                                          << "Эйлера-Венна, днф и Кнф";
        // Words already fit for the voice come back unchanged, commas and digits included.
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
                          qs(words::resultCellName(1, "0", "1", ""))};
        for (const Expression& e : questionBank())
            texts << qs(words::question(questionCount, e.id).speech);
        for (const QString& text : texts)
            QVERIFY2(!text.contains(QRegularExpression("[:;()+!?¬∧∨→↔⇒⇔]")), qPrintable(text));
        for (const CommandKey& key : commandKeys)
            QVERIFY(
                qs(words::opening().speech).contains(QStringLiteral(" F%1,").arg(key.functionKey)));
    }
};

// The words are made without an application object or an event loop. The moc file is included
// below because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(TestSpoken)
#include "test_spoken.moc"

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula_reader.h"
#include "question_bank.h"
#include "spoken.h"

#include <QHash>
#include <QRegularExpression>
#include <QTest>

#include <stdexcept>

using namespace core;

namespace
{

// The length is passed explicitly, so the view need not end in a zero byte; the bytes are read as
// UTF-8, which the Cyrillic words and the logic signs need.
QString qs(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// An independent speller: it takes the operations that the tests' own formula reader finds,
// innermost first, and names each from the names of its two parts, which it finds by trying
// every sign of the operation's text as the place where the parts meet. A part in brackets is
// set off by commas; the commas are tidied afterwards.
class ReferenceSpeller
{
  public:
    explicit ReferenceSpeller(const QString& formula)
    {
        // The three letters are the base of the lookup: each operation is then spelled from
        // entries already in the hash. The loop therefore depends on getting inner operations
        // before outer ones.
        said = {{"A", "а"}, {"B", "бэ"}, {"C", "цэ"}};
        for (const formula_reader::Operation& operation : formula_reader::operationsOf(formula))
            said.insert(operation.text, name(operation.text));
        // Only the finished text is tidied. The stored parts keep their loose commas, because a
        // comma at the end of a part may stand in the middle of the whole: in ¬(A∨B)∧C the one
        // after the bracket must survive.
        text = tidy(said.value(formula));
    }

    QString text;

  private:
    // A part counts as known as it stands or with one outer pair of brackets taken off. For
    // (A∨B)∧(B∨C) the outer characters match too, but the inside, A∨B)∧(B∨C, is no stored
    // operation, so the text is not mistaken for one bracket.
    bool known(const QString& part) const
    {
        return said.contains(part) || (part.startsWith('(') && part.endsWith(')') &&
                                       said.contains(part.mid(1, part.size() - 2)));
    }

    QString say(const QString& part) const
    {
        if (said.contains(part))
            return said.value(part);
        // Both commas are added without regard to what surrounds the bracket, so they may end up
        // doubled, after a space or at an edge of the sentence.
        return ", в скобках, " + said.value(part.mid(1, part.size() - 2)) + ",";
    }

    QString name(const QString& operation) const
    {
        // A leading ¬ is not enough: the formula ¬A∧¬B starts with one as well, but its rest,
        // A∧¬B, is not among its operations, so it goes on to the search for a two-sided sign.
        if (operation.startsWith(u'¬') && known(operation.mid(1)))
            return "не " + say(operation.mid(1));
        // The bounds leave at least one character on either side of the sign. If the reader groups
        // A∨¬B∨¬C from the left, index 1 fails because ¬B∨¬C is unknown, and index 4 splits it
        // into A∨¬B and ¬C.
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
        // Reached also when an outer operation comes before its parts, since the hash does not
        // hold them yet.
        throw std::logic_error("the reader's operation does not split into known parts");
    }

    static QString tidy(QString s)
    {
        // The order matters. Spaces before commas go first, so that the commas of nested brackets
        // touch and the next step can merge them; the edges are trimmed last. For (A∨B)→C, "из , в
        // скобках, а или бэ, следует цэ" becomes "из, в скобках, а или бэ, следует цэ".
        s.replace(QRegularExpression(" ,"), ",");
        s.replace(QRegularExpression(",+"), ",");
        s.remove(QRegularExpression("^, |,$"));
        return s;
    }

    // Maps the text of a letter or operation, without outer brackets, to its untidied wording.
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
        // Each pair of brackets must be announced once, nested ones included: (¬A∨¬B)∧(A∨B) has
        // two opening brackets and needs the phrase twice.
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
        // In turn: nothing at all, a missing right side, a bracket never closed, one never opened,
        // a letter outside A to C, two letters with no sign between them, and a negation of
        // nothing.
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
        // Two arguments give four combinations, so rows 5 to 8 of the eight-row table have no use;
        // with three arguments all eight are filled and the sentence ends after the letters.
        QTest::newRow("two arguments")
            << 1 << 1
            << "Вопрос 1. Формула: а и не бэ. Два аргумента: а, бэ; столбец цэ и строки с пятой "
               "по восьмую остаются пустыми.";
        QTest::newRow("three arguments")
            << 30 << 17
            << "Вопрос 30. Формула: в скобках, а или бэ, и не цэ. Три аргумента: а, бэ, цэ.";
    }
    void question()
    {
        QFETCH(int, questionNo);
        QFETCH(int, id);
        QFETCH(QString, spoken);
        QCOMPARE(qs(spokenQuestion(questionNo, id)), spoken);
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
                               << "Правильно. Был дан ответ: 0 0 1 0 1 0 1 0. Ошибок: 0.";
        QTest::newRow("no result given") << "Ошибка"
                                         << "" << 3 << "Ошибка. Был дан ответ: ничего. Ошибок: 3.";
        // The blank has to be named, as it would vanish among the spaces that separate the signs.
        // The Cyrillic letter takes two bytes in UTF-8 and must come out as one sign.
        QTest::newRow("a blank and Cyrillic")
            << "Ошибка"
            << "1 д" << 1 << "Ошибка. Был дан ответ: 1 пробел д. Ошибок: 1.";
    }
    void check()
    {
        QFETCH(QString, verdict);
        QFETCH(QString, answer);
        QFETCH(int, errors);
        QFETCH(QString, spoken);
        // A named string lives until the end of the test, so the verdict stays valid during the
        // call whether the outcome copies it or only points to it.
        const std::string verdictText = verdict.toStdString();
        const CheckOutcome graded{.graded = true,
                                  .verdict = verdictText,
                                  .errorCount = errors,
                                  .answer = {answer.toStdString()}};
        QCOMPARE(qs(spokenCheck(graded)), spoken);
    }

    void draftVerdict() { QCOMPARE(qs(spokenDraftVerdict("Верно")), "Черновик: Верно."); }
};

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestSpoken)
#include "test_spoken.moc"

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "function_keys.h"
#include "qs.h"
#include "question_bank.h"
#include "quiz_flow.h"
#include "quiz_states.h"
#include "words/cell_names.h"
#include "words/formula_words.h"
#include "words/moments.h"

#include <QRegularExpression>
#include <QTest>

using namespace core;

Q_DECLARE_METATYPE(words::Message)

// Every moment that a pupil who cannot see is told of, in every stage of the test, and what the
// pupil must find first in it: within the 40 cells that a braille display shows before the
// pupil pans, where Orca 46 and later show the spoken words as well as Orca 43 shows the line
// of braille. Each moment is read here once, from the functions of words/moments.h, so that a
// new one is guarded as soon as it is listed.

namespace
{

constexpr int displayCells = 40;

struct Moment {
    QString name;
    words::Message message;
    QString spokenPoint; // what the spoken words begin with
    QString brailledPoint;
};

QString spokenQuestion(int questionNo, ExpressionId id)
{
    return QStringLiteral("Вопрос %1. %2.")
        .arg(questionNo)
        .arg(qs(words::spokenFormula(expression(id).formula)));
}

QString brailledQuestion(int questionNo, ExpressionId id)
{
    return QStringLiteral("Вопрос %1: %2")
        .arg(questionNo)
        .arg(qs(words::brailledFormula(expression(id).formula)));
}

QList<Moment> everyMoment()
{
    QList<Moment> moments;
    const auto add = [&](const QString& name, const words::Message& message,
                         const QString& spokenPoint, const QString& brailledPoint) {
        moments.append({name, message, spokenPoint, brailledPoint});
    };
    const auto addQuestion = [&](const QString& name, const words::Message& message, int questionNo,
                                 ExpressionId id) {
        moments.append(
            {name, message, spokenQuestion(questionNo, id), brailledQuestion(questionNo, id)});
    };
    const QString howToStart = "Тест не начат. Shift Tab 4 раза, пробел.";
    const QString howToStartBrailled = "Тест не начат. Shift+Tab 4 раза, пробел.";
    add("the opening", words::opening(), howToStart, howToStartBrailled);
    add("F2 before Start", words::questionAgain(QuizState{}), howToStart, howToStartBrailled);

    for (const Expression& e : questionBank())
        for (int questionNo : {1, questionCount}) { // the shortest number and the longest
            const QString asked =
                QStringLiteral("question %1 asks %2").arg(questionNo).arg(qs(e.formula));
            const QuizState state = asking(e.id, questionNo);
            addQuestion(asked, words::question(questionNo, e.id), questionNo, e.id);
            addQuestion("Next: " + asked, words::questionAsked(state), questionNo, e.id);
            addQuestion("F2: " + asked, words::questionAgain(state), questionNo, e.id);
        }
    addQuestion("F2 on question 2, not yet checked", words::questionAgain(underWayAt(2, false)), 2,
                2);
    addQuestion("F2 once the last question is checked",
                words::questionAgain(underWayAt(questionCount, true, questionCount)), questionCount,
                questionCount);
    add("F9 once the last question is checked", words::afterLastQuestion(),
        "Вопросов больше нет. Оценку покажет F10", "Вопросов больше нет. Оценка: F10");

    const std::string longAnswer(8 * 12, '1'); // a pupil may type anything into a cell
    for (const char* verdict : {"Правильно", "Ошибка"})
        for (int errors : {0, questionCount})
            for (const std::string& answer : {std::string(), std::string("0110"), longAnswer}) {
                const CheckOutcome graded{
                    .graded = true, .verdict = verdict, .errorCount = errors, .answer = {answer}};
                const QString point = QStringLiteral("%1. Ошибок %2.").arg(verdict).arg(errors);
                const QString name = QStringLiteral("%1, %2 errors, an answer of %3 signs")
                                         .arg(verdict)
                                         .arg(errors)
                                         .arg(answer.size());
                add("Check: " + name, words::checked(graded), point, point);
                add("Check again: " + name, words::checkedAgain(graded), "Уже проверено. " + point,
                    "Уже проверено. " + point);
            }
    for (const char* verdict : {"Верно", "Ошибка"})
        add(QStringLiteral("Check draft: %1").arg(verdict), words::draftVerdict(verdict),
            QStringLiteral("Черновик. %1.").arg(verdict),
            QStringLiteral("Черновик: %1").arg(verdict));
    for (int seconds : {0, 59 * 60 + 59, 111 * 60 + 11})
        add(QStringLiteral("F3 at %1 s").arg(seconds), words::time(seconds),
            qs(words::time(seconds).speech), qs(words::time(seconds).braille));
    for (int errors = 0; errors <= questionCount; errors += 5) {
        const std::string_view caption = gradeCaption(questionCount, errors);
        add(QStringLiteral("the grade with %1 errors").arg(errors), words::grade(caption),
            QStringLiteral("Ваша оценка, %1").arg(caption.back()), qs(caption));
        add(QStringLiteral("F2 once the grade is shown, %1 errors").arg(errors),
            words::questionAgain(gradeShownAt(questionCount, errors)),
            QStringLiteral("Ваша оценка, %1").arg(caption.back()), qs(caption));
    }
    const std::string longestCell = words::resultCellName(8, "1", "0", "1");
    add("F7 where the focus is in the result cell already", words::focusedCell(longestCell, "1"),
        qs(longestCell), qs(longestCell));
    const std::string firstCell = words::cellName(TableColumn::A, "", 1);
    add("F5 where the focus is in an empty cell already", words::focusedCell(firstCell, ""),
        qs(firstCell), qs(firstCell));
    return moments;
}

} // namespace

class TestMoments : public QObject
{
    Q_OBJECT
  private slots:
    void everyMomentTellsItsPointFirst_data()
    {
        QTest::addColumn<words::Message>("message");
        QTest::addColumn<QString>("spokenPoint");
        QTest::addColumn<QString>("brailledPoint");
        for (const Moment& m : everyMoment())
            QTest::addRow("%s", qPrintable(m.name))
                << m.message << m.spokenPoint << m.brailledPoint;
    }
    void everyMomentTellsItsPointFirst()
    {
        QFETCH(words::Message, message);
        QFETCH(QString, spokenPoint);
        QFETCH(QString, brailledPoint);
        const QString spoken = qs(message.speech), brailled = qs(message.braille);
        QVERIFY2(spoken.startsWith(spokenPoint), qPrintable(spoken));
        QVERIFY2(brailled.startsWith(brailledPoint), qPrintable(brailled));
        for (const QString& point : {brailledPoint, spokenPoint})
            QVERIFY2(point.size() <= displayCells,
                     qPrintable(QStringLiteral("«%1» is %2 cells, beyond the display's %3")
                                    .arg(point)
                                    .arg(point.size())
                                    .arg(displayCells)));
    }

    // Spoken words carry no punctuation but periods and commas, which a screen reader at its
    // default level would read aloud, no sign and no Latin letter but in the name of a key; and
    // nothing is said or shown empty.
    void everyMomentIsWordedForTheEarAndTheFinger_data()
    {
        QTest::addColumn<words::Message>("message");
        for (const Moment& m : everyMoment())
            QTest::addRow("%s", qPrintable(m.name)) << m.message;
        // And whatever any key of the table tells in any stage, a key added later among them.
        const std::pair<const char*, QuizState> stages[] = {
            {"before Start", QuizState{}},
            {"asking question 2", underWayAt(2, false)},
            {"the last question checked", underWayAt(questionCount, true, 3)},
            {"the grade shown", gradeShownAt(questionCount, 3)},
        };
        for (const CommandKey& key : commandKeys)
            for (const auto& [stage, state] : stages)
                if (const std::optional<words::Message> told = words::toldByKey(key.command, state))
                    QTest::addRow("F%d, %s", key.functionKey, stage) << *told;
    }
    void everyMomentIsWordedForTheEarAndTheFinger()
    {
        QFETCH(words::Message, message);
        const QString spoken = qs(message.speech), brailled = qs(message.braille);
        QVERIFY(!spoken.trimmed().isEmpty());
        QVERIFY(!brailled.trimmed().isEmpty());
        QVERIFY2(!spoken.contains(QRegularExpression("[:;()+!?\"«»¬∧∨→↔⇒⇔]")), qPrintable(spoken));
        QString withoutKeys = spoken;
        withoutKeys.remove(QRegularExpression("\\bF\\d+\\b|\\bShift Tab\\b"));
        QVERIFY2(!withoutKeys.contains(QRegularExpression("[A-Za-z]")), qPrintable(spoken));
        QVERIFY2(!brailled.contains(QRegularExpression("[¬∧∨→↔⇒⇔]")), qPrintable(brailled));
        // Where the display shows a line of its own (Orca 43), a line that the spoken words
        // hold whole is taken for said already: the display would show nothing.
        QVERIFY2(!spoken.contains(brailled), qPrintable(brailled));
    }
};

QTEST_APPLESS_MAIN(TestMoments)
#include "test_moments.moc"

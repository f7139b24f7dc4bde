// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "function_keys.h"
#include "qs.h"
#include "words/moments.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace core;

// Wherever a pupil, a teacher or a maintainer is told what a key does, the key does it: in the
// opening's words, spoken and on the display, after the last question, in the README and in
// both manual pages. The keys are those of core/function_keys.h, which the window tests press.

namespace
{

// What each key does, as the pupil is told it, typed here from what the key is seen to do.
const QMap<KeyCommand, QString> meaning{
    {KeyCommand::SayQuestion, "вопрос"},
    {KeyCommand::SayTime, "время"},
    {KeyCommand::ToArguments, "аргументы"},
    {KeyCommand::ToDraft, "черновик"},
    {KeyCommand::ToResult, "результат"},
    {KeyCommand::Check, "проверить"},
    {KeyCommand::Next, "следующий вопрос"},
    {KeyCommand::Exit, "выход"},
    {KeyCommand::OpenOperations, "основные операции"},
    {KeyCommand::OpenExample, "пример"},
    {KeyCommand::OpenPrecedence, "порядок действий"},
};

KeyCommand commandOf(int functionKey)
{
    for (const CommandKey& key : commandKeys)
        if (key.functionKey == functionKey)
            return key.command;
    qFatal("F%d is no key of the program", functionKey);
}

QSet<int> keysOfTheProgram()
{
    QSet<int> keys;
    for (const CommandKey& key : commandKeys)
        keys.insert(key.functionKey);
    return keys;
}

// Every "F<n>" in a text, in its order.
QList<int> keysNamedIn(const QString& text)
{
    QList<int> keys;
    for (const QRegularExpressionMatch& m : QRegularExpression("\\bF(\\d+)\\b").globalMatch(text))
        keys << m.captured(1).toInt();
    return keys;
}

QString sourceFile(const QString& path)
{
    QFile file(QStringLiteral(SOURCE_DIR "/") + path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    return QString::fromUtf8(file.readAll());
}

// The lines of a text from the line that matches `from` up to the next that matches `to`.
QString section(const QString& text, const QString& from, const QString& to)
{
    const QStringList lines = text.split('\n');
    QStringList within;
    bool in = false;
    for (const QString& line : lines) {
        if (in && line.contains(QRegularExpression(to)))
            break;
        in = in || line.contains(QRegularExpression(from));
        if (in)
            within << line;
    }
    return within.join('\n');
}

} // namespace

class TestKeysTold : public QObject
{
    Q_OBJECT
  private slots:
    // Spoken, the opening names every key and, right after it, what it does.
    void theOpeningSaysWhatEachKeyDoes()
    {
        const QString spoken = qs(words::opening().speech);
        QList<int> named;
        for (const QRegularExpressionMatch& m :
             QRegularExpression("\\bF(\\d+), ([^,.]+)").globalMatch(spoken)) {
            const int key = m.captured(1).toInt();
            named << key;
            QCOMPARE(m.captured(2), meaning.value(commandOf(key)));
        }
        QCOMPARE(QSet<int>(named.begin(), named.end()), keysOfTheProgram());
        QCOMPARE(named.size(), keysOfTheProgram().size());
    }

    // On the display, each key of the test with what it does, and the reference keys together.
    void theOpeningShowsWhatEachKeyDoes()
    {
        QString brailled = qs(words::opening().braille);
        QSet<int> named;
        const QRegularExpression referenceKeys("((?:F\\d+ )+)справка\\.$");
        const QRegularExpressionMatch references = referenceKeys.match(brailled);
        QVERIFY2(references.hasMatch(), qPrintable(brailled));
        for (int key : keysNamedIn(references.captured(1))) {
            QVERIFY(opensReference(commandOf(key)));
            named.insert(key);
        }
        brailled.remove(referenceKeys);
        for (const QRegularExpressionMatch& m :
             QRegularExpression("\\bF(\\d+) ([^,.]+)[,.]").globalMatch(brailled)) {
            const int key = m.captured(1).toInt();
            QVERIFY(!named.contains(key));
            named.insert(key);
            QCOMPARE(m.captured(2), meaning.value(commandOf(key)));
        }
        QCOMPARE(named, keysOfTheProgram());
    }

    // After the last question, the key named is the one that shows the grade.
    void afterTheLastQuestionTheKeyOfExitIsNamed()
    {
        const words::Message told = words::afterLastQuestion();
        const int exitKey = functionKeyOf(KeyCommand::Exit);
        QCOMPARE(keysNamedIn(qs(told.speech)), QList<int>{exitKey});
        QCOMPARE(keysNamedIn(qs(told.braille)), QList<int>{exitKey});
        QVERIFY(qs(told.speech).contains(QStringLiteral("F%1, выход").arg(exitKey)));
    }

    // The README's table of keys and the KEYS section of each manual page list exactly the keys
    // of the program: a key added, removed or moved to another F-key in one place and not in
    // the others fails here.
    void theReadmeAndTheManualPagesListTheKeys_data()
    {
        QTest::addColumn<QString>("listed");
        QTest::newRow("README") << section(sourceFile("README.md"), "^\\| клавиша \\|", "^$");
        QTest::newRow("English manual page")
            << section(sourceFile("data/man/truth-tables.1"), "^\\.SH KEYS", "^\\.SH ");
        QTest::newRow("Russian manual page")
            << section(sourceFile("data/man/ru/truth-tables.1"), "^\\.SH КЛАВИШИ", "^\\.SH ");
    }
    void theReadmeAndTheManualPagesListTheKeys()
    {
        QFETCH(QString, listed);
        QVERIFY(!listed.isEmpty());
        const QList<int> keys = keysNamedIn(listed);
        QCOMPARE(QSet<int>(keys.begin(), keys.end()), keysOfTheProgram());
        QCOMPARE(keys.size(), keysOfTheProgram().size()); // each once
    }
};

QTEST_APPLESS_MAIN(TestKeysTold)
#include "test_keys_told.moc"

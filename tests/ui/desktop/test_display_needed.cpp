// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/display_needed.h"

#include <QList>
#include <QLoggingCategory>
#include <QTest>

#include <optional>
#include <string>

namespace
{

struct Seen {
    QtMsgType type;
    QString category;
    QString text;

    bool operator==(const Seen&) const = default;
};

QList<Seen> seen;

void record(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    seen.append({type, QString::fromUtf8(context.category), text});
}

// How QCOMPARE shows a message that differs.
char* toString(const Seen& message)
{
    return QTest::toString(
        QStringLiteral("%1 %2: %3").arg(message.type).arg(message.category, message.text));
}

Q_LOGGING_CATEGORY(startup, "truth.tables.startup")

} // namespace

// Qt's messages while the application is made, held back in case no display answers, and let
// go once one did: each as it came, with its category, to the handler there before.
class TestDisplayNeeded : public QObject
{
    Q_OBJECT
  private slots:
    void heldMessagesGoOutWithTheirCategories()
    {
        const QtMessageHandler before = qInstallMessageHandler(record);
        seen.clear();
        std::optional<ui::DisplayNeeded> displayNeeded(std::in_place, "/usr/bin/truth-tables");
        qCInfo(startup, "Successfully loaded");
        // A category whose name is gone before the messages are let go, as that of a plugin
        // which Qt tried and unloaded.
        {
            std::string plugin = "qt.qpa.plugin.tried";
            QMessageLogger(nullptr, 0, nullptr, plugin.c_str()).warning("tried and unloaded");
            plugin.assign(plugin.size(), 'x');
        }
        qCritical("no category of its own");
        const QList<Seen> whileHeld = seen;
        displayNeeded.reset();
        const QList<Seen> released = seen;
        qWarning("after");
        QtMessageHandler mine = qInstallMessageHandler(before);

        QCOMPARE(whileHeld, QList<Seen>{});
        const QList<Seen> expected{
            {QtInfoMsg, QStringLiteral("truth.tables.startup"),
             QStringLiteral("Successfully loaded")},
            {QtWarningMsg, QStringLiteral("qt.qpa.plugin.tried"),
             QStringLiteral("tried and unloaded")},
            {QtCriticalMsg, QStringLiteral("default"), QStringLiteral("no category of its own")},
        };
        QCOMPARE(released, expected);
        // The handler that was there before has the program's messages again.
        QCOMPARE(seen.size(), expected.size() + 1);
        QCOMPARE(seen.last().text, QStringLiteral("after"));
        QVERIFY(mine == &record);
    }
};

QTEST_GUILESS_MAIN(TestDisplayNeeded)
#include "test_display_needed.moc"

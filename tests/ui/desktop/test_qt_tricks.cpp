// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the Qt the tests run with still behaves as the program's tricks expect, and whether
// the versions in desktop/qt_tricks.cpp say so. Runs on a real X display with the accessibility
// bus, where Qt's accessibility is active as it is for a pupil with a screen reader.
// ReadsFontsAgain is checked by test_program_fonts, whose first frame needs it.
#include "desktop/muted_accessibility.h"
#include "desktop/qt_tricks.h"
#include "patience.h"

#include <QAccessible>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QTest>

namespace
{

int eventsSeen = 0;

void countEvent(QAccessibleEvent*)
{
    ++eventsSeen;
}

// Installs the counter for the length of a test; the bridge gets nothing meanwhile.
struct Counter {
    QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(countEvent);
    ~Counter() { QAccessible::installUpdateHandler(before); }
};

} // namespace

class TestQtTricks : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase();
    void measuredOnBothDebianReleases_data();
    void measuredOnBothDebianReleases();
    void brailleLineOfItsOwnBefore68();
    void updateHandlerTakesEvents();
    void mutedAccessibilityHoldsBackEveryEvent();
};

void TestQtTricks::initTestCase()
{
    // Qt's bridge turns accessibility on once it has found the bus, a moment after start.
    QLineEdit field;
    field.show();
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(), "not active: run on the a11y bus",
                              patienceMs);
}

void TestQtTricks::measuredOnBothDebianReleases_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("holds");
    QTest::newRow("Debian 12") << "6.4.2" << true;
    QTest::newRow("Debian 13") << "6.8.2" << true;
    QTest::newRow("before 6.4") << "6.3.0" << false;
    QTest::newRow("after 6.8, not yet measured") << "6.9.0" << false;
    QTest::newRow("Qt 7") << "7.4.0" << false;
}

void TestQtTricks::measuredOnBothDebianReleases()
{
    QFETCH(QString, version);
    QFETCH(bool, holds);
    for (ui::QtTrick trick : {ui::QtTrick::ReadsFontsAgain, ui::QtTrick::UpdateHandlerTakesEvents})
        QCOMPARE(ui::measuredToHold(trick, QVersionNumber::fromString(version)), holds);
}

// A braille line of its own goes with the Qt that comes with Orca 43, not with the Qt that comes
// with Orca 46 and later, which would speak it.
void TestQtTricks::brailleLineOfItsOwnBefore68()
{
    const auto holds = [](const char* version) {
        return ui::measuredToHold(ui::QtTrick::NotificationLabelIsBrailleOnly,
                                  QVersionNumber::fromString(QString::fromLatin1(version)));
    };
    QVERIFY(holds("6.4.2"));
    QVERIFY(holds("6.7.0"));
    QVERIFY(!holds("6.8.2"));
    QVERIFY(!holds("6.3.0"));
}

void TestQtTricks::updateHandlerTakesEvents()
{
    QLineEdit field;
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field, patienceMs));
    const Counter counter;
    eventsSeen = 0;
    field.setText(QStringLiteral("1"));
    const bool takes = eventsSeen > 0;
    const QString qt = QLibraryInfo::version().toString();
    // Either way round is a fault: a trick that stopped working, or versions that lag behind.
    QVERIFY2(takes, qPrintable("on Qt " + qt + " the update handler no longer gets the events"));
    QVERIFY2(ui::holdsHere(ui::QtTrick::UpdateHandlerTakesEvents),
             qPrintable("the update handler works on Qt " + qt + ": add it to qt_tricks.cpp"));
}

void TestQtTricks::mutedAccessibilityHoldsBackEveryEvent()
{
    QLineEdit field;
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field, patienceMs));
    const Counter counter;
    {
        const ui::MutedAccessibility muted;
        QVERIFY(muted.muting());
        // A handler of the muting's own stands in the counter's place, and so in the bridge's:
        // updateHandlerTakesEvents shows that whatever handler stands there takes every event.
        const QAccessible::UpdateHandler inPlace = QAccessible::installUpdateHandler(nullptr);
        QAccessible::installUpdateHandler(inPlace);
        QVERIFY(inPlace != nullptr && inPlace != countEvent);
        eventsSeen = 0;
        field.setText(QStringLiteral("1"));
        QCOMPARE(eventsSeen, 0);
    }
    field.setText(QStringLiteral("2")); // the handler from before the muting is back
    QVERIFY(eventsSeen > 0);
}

QTEST_MAIN(TestQtTricks)
#include "test_qt_tricks.moc"

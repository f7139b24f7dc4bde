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
    void screenReaderTricksGoWithItsQt_data();
    void screenReaderTricksGoWithItsQt();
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
// with Orca 46 and later, which would speak it; announcements go with the Qt that has them and
// comes with Orca 48, which speaks them without a word for a role, and not yet with a later one.
void TestQtTricks::screenReaderTricksGoWithItsQt_data()
{
    QTest::addColumn<ui::QtTrick>("trick");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("holds");
    using enum ui::QtTrick;
    QTest::newRow("braille line, Debian 12") << NotificationLabelIsBrailleOnly << "6.4.2" << true;
    QTest::newRow("braille line, 6.7") << NotificationLabelIsBrailleOnly << "6.7.0" << true;
    QTest::newRow("braille line, Debian 13") << NotificationLabelIsBrailleOnly << "6.8.2" << false;
    QTest::newRow("braille line, before 6.4") << NotificationLabelIsBrailleOnly << "6.3.0" << false;
    QTest::newRow("announcement, Debian 12") << AnnouncementIsSpokenAlone << "6.4.2" << false;
    QTest::newRow("announcement, 6.7") << AnnouncementIsSpokenAlone << "6.7.3" << false;
    QTest::newRow("announcement, Debian 13") << AnnouncementIsSpokenAlone << "6.8.2" << true;
    QTest::newRow("announcement, not yet measured")
        << AnnouncementIsSpokenAlone << "6.9.0" << false;
}

void TestQtTricks::screenReaderTricksGoWithItsQt()
{
    QFETCH(ui::QtTrick, trick);
    QFETCH(QString, version);
    QFETCH(bool, holds);
    QCOMPARE(ui::measuredToHold(trick, QVersionNumber::fromString(version)), holds);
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

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the Qt the tests run with still behaves as the program's tricks expect, and on which
// versions of Qt desktop/qt_tricks.cpp has the program use them. Runs on a real X display with the
// accessibility bus, where Qt's accessibility is active as it is for a pupil with a screen reader.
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
    void qtsOwnTricksHoldOnEveryLaterQt_data();
    void qtsOwnTricksHoldOnEveryLaterQt();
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

// The tricks of Qt itself hold from the Qt of Debian 12 on, also on a Qt newer than any measured:
// a new Qt is no break of its own, and test_program_fonts and the tests below see a real one.
void TestQtTricks::qtsOwnTricksHoldOnEveryLaterQt_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("holds");
    QTest::newRow("Debian 12") << "6.4.2" << true;
    QTest::newRow("Debian 13") << "6.8.2" << true;
    QTest::newRow("Debian testing") << "6.11.2" << true;
    QTest::newRow("a later Qt 6") << "6.14.0" << true;
    QTest::newRow("before 6.4") << "6.3.0" << false;
    QTest::newRow("Qt 7") << "7.4.0" << false;
}

void TestQtTricks::qtsOwnTricksHoldOnEveryLaterQt()
{
    QFETCH(QString, version);
    QFETCH(bool, holds);
    for (ui::QtTrick trick : {ui::QtTrick::ReadsFontsAgain, ui::QtTrick::UpdateHandlerTakesEvents})
        QCOMPARE(ui::holdsOn(trick, QVersionNumber::fromString(version)), holds);
}

// A braille line of its own goes with the Qt that comes with Orca 43, not with the Qt that comes
// with Orca 46 and later, which would speak it; announcements go with every Qt that has them,
// which comes with Orca 48 or later, each of which speaks them without a word for a role.
void TestQtTricks::screenReaderTricksGoWithItsQt_data()
{
    QTest::addColumn<ui::QtTrick>("trick");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("holds");
    using enum ui::QtTrick;
    QTest::newRow("braille line, Debian 12") << NotificationLabelIsBrailleOnly << "6.4.2" << true;
    QTest::newRow("braille line, 6.7") << NotificationLabelIsBrailleOnly << "6.7.0" << true;
    QTest::newRow("braille line, Debian 13") << NotificationLabelIsBrailleOnly << "6.8.2" << false;
    QTest::newRow("braille line, Debian testing")
        << NotificationLabelIsBrailleOnly << "6.11.2" << false;
    QTest::newRow("braille line, before 6.4") << NotificationLabelIsBrailleOnly << "6.3.0" << false;
    QTest::newRow("announcement, Debian 12") << AnnouncementIsSpokenAlone << "6.4.2" << false;
    QTest::newRow("announcement, 6.7") << AnnouncementIsSpokenAlone << "6.7.3" << false;
    QTest::newRow("announcement, Debian 13") << AnnouncementIsSpokenAlone << "6.8.2" << true;
    QTest::newRow("announcement, Debian testing") << AnnouncementIsSpokenAlone << "6.11.2" << true;
    QTest::newRow("announcement, a later Qt 6") << AnnouncementIsSpokenAlone << "6.14.0" << true;
}

void TestQtTricks::screenReaderTricksGoWithItsQt()
{
    QFETCH(ui::QtTrick, trick);
    QFETCH(QString, version);
    QFETCH(bool, holds);
    QCOMPARE(ui::holdsOn(trick, QVersionNumber::fromString(version)), holds);
}

void TestQtTricks::updateHandlerTakesEvents()
{
    if (!ui::holdsHere(ui::QtTrick::UpdateHandlerTakesEvents))
        QSKIP("the program does not use the update handler on this Qt");
    QLineEdit field;
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field, patienceMs));
    const Counter counter;
    eventsSeen = 0;
    field.setText(QStringLiteral("1"));
    QVERIFY2(eventsSeen > 0, qPrintable("on Qt " + QLibraryInfo::version().toString() +
                                        " the update handler no longer gets the events"));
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

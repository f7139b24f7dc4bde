// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/window_system.h"

#include <QTest>

// Which window system the program asks Qt for, from what the desktop session says.
class TestWindowSystem : public QObject
{
    Q_OBJECT
  private slots:
    void platformToRequest_data();
    void platformToRequest();
};

// A chosen platform must give an empty request whatever the display; without one, a display gives
// the list and no display gives an empty request.
void TestWindowSystem::platformToRequest_data()
{
    QTest::addColumn<QByteArray>("chosen");   // QT_QPA_PLATFORM
    QTest::addColumn<QByteArray>("xDisplay"); // DISPLAY
    QTest::addColumn<QByteArray>("request");  // empty: Qt's own choice

    // Qt tries the names in a list from left to right, so wayland is only the fallback when xcb
    // cannot start.
    QTest::newRow("X11 session") << QByteArray() << QByteArray(":0") << QByteArray("xcb;wayland");
    QTest::newRow("Wayland session with XWayland")
        << QByteArray() << QByteArray(":1") << QByteArray("xcb;wayland");
    QTest::newRow("remote X display")
        << QByteArray() << QByteArray("host:10.0") << QByteArray("xcb;wayland");
    QTest::newRow("Wayland session without an X display")
        << QByteArray() << QByteArray() << QByteArray();
    // The display is set here as in the XWayland row, so only the chosen value can turn
    // "xcb;wayland" into an empty request.
    QTest::newRow("user chose Wayland")
        << QByteArray("wayland") << QByteArray(":1") << QByteArray();
    QTest::newRow("user chose X11") << QByteArray("xcb") << QByteArray(":0") << QByteArray();
    QTest::newRow("user chose a list")
        << QByteArray("wayland;xcb") << QByteArray(":1") << QByteArray();
    QTest::newRow("user chose offscreen")
        << QByteArray("offscreen") << QByteArray() << QByteArray();
}

void TestWindowSystem::platformToRequest()
{
    QFETCH(QByteArray, chosen);
    QFETCH(QByteArray, xDisplay);
    QFETCH(QByteArray, request);
    // A null and an empty QByteArray compare equal, so either passes where a row expects
    // QByteArray().
    QCOMPARE(ui::platformToRequest(chosen, xDisplay), request);
}

// Creates no application object, so no platform plugin is loaded and the test needs no display.
QTEST_APPLESS_MAIN(TestWindowSystem)
#include "test_window_system.moc"

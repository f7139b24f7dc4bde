// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/keep_on_screen.h"
#include "patience.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

// Where a window goes on a screen too small for its designed place. Frames are in the screen's
// logical pixels, as Qt gives them: a scale of 1.5 on 1920 × 1080 leaves 1280 × 720.
class TestKeepOnScreen : public QObject
{
    Q_OBJECT
  private slots:
    void placeWithin_data();
    void placeWithin();
    void fitWithin_data();
    void fitWithin();
    void centredOn_data();
    void centredOn();
    void shownWindowMovesOntoTheScreenOnce();
};

void TestKeepOnScreen::placeWithin_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("place");

    const QRect screen(0, 0, 1024, 768);
    QTest::newRow("fits: stays") << QRect(10, 20, 300, 200) << screen << QPoint(10, 20);
    QTest::newRow("touches the right and lower edges: stays")
        << QRect(724, 568, 300, 200) << screen << QPoint(724, 568);
    QTest::newRow("one pixel past the right edge: one to the left")
        << QRect(725, 20, 300, 200) << screen << QPoint(724, 20);
    QTest::newRow("past the lower edge: up just enough")
        << QRect(10, 700, 300, 200) << screen << QPoint(10, 568);
    QTest::newRow("past both: into the corner")
        << QRect(900, 700, 300, 200) << screen << QPoint(724, 568);
    QTest::newRow("wider than the screen: at its left edge")
        << QRect(50, 20, 1100, 200) << screen << QPoint(0, 20);
    QTest::newRow("taller than the screen: at its top")
        << QRect(50, 20, 300, 900) << screen << QPoint(50, 0);
    QTest::newRow("larger every way: at the top-left corner")
        << QRect(50, 20, 1100, 900) << screen << QPoint(0, 0);
    QTest::newRow("under a top panel: below it")
        << QRect(10, 5, 300, 200) << QRect(0, 32, 1024, 736) << QPoint(10, 32);
    QTest::newRow("beside a left panel: right of it")
        << QRect(10, 20, 300, 200) << QRect(48, 0, 976, 768) << QPoint(48, 20);
    QTest::newRow("above a bottom panel: up from it")
        << QRect(10, 560, 300, 200) << QRect(0, 0, 1024, 720) << QPoint(10, 520);
    QTest::newRow("second screen on the right: within it")
        << QRect(2000, 900, 300, 200) << QRect(1024, 0, 1280, 1024) << QPoint(2000, 824);

    // Frames as openbox draws them around the designed client areas (a title bar of 22 pixels,
    // a border of 1 and a handle of 5 at the foot), on the screens where they were seen to
    // overflow.
    QTest::newRow("Form2 at 1.5 on 1920 × 1080")
        << QRect(95, 385, 794, 353) << QRect(0, 0, 1280, 720) << QPoint(95, 367);
    QTest::newRow("Form2 at 1.25 on 1024 × 768")
        << QRect(95, 385, 794, 353) << QRect(0, 0, 819, 614) << QPoint(25, 261);
    QTest::newRow("main window at 2 on 1280 × 1024")
        << QRect(186, 33, 624, 573) << QRect(0, 0, 640, 512) << QPoint(16, 0);
    QTest::newRow("main window at 100 % on 1024 × 768")
        << QRect(186, 33, 624, 573) << screen << QPoint(186, 33);
    QTest::newRow("Form2 at 100 % on 1024 × 768")
        << QRect(95, 385, 794, 353) << screen << QPoint(95, 385);
}

void TestKeepOnScreen::placeWithin()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, area);
    QFETCH(QPoint, place);
    QCOMPARE(ui::placeWithin(frame, area), place);
}

// A window that the pupil can resize opens no larger than the area, whatever the scale.
void TestKeepOnScreen::fitWithin_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("fitted");

    const QRect screen(0, 0, 1024, 768);
    QTest::newRow("fits: unchanged")
        << QRect(95, 385, 815, 353) << screen << QRect(95, 385, 815, 353);
    QTest::newRow("fits only when moved: moved, not shrunk")
        << QRect(300, 500, 815, 353) << screen << QRect(209, 415, 815, 353);
    QTest::newRow("as wide as the area: unchanged, at its left edge")
        << QRect(20, 20, 1024, 200) << screen << QRect(0, 20, 1024, 200);
    QTest::newRow("wider than the area: as wide, at its left edge")
        << QRect(50, 20, 1100, 200) << screen << QRect(0, 20, 1024, 200);
    QTest::newRow("taller than the area: as tall, at its top")
        << QRect(50, 20, 300, 900) << screen << QRect(50, 0, 300, 768);
    QTest::newRow("larger every way: the whole area")
        << QRect(50, 20, 1100, 900) << QRect(0, 32, 1024, 736) << QRect(0, 32, 1024, 736);
    // Form2 with openbox's frame at a scale of 2 on 1280 × 1024, in logical pixels.
    QTest::newRow("Form2 at 2 on 1280 × 1024")
        << QRect(95, 385, 815, 353) << QRect(0, 0, 640, 512) << QRect(0, 159, 640, 353);
}

void TestKeepOnScreen::fitWithin()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, area);
    QFETCH(QRect, fitted);
    QCOMPARE(ui::fitWithin(frame, area), fitted);
}

void TestKeepOnScreen::centredOn_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("over");
    QTest::addColumn<QPoint>("place");

    // The notice box as openbox framed it, over the main window's frame.
    QTest::newRow("notice over the main window")
        << QRect(366, 246, 262, 105) << QRect(186, 35, 624, 567) << QPoint(367, 266);
    QTest::newRow("same size: on it")
        << QRect(0, 0, 100, 50) << QRect(10, 20, 100, 50) << QPoint(10, 20);
    QTest::newRow("larger: over it on every side")
        << QRect(0, 0, 300, 200) << QRect(100, 100, 100, 100) << QPoint(0, 50);
}

void TestKeepOnScreen::centredOn()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, over);
    QFETCH(QPoint, place);
    QCOMPARE(ui::centredOn(frame, over), place);
}

void TestKeepOnScreen::shownWindowMovesOntoTheScreenOnce()
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.setGeometry(area.right() - 100, area.bottom() - 50, 300, 200);
    ui::keepOnScreen(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, patienceMs));
    QTRY_COMPARE_WITH_TIMEOUT(window.frameGeometry().bottomRight(), area.bottomRight(), patienceMs);

    // Once placed, the window goes where the user puts it, even across a hiding.
    window.move(area.right() - 100, area.top());
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, patienceMs));
    QTest::qWait(50);
    QCOMPARE(window.pos(), QPoint(area.right() - 100, area.top()));
}

QTEST_MAIN(TestKeepOnScreen)
#include "test_keep_on_screen.moc"

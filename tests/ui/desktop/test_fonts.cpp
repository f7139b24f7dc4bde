// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/fonts.h"

#include <QApplication>
#include <QTest>

// Checks that ui::useArialByDefault changes the family of the application's default font and keeps
// the desktop's size, whichever unit it is given in.
class TestFonts : public QObject
{
    Q_OBJECT
  private slots:
    void defaultFontIsArialAtTheDesktopSize_data();
    void defaultFontIsArialAtTheDesktopSize();
};

void TestFonts::defaultFontIsArialAtTheDesktopSize_data()
{
    // A QFont sized in one unit reports -1 for the other, so comparing both sizes also shows that
    // the unit was kept.
    QTest::addColumn<QFont>("desktop");
    QFont points(QStringLiteral("DejaVu Sans"));
    points.setPointSizeF(10.5);
    QFont pixels(QStringLiteral("DejaVu Sans"));
    pixels.setPixelSize(15);
    QTest::newRow("desktop font in points") << points;
    QTest::newRow("desktop font in pixels") << pixels;
}

// Dialogs such as the notice box take the application's default font.
void TestFonts::defaultFontIsArialAtTheDesktopSize()
{
    QFETCH(QFont, desktop);
    const QFont before = QApplication::font();
    QApplication::setFont(desktop);
    ui::useArialByDefault();
    const QFont font = QApplication::font();
    // Put back before the comparisons: a failed QCOMPARE returns at once and would leave the
    // changed font to the next row.
    QApplication::setFont(before);

    QCOMPARE(font.family(), ui::arial().family());
    QCOMPARE(font.pointSizeF(), desktop.pointSizeF());
    QCOMPARE(font.pixelSize(), desktop.pixelSize());
}

QTEST_MAIN(TestFonts)
#include "test_fonts.moc"

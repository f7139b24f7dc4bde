// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

// How a control takes the look that the window's layout tables give it: font, alignment,
// colours of its own or the desktop's, and for a field of the grid its name, place and room for
// any text.

#include "desktop/fonts.h"
#include "widgets/cell_style.h"
#include "widgets/looks.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <limits>

namespace colours = ui::colours;
namespace layout = ui::layout;
Q_DECLARE_METATYPE(layout::Align)
Q_DECLARE_METATYPE(colours::Colour)

class TestLooks : public QObject
{
    Q_OBJECT
  private slots:
    void fontsKeepSizeAndWeight_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::newRow("12, bold") << 12.0 << true;
        QTest::newRow("14.25, regular") << 14.25 << false;
        QTest::newRow("15.75, bold") << 15.75 << true;
    }
    void fontsKeepSizeAndWeight()
    {
        QFETCH(double, points);
        QFETCH(bool, bold);
        const QFont font = ui::fontOf({points, bold});
        QCOMPARE(font.pointSizeF(), points);
        QCOMPARE(font.bold(), bold);
        QCOMPARE(font.family(), ui::arial().family());
    }

    void alignments_data()
    {
        QTest::addColumn<layout::Align>("align");
        QTest::addColumn<int>("qt");
        QTest::newRow("left") << layout::Align::Left << int(Qt::AlignLeft);
        QTest::newRow("centre") << layout::Align::Centre << int(Qt::AlignHCenter);
        QTest::newRow("right") << layout::Align::Right << int(Qt::AlignRight);
    }
    void alignments()
    {
        QFETCH(layout::Align, align);
        QFETCH(int, qt);
        QCOMPARE(int(ui::alignmentOf(align)), qt);
    }

    // A colour of the program's own is set; the desktop's own leaves the palette as it was; the
    // desktop's button face is taken from the desktop, whatever the widget's palette says.
    void colours_data()
    {
        QTest::addColumn<colours::Colour>("given");
        QTest::addColumn<QColor>("expected"); // invalid: the palette as it was
        QTest::newRow("the program's dark red")
            << colours::Colour(colours::darkRed) << QColor(192, 0, 0);
        QTest::newRow("the desktop's own") << colours::desktopsOwn << QColor();
        QTest::newRow("the desktop's button face")
            << colours::desktopButtonFace << QApplication::palette().color(QPalette::Button);
    }
    void colours()
    {
        QFETCH(colours::Colour, given);
        QFETCH(QColor, expected);
        QLabel label;
        QPalette own = label.palette();
        own.setColor(QPalette::Button, QColor(1, 2, 3));
        own.setColor(QPalette::WindowText, QColor(4, 5, 6));
        label.setPalette(own);
        ui::colour(&label, QPalette::WindowText, given);
        QCOMPARE(label.palette().color(QPalette::WindowText),
                 expected.isValid() ? expected : QColor(4, 5, 6));
        QCOMPARE(label.palette().color(QPalette::Button), QColor(1, 2, 3)); // no other role
    }

    void ownGroundIsPainted()
    {
        QWidget parent;
        ui::paintOwnGround(&parent, colours::green);
        auto* label = new QLabel(&parent);
        ui::paintOwnGround(label, colours::lightGreen);
        QVERIFY(label->autoFillBackground());
        parent.resize(40, 40);
        label->setGeometry(0, 0, 20, 20);
        const QImage image = parent.grab().toImage();
        QCOMPARE(image.pixelColor(10, 10), QColor(192, 255, 192));
        QCOMPARE(image.pixelColor(30, 30), QColor(0, 128, 0));
    }

    // A field on the window's green still has the desktop's window colour, from which its frame
    // is drawn.
    void fieldsKeepTheDesktopsWindowColour()
    {
        QWidget window;
        ui::paintOwnGround(&window, colours::green);
        auto* field = new QLineEdit(&window);
        ui::keepDesktopWindowColour(field);
        QCOMPARE(field->palette().color(QPalette::Window),
                 QApplication::palette().color(QPalette::Window));
    }

    void textFieldsTakeTheirLookAndAnyText()
    {
        QWidget window;
        ui::paintOwnGround(&window, colours::green);
        const layout::FieldLook look{{15.75, true}, colours::darkGreen, colours::lightGreen};
        QLineEdit* field = ui::makeTextField(&window, 7, look, {360, 2760, 495, 375});
        QCOMPARE(field->parent(), &window);
        QCOMPARE(field->objectName(), QStringLiteral("Text7"));
        QCOMPARE(field->geometry(), QRect(24, 184, 33, 25));
        QCOMPARE(field->style(), ui::cellStyle());
        QCOMPARE(field->alignment(), Qt::AlignCenter);
        QCOMPARE(field->font().pointSizeF(), 15.75);
        QVERIFY(field->font().bold());
        QCOMPARE(field->palette().color(QPalette::Text), QColor(0, 64, 0));
        QCOMPARE(field->palette().color(QPalette::Base), QColor(192, 255, 192));
        QCOMPARE(field->palette().color(QPalette::Window),
                 QApplication::palette().color(QPalette::Window));
        QCOMPARE(field->maxLength(), std::numeric_limits<int>::max());
    }
};

QTEST_MAIN(TestLooks)
#include "test_looks.moc"

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/cell_style.h"
#include "widgets/colours.h"
#include "widgets/focus_frame.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QTest>

// The grid's style copies panels it drew before; what reaches the screen must be what the
// buttons' style draws, in every state and at every scale.
class TestCellStyle : public QObject
{
    Q_OBJECT
  private slots:
    void panelsLookAsTheApplicationStyleDrawsThem_data();
    void panelsLookAsTheApplicationStyleDrawsThem();
};

namespace
{

// Draws one panel alone on a fresh image, so that two styles given the same option can be compared
// pixel by pixel. For the rect used below, right() is 63 and bottom() is 24, which makes the image
// 67 by 28 before scaling and leaves three pixels of green right and below.
QImage drawPanel(QStyle* style, const QStyleOptionFrame& panel, qreal scale)
{
    // A margin of the window's green takes the antialiased corners' blending.
    QImage image(QSize(panel.rect.right() + 4, panel.rect.bottom() + 4) * scale,
                 QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens, so that the panel's rect stays in unscaled coordinates at each
    // scale.
    image.setDevicePixelRatio(scale);
    image.fill(QColor::fromRgb(ui::colours::green));
    QPainter painter(&image);
    style->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter);
    return image;
}

} // namespace

void TestCellStyle::panelsLookAsTheApplicationStyleDrawsThem_data()
{
    QTest::addColumn<QStyle::State>("state");
    QTest::addColumn<QRgb>("base");
    QTest::addColumn<qreal>("scale");
    const QStyle::State enabled = QStyle::State_Enabled;
    const QStyle::State focused = enabled | QStyle::State_HasFocus;
    QTest::newRow("cell") << enabled << QRgb(0xffffffff) << 1.0;
    QTest::newRow("focused cell") << focused << QRgb(0xffffffff) << 1.0;
    QTest::newRow("header") << enabled << ui::colours::lightGreen << 1.0;
    // The cast matters: a row's value must have exactly its column's type, and State_None alone is
    // a plain enum value.
    QTest::newRow("disabled") << QStyle::State(QStyle::State_None) << QRgb(0xffffffff) << 1.0;
    // Differs from the first row in scale alone, so a panel kept from there and reused regardless
    // of scale would show.
    QTest::newRow("cell at scale 2") << enabled << QRgb(0xffffffff) << 2.0;
    QTest::newRow("focused cell at scale 1.5") << focused << QRgb(0xffffffff) << 1.5;
}

void TestCellStyle::panelsLookAsTheApplicationStyleDrawsThem()
{
    QFETCH(QStyle::State, state);
    QFETCH(QRgb, base);
    QFETCH(qreal, scale);
    QStyleOptionFrame panel;
    panel.rect = QRect(3, 2, 61, 23);
    panel.state = state;
    panel.lineWidth = 1;
    panel.palette = QApplication::palette();
    // Without a colour group this sets the role for all groups, the disabled one included.
    panel.palette.setColor(QPalette::Base, QColor::fromRgb(base));

    const QImage expected = drawPanel(ui::focusFrameStyle(), panel, scale);
    QCOMPARE(drawPanel(ui::cellStyle(), panel, scale), expected); // drawn
    // The same call again, so the order counts: the line above has already had this panel drawn.
    QCOMPARE(drawPanel(ui::cellStyle(), panel, scale), expected); // copied
}

QTEST_MAIN(TestCellStyle)
#include "test_cell_style.moc"

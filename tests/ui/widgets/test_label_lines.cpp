// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_fixture.h"

#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <cstdlib>

// Every text of the main window shows whole within its label's box: the label shows as much ink
// as its lines drawn apart, with room all round. A box that cuts off the tails of a line's
// letters shows less.
class TestLabelLines : public QObject
{
    Q_OBJECT
  private slots:
    void textsShowWhole_data();
    void textsShowWhole();
};

namespace
{

enum class Stage { BeforeStart, Graded, GradeShown };

void reach(const WindowFixture& f, Stage stage)
{
    if (stage == Stage::BeforeStart)
        return;
    f.press(layout::Button::Start);
    f.typeAnswer();
    f.press(layout::Button::CheckDraft); // the draft columns are empty: its verdict shows too
    f.press(layout::Button::Check);
    if (stage == Stage::GradeShown) {
        f.press(layout::Button::Next);
        f.typeAnswer(1);
        f.press(layout::Button::Check);
        f.press(layout::Button::Exit);
    }
}

// The ink in an image of text in one colour on another: each pixel counts by how far it is from
// the ground towards the ink, so that the sum does not depend on where the glyphs fall.
double inkOf(const QImage& image, QColor ground, QColor ink)
{
    auto distance = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue());
    };
    const double full = distance(ink, ground);
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += distance(image.pixelColor(x, y), ground) / full;
    return sum;
}

QImage drawn(const QLabel* label, qreal scale)
{
    QImage image(label->size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(label->palette().color(QPalette::Window));
    const_cast<QLabel*>(label)->render(&image);
    return image;
}

// The label's lines, wrapped at the width of its box, each drawn with room above and below.
QImage drawnApart(const QLabel* label, qreal scale)
{
    constexpr int room = 20;
    QTextLayout lines(label->text(), label->font());
    QTextOption option(label->alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WordWrap);
    lines.setTextOption(option);
    lines.beginLayout();
    qreal top = room;
    for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) {
        line.setLineWidth(label->contentsRect().width());
        line.setPosition(QPointF(0, top));
        top += line.height() + room;
    }
    lines.endLayout();
    QImage image(QSize(label->width(), int(top)) * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(label->palette().color(QPalette::Window));
    QPainter painter(&image);
    painter.setPen(label->palette().color(label->foregroundRole()));
    lines.draw(&painter, QPointF(0, 0));
    return image;
}

} // namespace

void TestLabelLines::textsShowWhole_data()
{
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<qreal>("scale");
    for (qreal scale : {1.0, 2.0}) {
        const QByteArray at = " at scale " + QByteArray::number(scale);
        QTest::newRow("before Start" + at) << Stage::BeforeStart << scale;
        QTest::newRow("verdicts shown" + at) << Stage::Graded << scale;
        QTest::newRow("grade shown" + at) << Stage::GradeShown << scale;
    }
}

void TestLabelLines::textsShowWhole()
{
    QFETCH(Stage, stage);
    QFETCH(qreal, scale);
    WindowFixture f;
    reach(f, stage);
    int checked = 0;
    for (const QLabel* label : f.window->findChildren<QLabel*>()) {
        // A bordered label's frame is ink of its own; its one line has space enough.
        if (!label->isVisibleTo(f.window.get()) || label->text().isEmpty() ||
            label->frameShape() != QFrame::NoFrame)
            continue;
        const QColor ground = label->palette().color(QPalette::Window);
        const QColor ink = label->palette().color(label->foregroundRole());
        const double shown = inkOf(drawn(label, scale), ground, ink);
        const double whole = inkOf(drawnApart(label, scale), ground, ink);
        QVERIFY2(shown >= 0.9995 * whole, qPrintable(QStringLiteral("%1 shows %2 of %3")
                                                         .arg(label->objectName())
                                                         .arg(shown)
                                                         .arg(whole)));
        ++checked;
    }
    QVERIFY(checked >= 5);
}

QTEST_MAIN(TestLabelLines)
#include "test_label_lines.moc"

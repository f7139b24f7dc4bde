// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "patience.h"
#include "window_fixture.h"

#include <QImage>

#include <cmath>

// The keyboard focus shows on every button and field from the opening, as a frame that a pupil
// with low vision can find: at least two pixels wide, and at least 3:1 in contrast against the
// ground on either side of it.
class TestFocusFrame : public QObject
{
    Q_OBJECT
  private slots:
    void cleanup() { checkNoWindowLeft(); }
    void focusShowsFromTheOpening();
    void frameStandsOut_data();
    void frameStandsOut();
};

namespace
{

// Relative luminance and contrast ratio as the accessibility guidelines for the web define them.
double luminance(const QColor& colour)
{
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QImage windowImage(const WindowFixture& f)
{
    return f.window->grab().toImage();
}

// What is wrong with the focus frame met along a line of pixels that starts just outside a
// control and goes `step` by `step` into it, or nothing. The frame is where the focused image
// differs from the unfocused one: one colour, at least two pixels deep, at least 3:1 against
// the pixels just before and just after it.
QString frameFault(const QImage& focused, const QImage& unfocused, QPoint from, QPoint step)
{
    constexpr int depth = 6;
    QList<QPoint> changed;
    QPoint point = from;
    for (int i = 0; i < depth; ++i, point += step)
        if (focused.pixel(point) != unfocused.pixel(point))
            changed << point;
    if (changed.size() < 2)
        return QStringLiteral("%1 pixels change").arg(changed.size());
    const QColor frame = focused.pixelColor(changed.first());
    if (changed.last() - changed.first() != step * (int(changed.size()) - 1))
        return QStringLiteral("the changed pixels are not one run");
    for (const QPoint& p : changed)
        if (focused.pixelColor(p) != frame)
            return QStringLiteral("the frame has more than one colour");
    for (const QPoint& beside : {changed.first() - step, changed.last() + step}) {
        const double ratio = contrast(frame, focused.pixelColor(beside));
        if (ratio < 3)
            return QStringLiteral("contrast %1 : 1 with %2")
                .arg(ratio)
                .arg(focused.pixelColor(beside).name());
    }
    return {};
}

// Checks the frame along the left edge, halfway down, and along the top edge, a quarter along
// (clear of centred text and of a field's cursor).
void checkFrame(const QImage& focused, const QImage& unfocused, const QRect& control)
{
    const QPoint left(control.left() - 1, control.center().y());
    const QPoint top(control.left() + control.width() / 4, control.top() - 1);
    const QString alongLeft = frameFault(focused, unfocused, left, QPoint(1, 0));
    QVERIFY2(alongLeft.isEmpty(), qPrintable(QStringLiteral("left edge: ") + alongLeft));
    const QString alongTop = frameFault(focused, unfocused, top, QPoint(0, 1));
    QVERIFY2(alongTop.isEmpty(), qPrintable(QStringLiteral("top edge: ") + alongTop));
}

} // namespace

void TestFocusFrame::focusShowsFromTheOpening()
{
    WindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get(), patienceMs));
    QWidget* check = f.command(layout::Button::Check);
    QCOMPARE(QApplication::focusWidget(), check);
    const QImage opening = windowImage(f); // no key pressed yet
    f.command(layout::Button::Exit)->setFocus(Qt::MouseFocusReason);
    checkFrame(opening, windowImage(f), check->geometry());
}

void TestFocusFrame::frameStandsOut_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("bright green button") << QStringLiteral("Command2");
    QTest::newRow("grey button") << QStringLiteral("Command8");
    QTest::newRow("small grey button") << QStringLiteral("Command6");
    QTest::newRow("argument header, light green") << QStringLiteral("Text1");
    QTest::newRow("argument cell, top of its column") << QStringLiteral("Text4");
    QTest::newRow("draft cell, beside another column") << QStringLiteral("Text36");
    QTest::newRow("draft header, green") << QStringLiteral("Text76");
    QTest::newRow("result cell, last row") << QStringLiteral("Text75");
}

void TestFocusFrame::frameStandsOut()
{
    QFETCH(QString, name);
    WindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get(), patienceMs));
    QWidget* control = f.find(name);
    // The focus elsewhere, on a control far from this one, and then on it.
    f.command(name == QStringLiteral("Command6") ? layout::Button::Next : layout::Button::Example)
        ->setFocus(Qt::MouseFocusReason);
    const QImage unfocused = windowImage(f);
    control->setFocus(Qt::MouseFocusReason);
    checkFrame(windowImage(f), unfocused, control->geometry());
}

QTEST_MAIN(TestFocusFrame)
#include "test_focus_frame.moc"

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_fixture.h"

#include <QImage>
#include <QTextLayout>

// A sign that Arial lacks, typed into a field, neither moves the field's line of text nor looks
// thinner than the letters around it.
class TestFieldSigns : public QObject
{
    Q_OBJECT
  private slots:
    void cleanup() { checkNoWindowLeft(); }
    void lineStaysInPlace_data();
    void lineStaysInPlace();
};

namespace
{

// The height of the middle of the ink of the text's first letter, to a fraction of a pixel: the
// columns from the first inked one to the first blank one after it, each pixel weighed by how far
// its colour is from the ground.
qreal firstLetterMiddle(const QImage& image, QRgb ground)
{
    auto ink = [&](int x, int y) {
        const QRgb p = image.pixel(x, y);
        return std::abs(qGray(p) - qGray(ground)) + std::abs(qGreen(p) - qGreen(ground));
    };
    const int margin = 3; // the field's frame
    qreal weight = 0, moment = 0;
    bool started = false;
    for (int x = margin; x < image.width() - margin; ++x) {
        qreal column = 0;
        for (int y = margin; y < image.height() - margin; ++y) {
            column += ink(x, y);
            moment += qreal(ink(x, y)) * y;
        }
        if (started && column == 0)
            break;
        started = started || column > 0;
        weight += column;
    }
    return weight > 0 ? moment / weight : -1;
}

QImage drawn(QLineEdit* field, const QString& text)
{
    field->setText(text);
    field->setCursorPosition(0);
    return field->grab().toImage();
}

} // namespace

void TestFieldSigns::lineStaysInPlace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("draft header, A∨B") << QStringLiteral("Text76") << QStringLiteral("A∨B");
    QTest::newRow("draft header, A∧B") << QStringLiteral("Text77") << QStringLiteral("A∧B");
    QTest::newRow("draft header, A⇔B") << QStringLiteral("Text78") << QStringLiteral("A⇔B");
    QTest::newRow("draft cell, A∨B") << QStringLiteral("Text28") << QStringLiteral("A∨B");
    QTest::newRow("result cell, A∨B") << QStringLiteral("Text68") << QStringLiteral("A∨B");
    QTest::newRow("argument header, A∧B") << QStringLiteral("Text1") << QStringLiteral("A∧B");
}

void TestFieldSigns::lineStaysInPlace()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    WindowFixture f;
    QLineEdit* field = f.text(name.mid(4).toInt());
    const QRgb ground = field->palette().color(QPalette::Base).rgb();
    // Without the sign, the same first letter at the same height.
    const QString plain = QString(text).remove(1, 1);
    // Not at all, though the sign's face is taller than the field's: a pixel moves the middle
    // by a whole pixel, and a shift sideways of the centred letter by a third at most.
    const qreal moved = firstLetterMiddle(drawn(field, text), ground) -
                        firstLetterMiddle(drawn(field, plain), ground);
    QVERIFY2(std::abs(moved) < 0.5, qPrintable(QStringLiteral("moved by %1").arg(moved)));

    // The sign is drawn in the field's own weight.
    QTextLayout layout(text, field->font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns())
        QCOMPARE(run.rawFont().weight(), field->font().weight());
}

QTEST_MAIN(TestFieldSigns)
#include "test_field_signs.moc"

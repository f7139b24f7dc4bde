// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/formula_picture.h"

#include "widgets/colours.h"
#include "widgets/twips.h"

#include <QFontMetricsF>
#include <QPainter>

namespace ui
{

namespace
{

// DejaVu Sans Bold draws every logic sign in one weight; at 26 pixels its capitals are 20 high.
constexpr int formulaPixelSize = 26;
constexpr qreal sideMargin = 3;

} // namespace

FormulaPicture::FormulaPicture(const core::Expression& expression, const TwipRect& place,
                               QWidget* parent)
    : QWidget(parent), formula(QString::fromUtf8(expression.formula))
{
    setObjectName(QStringLiteral("Image%1").arg(expression.id));
    setAccessibleName(formula);
    placeInTwips(this, place);
    hide();
}

// The first showing fixes the layout from the widget's size at that moment; a later resize does
// not measure again, because signs is filled by then.
void FormulaPicture::showEvent(QShowEvent* event)
{
    if (signs.empty())
        layOut();
    QWidget::showEvent(event);
}

void FormulaPicture::layOut()
{
    font = QFont(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(formulaPixelSize);
    const QFontMetricsF metrics(font);
    const qreal capHeight = metrics.capHeight();

    qreal x = 0;
    for (const QChar c : formula) {
        Sign sign{QString(c), x, 1.0, 0.0};
        if (c == QChar(0x2227) || c == QChar(0x2228)) { // ∧ ∨
            const QRectF ink = metrics.tightBoundingRect(sign.text);
            // The sign's own ink is measured, not its line height: with capitals 20 high, ink 16
            // high gets a stretch of 1.25.
            sign.stretch = capHeight / ink.height();
            // y grows downwards, so this is positive where the ink hangs below the baseline and
            // negative where it floats above.
            sign.foot = ink.bottom();
        }
        signs.push_back(sign);
        x += metrics.horizontalAdvance(sign.text);
    }
    const qreal room = width() - 2 * sideMargin;
    // Only a formula too wide is narrowed: in a widget 200 wide the room is 194, so a formula of
    // 388 gets 0.5 and starts at x = 3.
    squeeze = x > room ? room / x : 1.0;
    // Centres the capitals, not the line: at height 40 and capitals of 20 the baseline is at 30,
    // with 10 clear above and below.
    origin = QPointF((width() - x * squeeze) / 2, (height() + capHeight) / 2);
}

void FormulaPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    painter.setPen(QColor(colours::white));
    painter.translate(origin);
    painter.scale(squeeze, 1.0);
    for (const Sign& sign : signs) {
        painter.save();
        painter.translate(sign.x, 0);
        painter.scale(1.0, sign.stretch);
        // The lift by foot is inside the stretch, so the lowest ink lands on the baseline, which
        // the scaling leaves in place.
        painter.drawText(QPointF(0, -sign.foot), sign.text);
        painter.restore();
    }
}

} // namespace ui

/*
 * Draws an expression's formula centred on one line, squeezed horizontally where it is too wide
 * for the widget. The constructor only takes the text and the place and hides the widget; the
 * first show measures the text and works out the scale and the box, which painting then reuses.
 */
#include "formula_picture.h"

#include "colours.h"
#include "twips.h"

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

FormulaPicture::FormulaPicture(const core::Expression& expression, QWidget* parent)
    : QWidget(parent), formula(QString::fromUtf8(expression.formula.data(),
                                                 static_cast<qsizetype>(expression.formula.size())))
{
    setObjectName(QStringLiteral("Image%1").arg(expression.id));
    setAccessibleName(formula);
    placeInTwips(this, expression.picture);
    hide();
}

void FormulaPicture::showEvent(QShowEvent* event)
{
    if (!laidOut)
        layOut();
    QWidget::showEvent(event);
}

void FormulaPicture::layOut()
{
    font = QFont(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(formulaPixelSize);
    const qreal textWidth = QFontMetricsF(font).horizontalAdvance(formula);
    const qreal room = width() - 2 * sideMargin;
    squeeze = textWidth > room ? room / textWidth : 1.0;
    const qreal drawnWidth = textWidth * squeeze;
    // The painter scales x by squeeze, so the left edge is divided by it beforehand. With a width
    // of 206 and a text of 400, squeeze is 0.5 and the box starts at 3 / 0.5 = 6, which is drawn
    // at 3.
    textBox = QRectF((width() - drawnWidth) / 2 / squeeze, 0, textWidth, height());
    laidOut = true;
}

void FormulaPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.scale(squeeze, 1.0);
    painter.setFont(font);
    painter.setPen(QColor(colours::white));
    painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter, formula);
}

} // namespace ui

#pragma once

#include "question_bank.h"

#include <QWidget>

namespace ui
{

// The picture of one expression: its formula in white bold letters on the window's green.
// It measures its text only when first shown, so that the 30 hidden pictures cost nothing at
// start-up.
class FormulaPicture : public QWidget
{
    Q_OBJECT
  public:
    FormulaPicture(const core::Expression& expression, QWidget* parent);

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void layOut();

    QString formula;
    QFont font;
    bool laidOut = false;
    qreal squeeze = 1.0; // horizontal scale, below 1 only where the formula would not fit
    QRectF textBox;
};

} // namespace ui

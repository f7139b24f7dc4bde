// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "question_bank.h"
#include "widgets/twips.h"

#include <QWidget>

#include <vector>

namespace ui
{

// The picture of one expression: its formula in white bold letters on the window's green.
// It measures its text only when first shown, so that the pictures of the bank, hidden but the
// one asked, cost nothing at start-up.
class FormulaPicture : public QWidget
{
    Q_OBJECT
  public:
    FormulaPicture(const core::Expression& expression, const TwipRect& place, QWidget* parent);

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // One sign of the formula, placed on the baseline.
    struct Sign {
        QString text;
        qreal x;       // from the start of the formula
        qreal stretch; // vertical scale, above 1 for ∧ and ∨, which stand as tall as capitals
        qreal foot;    // the lowest point of its ink, which stays on the baseline
    };

    void layOut();

    QString formula;
    QFont font;
    std::vector<Sign> signs;
    QPointF origin;      // the start of the baseline
    qreal squeeze = 1.0; // horizontal scale, below 1 only where the formula would not fit
};

} // namespace ui

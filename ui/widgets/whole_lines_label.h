// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QTextLayout>

namespace ui
{

// A label whose lines lie whole within its box. Some of the labels' boxes are tighter than the
// font's own line spacing for two lines; where that spacing would push the tails of the last
// line (or the tops of the first) past the box, the lines are set by their ink instead: centred
// in the box, and closer together where they must be. A text that fits is drawn as any label
// draws it.
class WholeLinesLabel : public QLabel
{
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void layOut();
    void breakIntoLines();

    QString laidOutText;
    QFont laidOutFont;
    QSize laidOutSize;
    QTextLayout lines;
    bool fitsAsItIs = true;
};

} // namespace ui

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace ui
{

// A line for a braille display alone: a widget that paints nothing and gives the accessibility
// bridge a label with no name whose text is the line. Set in a notification, a screen reader
// writes the texts of the labels within it on the braille display (Orca 43 writes nothing
// else), and speaks their names, which this one has none of: the notification's own name is
// spoken, this line is read with the fingers.
class BrailleLine : public QWidget
{
    Q_OBJECT
  public:
    explicit BrailleLine(QWidget* parent);

    void setText(const QString& line) { text = line; }
    [[nodiscard]] const QString& line() const { return text; }

  private:
    QString text;
};

} // namespace ui

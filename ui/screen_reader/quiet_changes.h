// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/grid.h"

#include "desktop/muted_accessibility.h"

#include <QString>

namespace ui
{

// Keeps a burst of changes to the grid's fields from a screen reader while it lasts. Emptying a
// filled table tells a screen reader three things per field; a screen reader that falls a
// hundred events behind drops everything away from the focus, the new question's announcement
// included. A field's emptiness is read afresh whenever it takes the focus, so only the names
// that changed are told, once each, when the burst ends: a screen reader keeps names it was told.
// The field that has the focus is told its emptying too: a screen reader shows the focused field
// on a braille display, and would go on showing the text it held.
// Where Qt cannot be muted (muted_accessibility.h), every change is told as it happens.
class QuietChanges
{
  public:
    explicit QuietChanges(const GridFields& fields);
    ~QuietChanges();

    QuietChanges(const QuietChanges&) = delete;
    QuietChanges& operator=(const QuietChanges&) = delete;

  private:
    const GridFields& fields;
    std::array<QString, layout::textCount> namesBefore;
    QLineEdit* focused = nullptr; // one of the fields, or none
    QString focusedText;
    MutedAccessibility muted;
};

} // namespace ui

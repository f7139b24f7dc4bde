// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QWidget>

namespace ui
{

// Text for a screen reader alone: a widget that paints nothing, takes no click, and gives the
// accessibility bridge its accessible name in a role of its own. Qt would present a bare widget
// as an empty panel, which a screen reader passes over.
class UnseenText : public QWidget
{
    Q_OBJECT
  public:
    UnseenText(QAccessible::Role role, const QString& text, QWidget* parent);

    [[nodiscard]] QAccessible::Role role() const { return presentedAs; }

  private:
    QAccessible::Role presentedAs;
};

} // namespace ui

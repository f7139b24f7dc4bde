// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>

namespace ui
{

// While it lasts, no accessibility event of the program reaches a screen reader. It takes them
// through Qt's internal update handler, and only on a Qt where that was measured to hold
// (qt_tricks.h); elsewhere it holds nothing back.
class MutedAccessibility
{
  public:
    MutedAccessibility();
    ~MutedAccessibility();

    MutedAccessibility(const MutedAccessibility&) = delete;
    MutedAccessibility& operator=(const MutedAccessibility&) = delete;

    [[nodiscard]] bool muting() const { return installed; }

    // Lets events through again before the end of its scope, for what must be told at once.
    void end();

  private:
    bool installed;
    QAccessible::UpdateHandler before = nullptr;
};

} // namespace ui

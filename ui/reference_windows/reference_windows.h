// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>

#include <array>

namespace ui
{

enum class Reference { Operations, Example, Precedence };

// The three reference windows: at most one of each, created when its button is pressed, and
// gone when closed. They have no owner; whoever holds this object ends them with it.
class ReferenceWindows
{
  public:
    ReferenceWindows() = default;
    ReferenceWindows(const ReferenceWindows&) = delete;
    ReferenceWindows& operator=(const ReferenceWindows&) = delete;
    ~ReferenceWindows();

    // Opens the window at its designed place, or brings the open one to the front.
    void open(Reference which);

    // The open window, or null.
    [[nodiscard]] QWidget* window(Reference which) const;

  private:
    std::array<QPointer<QWidget>, 3> windows;
};

} // namespace ui

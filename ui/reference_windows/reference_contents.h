// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <QStringList>

class QPainter;

namespace ui
{

// The fixed drawings of the reference windows, painted in their own pixels from the top-left
// corner, so that they stay sharp at any screen scale.
struct ReferenceContent {
    QSize size;
    void (*paint)(QPainter& painter);
    QStringList (*lines)(); // the same content as lines of text, for a screen reader
};

// The five basic operations with their truth tables, diagrams and rules.
extern const ReferenceContent operationsContent;
// The table of the main window filled in for A ∧ ¬B.
extern const ReferenceContent exampleContent;
// The precedence of the operations.
extern const ReferenceContent precedenceContent;

} // namespace ui

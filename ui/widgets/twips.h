// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "question_bank.h"

class QWidget;

namespace ui
{

// Places and sizes of the program are given in twips: 1/1440 inch, 15 to the pixel at 96 dpi.
inline constexpr int twipsPerPixel = 15;

void placeInTwips(QWidget* widget, const core::TwipRect& place);
void moveInTwips(QWidget* widget, int left, int top);

} // namespace ui

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

namespace ui
{

// Every text of the program is Arial; fontconfig gives its metric twin Liberation Sans where
// Arial itself is not installed.
QFont arial();
// Arial at a size in pixels, for the drawings that are laid out in pixels.
QFont arialPixels(int pixels, bool bold = false);
// Makes Arial, at the desktop's size, the default font of everything the program shows.
void useArialByDefault();

} // namespace ui

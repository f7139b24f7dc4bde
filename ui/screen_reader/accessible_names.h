// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/grid.h"

namespace ui
{

// Names each cell and header field of the grid for a screen reader, as words/cell_names.h words
// them, and keeps the names of a draft column's cells in step with the header that the pupil
// writes over it, and a result cell's name with its row's arguments and with whether C is used.
void nameGridFields(const Grid& grid);

} // namespace ui

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/grid.h"

#include <QString>

namespace ui
{

// What a column of the grid holds, in words: "аргумент а", "черновик 1", "результат".
[[nodiscard]] QString columnMeaning(const layout::GridColumn& column);

// Names each cell and header field of the grid for a screen reader by what its column means and
// by its row, in Russian words, and keeps the names of a draft column's cells in step with the
// header that the pupil writes over it, and a result cell's name with its row's arguments.
void nameGridFields(const Grid& grid);

} // namespace ui

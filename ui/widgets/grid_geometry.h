// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cells.h"
#include "widgets/twips.h"

#include <array>
#include <cstddef>

// Where the grid of the main window stands, in twips, and which TextN each of its fields is: the
// one table that the window, the screen reader's keys and names, and the worked example share.
namespace ui::layout
{

// Kinds of grid column; each kind has one look for its cells.
enum class ColumnKind { Argument, Draft, Result };

struct GridColumn {
    core::TableColumn column;
    int firstText;  // TextN of row 1; row r is TextN + r - 1
    int headerText; // TextN of the header field; 0 where the header is a label
    int left;
    int width;
    ColumnKind kind;
};

inline constexpr int headerTop = 2400;
inline constexpr int rowTop = 2760; // of row 1
inline constexpr int rowPitch = 360;
inline constexpr int cellHeight = 375;

// clang-format off
inline constexpr auto grid = [] {
    using enum core::TableColumn;
    return std::to_array<GridColumn>({
        // column first header left  width kind
        {A,   4,  1,  360,  495, ColumnKind::Argument},
        {B,  12,  2,  840,  495, ColumnKind::Argument},
        {C,  20,  3, 1320,  495, ColumnKind::Argument},
        {D1, 28, 76, 1800,  855, ColumnKind::Draft},
        {D2, 36, 77, 2640,  975, ColumnKind::Draft},
        {D3, 44, 78, 3600, 1095, ColumnKind::Draft},
        {D4, 52, 79, 4680, 1335, ColumnKind::Draft},
        {D5, 60, 80, 6000, 1575, ColumnKind::Draft},
        {R,  68,  0, 7560, 1335, ColumnKind::Result}, // its header is Label3
    });
}();
// clang-format on
static_assert(
    [] {
        for (std::size_t i = 0; i < grid.size(); ++i)
            if (grid[i].column != static_cast<core::TableColumn>(i))
                return false;
        return grid.size() == core::tableColumnCount;
    }(),
    "the grid lists its columns in the order of core::TableColumn");

[[nodiscard]] constexpr const GridColumn& gridColumn(core::TableColumn column)
{
    return grid[static_cast<std::size_t>(column)];
}

// Text1 to TextN: the cells of the grid and the header fields above them.
inline constexpr int textCount = [] {
    int count = 0;
    for (const GridColumn& column : grid)
        count += core::rowCount + (column.headerText != 0 ? 1 : 0);
    return count;
}();

} // namespace ui::layout

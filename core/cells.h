// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace core
{

inline constexpr int rowCount = 8;
inline constexpr int draftColumnCount = 5;

// The texts of one column of the grid, row 1 first, exactly as the pupil left them.
using Column = std::array<std::string, rowCount>;

// The columns of the grid, left to right: the arguments A, B and C, the draft columns D1 to D5
// and the result R; the one name of a column wherever the program and its tests speak of one.
enum class TableColumn { A, B, C, D1, D2, D3, D4, D5, R };
inline constexpr int tableColumnCount = 9;

// The graded columns: the arguments and the result.
inline constexpr std::array<TableColumn, 4> gradedColumns{TableColumn::A, TableColumn::B,
                                                          TableColumn::C, TableColumn::R};

// Draft column Dn, n from 1 to draftColumnCount, and a draft column's n.
[[nodiscard]] constexpr TableColumn draftColumn(int n)
{
    return static_cast<TableColumn>(static_cast<int>(TableColumn::D1) + n - 1);
}
[[nodiscard]] constexpr bool isDraft(TableColumn column)
{
    return column >= TableColumn::D1 && column <= TableColumn::D5;
}
[[nodiscard]] constexpr int draftNumber(TableColumn column)
{
    return static_cast<int>(column) - static_cast<int>(TableColumn::D1) + 1;
}

// The 32 graded cells: the argument columns and the result column.
struct AnswerCells {
    Column a;
    Column b;
    Column c;
    Column r;

    // One of the graded columns.
    [[nodiscard]] const Column& operator[](TableColumn column) const
    {
        switch (column) {
        case TableColumn::A:
            return a;
        case TableColumn::B:
            return b;
        case TableColumn::C:
            return c;
        case TableColumn::R:
            return r;
        default:
            break;
        }
        throw std::invalid_argument("a draft column is not graded");
    }
    [[nodiscard]] Column& operator[](TableColumn column)
    {
        return const_cast<Column&>(std::as_const(*this)[column]);
    }
};

// The 40 draft cells, D1 to D5: Dn at n - 1.
using DraftCells = std::array<Column, draftColumnCount>;

} // namespace core

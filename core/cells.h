// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <utility>

namespace core
{

inline constexpr int rowCount = 8;
inline constexpr int draftColumnCount = 5;

// The texts of one column of the grid, row 1 first, exactly as the pupil left them.
using Column = std::array<std::string, rowCount>;

// The graded columns: the arguments and the result.
enum class GradedColumn { A, B, C, R };
inline constexpr std::array<GradedColumn, 4> gradedColumns{GradedColumn::A, GradedColumn::B,
                                                           GradedColumn::C, GradedColumn::R};

// The 32 graded cells: the argument columns and the result column.
struct AnswerCells {
    Column a;
    Column b;
    Column c;
    Column r;

    [[nodiscard]] const Column& operator[](GradedColumn column) const
    {
        switch (column) {
        case GradedColumn::A:
            return a;
        case GradedColumn::B:
            return b;
        case GradedColumn::C:
            return c;
        case GradedColumn::R:
            break;
        }
        return r;
    }
    [[nodiscard]] Column& operator[](GradedColumn column)
    {
        return const_cast<Column&>(std::as_const(*this)[column]);
    }
};

// The 40 draft cells, D1 to D5.
using DraftCells = std::array<Column, draftColumnCount>;

} // namespace core

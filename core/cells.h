#pragma once

#include <array>
#include <string>

namespace core
{

inline constexpr int rowCount = 8;
inline constexpr int draftColumnCount = 5;

// The texts of one column of the grid, row 1 first, exactly as the pupil left them.
using Column = std::array<std::string, rowCount>;

// The 32 graded cells: the argument columns and the result column.
struct AnswerCells {
    Column a;
    Column b;
    Column c;
    Column r;
};

// The 40 draft cells, D1 to D5.
using DraftCells = std::array<Column, draftColumnCount>;

} // namespace core

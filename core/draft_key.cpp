// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "draft_key.h"

#include "ids_in_order.h"

#include <cassert>

namespace core
{

namespace
{

// One used draft column: the operation and its values, row 1 first. Three-argument entries
// give rows 1-4 and 5-8 in two groups of four; two-argument entries give rows 1-4 only.
struct DraftColumn {
    std::string_view operation;
    // Four digits for a two-argument expression; nine characters for a three-argument one, with
    // the blank at index 4 between the groups. Empty values are what mark a column as unused.
    std::string_view values;
};

// Used columns stand at the front without gaps, because draftColumnsUsed stops at the first one
// with empty values and anything after a gap would go ungraded.
struct DraftEntry {
    ExpressionId id;
    std::array<DraftColumn, draftColumnCount> columns; // unused columns stay empty
};

// clang-format off
constexpr std::array<DraftEntry, expressionCount> draftKey{{
    { 1, {{{"¬B", "1010"}, {"A∧¬B", "0010"}}}},
    { 2, {{{"¬B", "1100 1100"}, {"A∨¬B", "1100 1111"}, {"(A∨¬B)∧C", "0100 0101"}}}},
    { 3, {{{"¬A", "1111 0000"}, {"¬A∨B", "1111 0011"}, {"(¬A∨B)∧C", "0101 0001"}}}},
    { 4, {{{"¬C", "1010 1010"}, {"B∨¬C", "1011 1011"}, {"¬A", "1111 0000"}, {"¬A∧(B∨¬C)", "1011 0000"}}}},
    { 5, {{{"¬A", "1100"}, {"¬A∨B", "1101"}}}},
    { 6, {{{"¬C", "1010 1010"}, {"A∨¬C", "1010 1111"}, {"(A∨¬C)∧B", "0010 0011"}}}},
    { 7, {{{"¬A", "1100"}, {"¬A∧B", "0100"}}}},
    { 8, {{{"¬B", "1010"}, {"A∨¬B", "1011"}}}},
    { 9, {{{"¬B", "1100 1100"}, {"A∨¬B", "1100 1111"}, {"A∨¬B∨C", "1101 1111"}}}},
    {10, {{{"¬B", "1100 1100"}, {"A∧¬B", "0000 1100"}, {"A∧¬B∨C", "0101 1101"}}}},
    {11, {{{"¬C", "1010 1010"}, {"B∧¬C", "0010 0010"}, {"A∨B∧¬C", "0010 1111"}}}},
    {12, {{{"¬A", "1111 0000"}, {"¬A∨C", "1111 0101"}, {"(¬A∨C)∧B", "0011 0001"}}}},
    {13, {{{"¬A", "1111 0000"}, {"¬A∧B", "0011 0000"}, {"¬A∧B∧C", "0001 0000"}}}},
    {14, {{{"¬B", "1100 1100"}, {"¬C", "1010 1010"}, {"A∨¬B", "1100 1111"}, {"A∨¬B∨¬C", "1110 1111"}}}},
    {15, {{{"¬C", "1010 1010"}, {"B∨¬C", "1011 1011"}, {"A∧(B∨¬C)", "0000 1011"}}}},
    {16, {{{"¬A", "1100"}, {"¬B", "1010"}, {"¬A∨¬B", "1110"}, {"A∨B", "0111"}, {"(¬A∨¬B)∧(A∨B)", "0110"}}}},
    {17, {{{"A∨B", "0011 1111"}, {"¬C", "1010 1010"}, {"(A∨B)∧¬C", "0010 1010"}}}},
    {18, {{{"¬B", "1010"}, {"A→¬B", "1110"}}}},
    {19, {{{"¬A", "1100"}, {"¬A↔B", "0110"}}}},
    {20, {{{"¬A", "1100"}, {"¬A∨B", "1101"}, {"A∧(¬A∨B)", "0001"}}}},
    {21, {{{"¬A", "1100"}, {"¬A→B", "0111"}}}},
    {22, {{{"¬B", "1010"}, {"A↔¬B", "0110"}}}},
    {23, {{{"A∨B", "0011 1111"}, {"(A∨B)∧C", "0001 0101"}}}},
    {24, {{{"¬B", "1010"}, {"A∨¬B", "1011"}, {"A∧(A∨¬B)", "0011"}}}},
    {25, {{{"¬B", "1010"}, {"A∨¬B", "1011"}, {"¬A", "1100"}, {"¬A∧(A∨¬B)", "1000"}}}},
    {26, {{{"A∨B", "0111"}, {"¬A", "1100"}, {"¬A∧(A∨B)", "0100"}}}},
    {27, {{{"A∨B", "0011 1111"}, {"(A∨B)→C", "1101 0101"}}}},
    {28, {{{"B∨C", "0111 0111"}, {"A→(B∨C)", "1111 0111"}}}},
    {29, {{{"A∨B", "0011 1111"}, {"(A∨B)↔C", "1001 0101"}}}},
    {30, {{{"B∨C", "0111 0111"}, {"A↔(B∨C)", "1000 0111"}}}},
}};
// clang-format on

static_assert(idsInOrder(draftKey),
              "the draft key (core/draft_key.cpp) has a row for each expression of the bank "
              "(core/question_bank.cpp), in ExpressionId order");

// The reference points into the constexpr table, so views taken from it stay valid for the whole
// run.
const DraftColumn& draftColumn(ExpressionId id, int column)
{
    assert(id >= 1 && id <= expressionCount && column >= 1 && column <= draftColumnCount);
    // Ids and columns count from 1, the arrays from 0. Using the id as a position relies on the
    // order that the static_assert above enforces.
    return draftKey[static_cast<std::size_t>(id - 1)].columns[static_cast<std::size_t>(column - 1)];
}

// The digit of a row in a column's values, skipping the blank between the groups of four.
std::string_view digitOfRow(std::string_view values, int row)
{
    // Rows 5 to 8 sit one place further on because of the blank: in "1100 1111" row 4 reads index
    // 3, "0", and row 5 reads index 5, "1".
    const std::size_t index = static_cast<std::size_t>(row - 1) + (row > 4 ? 1 : 0);
    return values.substr(index, 1);
}

} // namespace

int draftColumnsUsed(ExpressionId id)
{
    int used = 0;
    // The bound is tested first, so that an expression using all five columns, such as 16, never
    // asks for a sixth.
    while (used < draftColumnCount && !draftColumn(id, used + 1).values.empty())
        ++used;
    return used;
}

std::string_view draftOperation(ExpressionId id, int column)
{
    return draftColumn(id, column).operation;
}

// The result has three meanings: a digit the cell must hold, an empty view for a cell that must
// stay empty, and nullopt for a cell that is not compared.
std::optional<std::string_view> expectedDraftValue(ExpressionId id, int column, int row)
{
    assert(row >= 1 && row <= rowCount);
    const std::string_view values = draftColumn(id, column).values;
    // This must come before any digit is read: on empty values substr would give an empty view for
    // row 1, taken as "must stay empty", and throw std::out_of_range for later rows.
    if (values.empty())
        return std::nullopt;
    if (expression(id).argumentCount == 3)
        return digitOfRow(values, row);
    if (row <= 4)
        return digitOfRow(values, row);
    // Of the lower half of a two-argument draft only row 5 of D1 is compared: it must stay empty.
    if (column == 1 && row == 5)
        return std::string_view{};
    return std::nullopt;
}

// Compares the text exactly, so a digit with a blank beside it is wrong. Columns past the used
// ones are ignored, whatever they hold. For expression 1 that leaves nine cells to compare: rows 1
// to 5 of D1 and rows 1 to 4 of D2.
bool draftMatches(ExpressionId id, const DraftCells& cells)
{
    for (int column = 1; column <= draftColumnsUsed(id); ++column) {
        for (int row = 1; row <= rowCount; ++row) {
            const auto expected = expectedDraftValue(id, column, row);
            const std::string& text =
                cells[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(row - 1)];
            // An empty optional skips the cell, while an optional holding an empty view still
            // demands an empty cell.
            if (expected && text != *expected)
                return false;
        }
    }
    return true;
}

} // namespace core

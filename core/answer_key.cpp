// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answer_key.h"

#include "ids_in_order.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

namespace core
{

namespace
{

// Columns are written row 1 first; '_' stands for a cell that must stay empty.
using KeyColumn = std::string_view;

struct ArgumentColumns {
    KeyColumn a;
    KeyColumn b;
    KeyColumn c;
};

// The argument rows count up in binary with A as the highest digit.
constexpr ArgumentColumns twoArguments{"0011____", "0101____", "________"};
constexpr ArgumentColumns threeArguments{"00001111", "00110011", "01010101"};

struct ResultEntry {
    ExpressionId id;
    KeyColumn r;
};

// clang-format off
constexpr std::array<ResultEntry, expressionCount> results{{
    { 1, "0010____"}, // A∧¬B
    { 2, "01000101"}, // (A∨¬B)∧C
    { 3, "01010001"}, // (¬A∨B)∧C
    { 4, "10110000"}, // ¬A∧(B∨¬C)
    { 5, "1101____"}, // ¬A∨B
    { 6, "00100011"}, // (A∨¬C)∧B
    { 7, "0100____"}, // ¬A∧B
    { 8, "1011____"}, // A∨¬B
    { 9, "11011111"}, // A∨¬B∨C
    {10, "01011101"}, // A∧¬B∨C
    {11, "00101111"}, // A∨B∧¬C
    {12, "00110001"}, // (¬A∨C)∧B
    {13, "00010000"}, // ¬A∧B∧C
    {14, "11101111"}, // A∨¬B∨¬C
    {15, "00001011"}, // A∧(B∨¬C)
    {16, "0110____"}, // (¬A∨¬B)∧(A∨B)
    {17, "00101010"}, // (A∨B)∧¬C
    {18, "1110____"}, // A→¬B
    {19, "0110____"}, // ¬A↔B
    {20, "0001____"}, // A∧(¬A∨B)
    {21, "0111____"}, // ¬A→B
    {22, "0110____"}, // A↔¬B
    {23, "00010101"}, // (A∨B)∧C
    {24, "0011____"}, // A∧(A∨¬B)
    {25, "1000____"}, // ¬A∧(A∨¬B)
    {26, "0100____"}, // ¬A∧(A∨B)
    {27, "11010101"}, // (A∨B)→C
    {28, "11110111"}, // A→(B∨C)
    {29, "10010101"}, // (A∨B)↔C
    {30, "10000111"}, // A↔(B∨C)
}};
// clang-format on
static_assert(idsInOrder(results),
              "the answer key (core/answer_key.cpp) has a row for each expression of the bank "
              "(core/question_bank.cpp), in ExpressionId order");

KeyColumn keyColumn(ExpressionId id, TableColumn column)
{
    const ArgumentColumns& arguments =
        expression(id).argumentCount == 3 ? threeArguments : twoArguments;
    switch (column) {
    case TableColumn::A:
        return arguments.a;
    case TableColumn::B:
        return arguments.b;
    case TableColumn::C:
        return arguments.c;
    case TableColumn::R:
        break;
    default:
        throw std::invalid_argument("a draft column is not graded");
    }
    return results[static_cast<std::size_t>(id - 1)].r;
}

std::string_view cellText(KeyColumn column, int row)
{
    const std::string_view mark = column.substr(static_cast<std::size_t>(row - 1), 1);
    return mark == "_" ? std::string_view{} : mark;
}

bool columnMatches(KeyColumn expected, const Column& cells)
{
    for (int row = 1; row <= rowCount; ++row) {
        if (cells[static_cast<std::size_t>(row - 1)] != cellText(expected, row))
            return false;
    }
    return true;
}

} // namespace

std::string_view expectedValue(ExpressionId id, TableColumn column, int row)
{
    assert(row >= 1 && row <= rowCount);
    return cellText(keyColumn(id, column), row);
}

bool answerMatches(ExpressionId id, const AnswerCells& cells)
{
    return std::ranges::all_of(gradedColumns, [id, &cells](TableColumn column) {
        return columnMatches(keyColumn(id, column), cells[column]);
    });
}

} // namespace core

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "question_bank.h"

#include "ids_in_order.h"

#include <cassert>

namespace core
{

namespace
{

// clang-format off
constexpr std::array<Expression, expressionCount> bank{{
    // id  formula               args
    { 1, "A∧¬B",               2},
    { 2, "(A∨¬B)∧C",           3},
    { 3, "(¬A∨B)∧C",           3},
    { 4, "¬A∧(B∨¬C)",          3},
    { 5, "¬A∨B",               2},
    { 6, "(A∨¬C)∧B",           3},
    { 7, "¬A∧B",               2},
    { 8, "A∨¬B",               2},
    { 9, "A∨¬B∨C",             3},
    {10, "A∧¬B∨C",             3},
    {11, "A∨B∧¬C",             3},
    {12, "(¬A∨C)∧B",           3},
    {13, "¬A∧B∧C",             3},
    {14, "A∨¬B∨¬C",            3},
    {15, "A∧(B∨¬C)",           3},
    {16, "(¬A∨¬B)∧(A∨B)",      2},
    {17, "(A∨B)∧¬C",           3},
    {18, "A→¬B",               2},
    {19, "¬A↔B",               2},
    {20, "A∧(¬A∨B)",           2},
    {21, "¬A→B",               2},
    {22, "A↔¬B",               2},
    {23, "(A∨B)∧C",            3},
    {24, "A∧(A∨¬B)",           2},
    {25, "¬A∧(A∨¬B)",          2},
    {26, "¬A∧(A∨B)",           2},
    {27, "(A∨B)→C",            3},
    {28, "A→(B∨C)",            3},
    {29, "(A∨B)↔C",            3},
    {30, "A↔(B∨C)",            3},
}};
// clang-format on
static_assert(idsInOrder(bank), "the bank has expressionCount rows (core/question_bank.h), in "
                                "ExpressionId order");

} // namespace

// The table has static storage, so the reference and the views of the formulas stay valid for the
// whole run.
const std::array<Expression, expressionCount>& questionBank()
{
    return bank;
}

// Every lookup by id passes here, headerTextOfC included.
const Expression& expression(ExpressionId id)
{
    // Id 0, which stands for "no expression", is outside the range, so a caller must rule it out
    // first. The check is gone when NDEBUG is defined.
    assert(id >= 1 && id <= expressionCount);
    // Ids count from 1 and indexes from 0: id 17 reads index 16, "(A∨B)∧¬C". The static_assert on
    // idsInOrder keeps this true when rows are added or moved.
    return bank[static_cast<std::size_t>(id - 1)];
}

std::string_view headerTextOfC(ExpressionId id)
{
    // Id 2 has three arguments and gives "C"; id 1 has two and gives an empty text.
    return expression(id).argumentCount == 3 ? "C" : "";
}

} // namespace core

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
    // id  formula             args  left  top   width height
    { 1, "A∧¬B",               2, {4080,  960, 1545, 435}},
    { 2, "(A∨¬B)∧C",           3, {3600,  960, 2400, 480}},
    { 3, "(¬A∨B)∧C",           3, {3480,  960, 2445, 510}},
    { 4, "¬A∧(B∨¬C)",          3, {3240,  960, 2910, 570}},
    { 5, "¬A∨B",               2, {3960,  960, 1575, 495}},
    { 6, "(A∨¬C)∧B",           3, {3600, 1080, 2445, 435}},
    { 7, "¬A∧B",               2, {3960,  960, 1575, 465}},
    { 8, "A∨¬B",               2, {3960,  960, 1635, 450}},
    { 9, "A∨¬B∨C",             3, {3600,  960, 2295, 435}},
    {10, "A∧¬B∨C",             3, {3600,  960, 2205, 450}},
    {11, "A∨B∧¬C",             3, {3720,  960, 2130, 480}},
    {12, "(¬A∨C)∧B",           3, {3600,  960, 2400, 495}},
    {13, "¬A∧B∧C",             3, {3720,  960, 2130, 435}},
    {14, "A∨¬B∨¬C",            3, {3480,  960, 2625, 495}},
    {15, "A∧(B∨¬C)",           3, {3600,  960, 2460, 480}},
    {16, "(¬A∨¬B)∧(A∨B)",      2, {2880,  960, 3705, 465}},
    {17, "(A∨B)∧¬C",           3, {3600,  960, 2580, 495}},
    {18, "A→¬B",               2, {3960,  960, 1770, 435}},
    {19, "¬A↔B",               2, {3840,  960, 1950, 480}},
    {20, "A∧(¬A∨B)",           2, {3600,  960, 2490, 495}},
    {21, "¬A→B",               2, {3960,  960, 1770, 480}},
    {22, "A↔¬B",               2, {3840,  960, 1875, 480}},
    {23, "(A∨B)∧C",            3, {3720,  960, 2205, 480}},
    {24, "A∧(A∨¬B)",           2, {3600,  960, 2415, 540}},
    {25, "¬A∧(A∨¬B)",          2, {3360,  960, 2760, 525}},
    {26, "¬A∧(A∨B)",           2, {3480,  960, 2370, 540}},
    {27, "(A∨B)→C",            3, {3480,  960, 2385, 510}},
    {28, "A→(B∨C)",            3, {3480,  960, 2310, 525}},
    {29, "(A∨B)↔C",            3, {3360,  960, 2430, 540}},
    {30, "A↔(B∨C)",            3, {3480,  960, 2370, 510}},
}};
// clang-format on
static_assert(idsInOrder(bank), "the bank stands in ExpressionId order");

} // namespace

const std::array<Expression, expressionCount>& questionBank()
{
    return bank;
}

const Expression& expression(ExpressionId id)
{
    assert(id >= 1 && id <= expressionCount);
    return bank[static_cast<std::size_t>(id - 1)];
}

std::string_view headerTextOfC(ExpressionId id)
{
    return expression(id).argumentCount == 3 ? "C" : "";
}

} // namespace core

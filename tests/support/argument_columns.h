// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

// The argument columns of a right answer, row 1 first, '_' for an empty cell: the rows count up
// in binary with A as the highest digit, over eight rows for three arguments and over four for
// two, where C stays empty.
inline const std::string A3 = "00001111", B3 = "00110011", C3 = "01010101";
inline const std::string A2 = "0011____", B2 = "0101____", C2 = "________";

// A, B and C for an expression of two or three arguments.
inline std::array<std::string, 3> argumentColumns(int argumentCount)
{
    if (argumentCount == 3)
        return {A3, B3, C3};
    return {A2, B2, C2};
}

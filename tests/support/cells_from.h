// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cells.h"

#include <string>
#include <vector>

// Columns written as in the keys: eight characters, row 1 first, '_' for an empty cell.
inline core::Column column(const std::string& marks)
{
    core::Column c;
    for (std::size_t row = 0; row < c.size() && row < marks.size(); ++row)
        c[row] = marks[row] == '_' ? std::string() : std::string(1, marks[row]);
    return c;
}

// Columns with texts that the mark notation cannot say ("1 ", "01", a megabyte...).
inline core::Column column(const std::vector<std::string>& texts)
{
    core::Column c;
    for (std::size_t row = 0; row < c.size() && row < texts.size(); ++row)
        c[row] = texts[row];
    return c;
}

inline core::AnswerCells answer(const std::string& a, const std::string& b, const std::string& c,
                                const std::string& r)
{
    return {column(a), column(b), column(c), column(r)};
}

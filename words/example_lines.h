// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cells.h"

#include <string>
#include <string_view>

// The lines in which a screen reader reads the example window's table, column by column, as
// the pupil fills the table; a screen reader shows the same line on a braille display.
namespace words
{

// A column of the example (D2, say), the formula that the example writes
// over it, if any, and its digits from row 1 on: "черновик 2, заголовок а и не бэ: 0, 0, 1, 0",
// "аргумент цэ: пусто".
[[nodiscard]] std::string exampleColumnLine(core::TableColumn column, std::string_view header,
                                            std::string_view digits);

// After the columns: the rows that the example leaves empty.
inline constexpr std::string_view exampleEmptyRows = "Строки с пятой по восьмую пусты.";

} // namespace words

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cells.h"

#include <string>
#include <string_view>

// The names of the grid's text fields, by which a screen reader speaks a field as it takes the
// focus and shows it on a braille display before the field's text: one name serves both, so it
// is short enough that a cell with one sign in it fits 40 cells with its name in view.
namespace words
{

// What a column holds: "аргумент а", "черновик 1", "результат".
[[nodiscard]] std::string columnMeaning(core::TableColumn column);

// A cell by its column, the header that the pupil wrote over a draft column, and its row:
// "аргумент а, строка 1", "черновик 1, ¬B, строка 3".
[[nodiscard]] std::string cellName(core::TableColumn column, std::string_view header, int row);

// A result cell, with the arguments of its row that the pupil typed, as typed, each sign on its
// own; never what they should be: "результат, строка 5, а 1, бэ 0, цэ 1", "результат, строка 5,
// а 1" where B and C are empty. What a seeing pupil sees beside it, and no more; with none of
// them typed, "результат, строка 5, аргументы пусты".
[[nodiscard]] std::string resultCellName(int row, std::string_view a, std::string_view b,
                                         std::string_view c);

// A header field: "заголовок столбца, черновик 1".
[[nodiscard]] std::string headerName(core::TableColumn column);

} // namespace words

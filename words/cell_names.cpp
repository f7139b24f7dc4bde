// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/cell_names.h"

#include "words/formula_words.h"
#include "words/spelled.h"

#include <utility>

namespace words
{

std::string columnMeaning(std::string_view column)
{
    if (column.starts_with('D'))
        return "черновик " + std::string(column.substr(1));
    if (column == "R")
        return "результат";
    return "аргумент " + std::string(letterName(column.front()));
}

std::string cellName(std::string_view column, std::string_view header, int row)
{
    std::string name = columnMeaning(column);
    if (!header.empty())
        name += ", " + std::string(header);
    return name + ", строка " + std::to_string(row);
}

std::string resultCellName(int row, std::string_view a, std::string_view b, std::string_view c,
                           bool cHasHeader)
{
    const std::string name = columnMeaning("R") + ", строка " + std::to_string(row);
    std::string arguments;
    bool anyTyped = false;
    for (const auto& [letter, text] : {std::pair{'A', a}, {'B', b}, {'C', c}}) {
        if (letter == 'C' && c.empty() && !cHasHeader)
            continue;
        arguments += ", " + std::string(letterName(letter)) + ' ' + spelled(text, "пусто");
        anyTyped = anyTyped || !text.empty();
    }
    // As Next leaves the table, said in two words: the line of an emptied cell, "результат,
    // строка 8, аргументы пусты  $l", then fits a braille display, which opens it at its start.
    return name + (anyTyped ? arguments : ", аргументы пусты");
}

std::string headerName(std::string_view column)
{
    return "заголовок столбца, " + columnMeaning(column);
}

} // namespace words

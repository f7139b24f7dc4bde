// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/example_lines.h"

#include "words/cell_names.h"
#include "words/formula_words.h"

namespace words
{

// Builds the line from left to right: the column's meaning, its header in words, then the digits;
// a nonempty header that is not a formula makes spokenFormula throw std::invalid_argument.
std::string exampleColumnLine(core::TableColumn column, std::string_view header,
                              std::string_view digits)
{
    std::string line = columnMeaning(column);
    if (!header.empty())
        line += ", заголовок " + spokenFormula(header);
    line += ": ";
    if (digits.empty())
        return line + "пусто";
    // The comma goes before each digit but the first.
    for (std::size_t i = 0; i < digits.size(); ++i)
        line += (i > 0 ? ", " : "") + std::string(1, digits[i]);
    return line;
}

} // namespace words

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/cell_names.h"

#include "captions.h"

#include "words/formula_words.h"
#include "words/speakable.h"
#include "words/spelled.h"

#include <utility>

namespace words
{

std::string columnMeaning(core::TableColumn column)
{
    if (core::isDraft(column))
        return "черновик " + std::to_string(core::draftNumber(column));
    if (column == core::TableColumn::R)
        return inSentence(core::captions::result);
    return "аргумент " + std::string(letterName(static_cast<char>('A' + static_cast<int>(column))));
}

std::string cellName(core::TableColumn column, std::string_view header, int row)
{
    std::string name = columnMeaning(column);
    if (!header.empty())
        name += ", " + std::string(header);
    return name + ", строка " + std::to_string(row);
}

std::string resultCellName(int row, std::string_view a, std::string_view b, std::string_view c,
                           bool cHasHeader)
{
    const std::string name =
        columnMeaning(core::TableColumn::R) + ", строка " + std::to_string(row);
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

std::string headerName(core::TableColumn column)
{
    return "заголовок столбца, " + columnMeaning(column);
}

} // namespace words

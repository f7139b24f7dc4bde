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

std::string resultCellName(int row, std::string_view a, std::string_view b, std::string_view c)
{
    const std::string name =
        columnMeaning(core::TableColumn::R) + ", строка " + std::to_string(row);
    std::string typed;
    for (const auto& [letter, text] : {std::pair{'A', a}, {'B', b}, {'C', c}})
        if (!text.empty())
            typed += ", " + std::string(letterName(letter)) + ' ' + spelled(text, {});
    // An argument left empty goes unnamed, as it shows nothing beside the cell; a row with none
    // typed, as Next leaves the table, is "аргументы пусты". So the line of every cell of a row
    // of single signs, "результат, строка 8, а 1, бэ 0, цэ 1 1 $l", has its text within 40
    // cells, and a braille display opens it at its start rather than at the cursor.
    return name + (typed.empty() ? ", аргументы пусты" : typed);
}

std::string headerName(core::TableColumn column)
{
    return "заголовок столбца, " + columnMeaning(column);
}

} // namespace words

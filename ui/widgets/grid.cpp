// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/grid.h"

#include <QLineEdit>

namespace ui
{

// Makes the fields and files each under its text number less one, since numbers count from 1 and
// the array from 0. The lookups below rely on that numbering and on row 0 standing for the header.
Grid::Grid(const MakeField& make)
{
    // Column by column, each header before its cells: fields made later paint over the borders
    // of those made before them.
    for (const layout::GridColumn& column : layout::grid) {
        if (column.headerText != 0)
            texts[static_cast<std::size_t>(column.headerText - 1)] =
                make(column.headerText, column, true,
                     {column.left, layout::headerTop, column.width, layout::cellHeight});
        for (int row = 1; row <= core::rowCount; ++row) {
            // With firstText 9, row 3 is number 11, kept at index 10.
            const int number = column.firstText + row - 1;
            const int top = layout::rowTop + layout::rowPitch * (row - 1);
            texts[static_cast<std::size_t>(number - 1)] =
                make(number, column, false, {column.left, top, column.width, layout::cellHeight});
        }
    }
}

// The number must run from 1 to the count of texts; nothing here checks it.
QLineEdit* Grid::text(int number) const
{
    return texts[static_cast<std::size_t>(number - 1)];
}

// Null only for the header of a column with headerText 0; such a column's cells still resolve.
QLineEdit* Grid::fieldAt(const Place& place) const
{
    const layout::GridColumn& column = layout::gridColumn(place.column);
    if (place.row == 0)
        return column.headerText != 0 ? text(column.headerText) : nullptr;
    return text(column.firstText + place.row - 1);
}

QLineEdit* Grid::cell(core::TableColumn column, int row) const
{
    return fieldAt({column, row});
}

QLineEdit* Grid::header(core::TableColumn column) const
{
    return fieldAt({column, 0});
}

// A snapshot of the typed text: row 1 lands at index 0, and later edits don't reach it.
core::Column Grid::column(core::TableColumn index) const
{
    core::Column cells;
    for (int row = 1; row <= core::rowCount; ++row)
        cells[static_cast<std::size_t>(row - 1)] = cell(index, row)->text().toStdString();
    return cells;
}

// Searches by pointer, headers included. The null check matters because a missing header is null
// too, and a null argument would otherwise match it.
std::optional<Grid::Place> Grid::placeOf(const QObject* field) const
{
    for (std::size_t index = 0; index < layout::grid.size(); ++index) {
        const auto column = static_cast<core::TableColumn>(index);
        for (int row = 0; row <= core::rowCount; ++row)
            if (field != nullptr && fieldAt({column, row}) == field)
                return Place{column, row};
    }
    return std::nullopt;
}

// Steps count down the column: -1 from row 1 reaches the header, and past either end the answer is
// null, with no wrapping round.
QLineEdit* Grid::neighbour(const QObject* from, int step) const
{
    const std::optional<Place> place = placeOf(from);
    if (!place)
        return nullptr;
    const int row = place->row + step;
    if (row < 0 || row > core::rowCount)
        return nullptr;
    return fieldAt({place->column, row}); // null above a column whose header is a label
}

} // namespace ui

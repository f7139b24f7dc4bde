// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_reader/accessible_names.h"

#include "words/cell_names.h"

#include <QLineEdit>

namespace ui
{

namespace
{

// Names rows 1 to rowCount of one column. The header wording goes into every name, so a changed
// header means running this over the whole column again; columns without a draft header pass an
// empty one.
void nameCells(const Grid& grid, core::TableColumn index, const QString& header)
{
    for (int row = 1; row <= core::rowCount; ++row)
        grid.cell(index, row)
            ->setAccessibleName(
                QString::fromStdString(words::cellName(index, header.toStdString(), row)));
}

// A result cell says its row's arguments as the pupil typed them, which a seeing pupil sees on
// the same row; never what they should be.
void nameResultCell(const Grid& grid, int row)
{
    using enum core::TableColumn;
    // Reads the field at the moment of the call, so a name built after an edit holds the new text.
    const auto typed = [&](core::TableColumn column) {
        return grid.cell(column, row)->text().toStdString();
    };
    grid.cell(R, row)->setAccessibleName(
        QString::fromStdString(words::resultCellName(row, typed(A), typed(B), typed(C))));
}

void nameResultCells(const Grid& grid)
{
    using enum core::TableColumn;
    for (int row = 1; row <= core::rowCount; ++row) {
        // Named once up front, because textChanged fires only on a later edit.
        nameResultCell(grid, row);
        for (core::TableColumn argument : {A, B, C}) {
            QLineEdit* typedInto = grid.cell(argument, row);
            // The lambda outlives this call, so it holds its own copy of the grid, not the
            // reference. With the field as context, the connection ends when the field is
            // destroyed.
            QObject::connect(typedInto, &QLineEdit::textChanged, typedInto,
                             [grid, row] { nameResultCell(grid, row); });
        }
    }
}

} // namespace

void nameGridFields(const Grid& grid)
{
    for (std::size_t i = 0; i < layout::grid.size(); ++i) {
        const auto index = static_cast<core::TableColumn>(i);
        const layout::GridColumn& column = layout::gridColumn(index);
        if (column.kind == layout::ColumnKind::Result)
            nameResultCells(grid);
        else
            nameCells(grid, index, {});
        QLineEdit* header = grid.header(index);
        // A column whose header is no text field has nothing more to name or follow.
        if (header == nullptr)
            continue;
        header->setAccessibleName(QString::fromStdString(words::headerName(index)));
        if (column.kind == layout::ColumnKind::Draft)
            QObject::connect(header, &QLineEdit::textChanged, header,
                             [grid, index](const QString& text) { nameCells(grid, index, text); });
    }
}

} // namespace ui

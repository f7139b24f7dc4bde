// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_reader/accessible_names.h"

#include "spoken.h"

#include <QLineEdit>

namespace ui
{

namespace
{

void nameCells(const Grid& grid, layout::GridIndex index, const QString& header)
{
    QString meaning = columnMeaning(layout::gridColumn(index));
    if (!header.isEmpty())
        meaning += QStringLiteral(", ") + header;
    for (int row = 1; row <= core::rowCount; ++row)
        grid.cell(index, row)->setAccessibleName(meaning + QStringLiteral(", строка %1").arg(row));
}

// A result cell says its row's arguments as the pupil typed them, which a seeing pupil sees on
// the same row; never what they should be.
void nameResultCell(const Grid& grid, int row)
{
    using enum layout::GridIndex;
    const auto typed = [&](layout::GridIndex column) {
        return grid.cell(column, row)->text().toStdString();
    };
    grid.cell(R, row)->setAccessibleName(
        columnMeaning(layout::gridColumn(R)) + QStringLiteral(", ") +
        QString::fromStdString(core::spokenRow(row, typed(A), typed(B), typed(C))));
}

void nameResultCells(const Grid& grid)
{
    using enum layout::GridIndex;
    for (int row = 1; row <= core::rowCount; ++row) {
        nameResultCell(grid, row);
        for (layout::GridIndex argument : {A, B, C}) {
            QLineEdit* typedInto = grid.cell(argument, row);
            QObject::connect(typedInto, &QLineEdit::textChanged, typedInto,
                             [grid, row] { nameResultCell(grid, row); });
        }
    }
}

} // namespace

QString columnMeaning(const layout::GridColumn& column)
{
    switch (column.kind) {
    case layout::ColumnKind::Argument:
        return QStringLiteral("аргумент ") +
               QString::fromUtf8(core::letterName(column.name.front()));
    case layout::ColumnKind::Draft:
        return QStringLiteral("черновик ") + QString::fromUtf8(column.name.substr(1));
    case layout::ColumnKind::Result:
        break;
    }
    return QStringLiteral("результат");
}

void nameGridFields(const Grid& grid)
{
    for (std::size_t i = 0; i < layout::grid.size(); ++i) {
        const auto index = static_cast<layout::GridIndex>(i);
        const layout::GridColumn& column = layout::gridColumn(index);
        if (column.kind == layout::ColumnKind::Result)
            nameResultCells(grid);
        else
            nameCells(grid, index, {});
        QLineEdit* header = grid.header(index);
        if (header == nullptr)
            continue;
        header->setAccessibleName(QStringLiteral("заголовок столбца, ") + columnMeaning(column));
        if (column.kind == layout::ColumnKind::Draft)
            QObject::connect(header, &QLineEdit::textChanged, header,
                             [grid, index](const QString& text) { nameCells(grid, index, text); });
    }
}

} // namespace ui

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_reader/accessible_names.h"

#include "main_window/main_window_layout.h"
#include "spoken.h"

#include <QLineEdit>

namespace ui
{

namespace
{

QLineEdit* field(const GridFields& fields, int number)
{
    return fields[static_cast<std::size_t>(number - 1)];
}

void nameCells(const GridFields& fields, const layout::GridColumn& column, const QString& header)
{
    QString meaning = columnMeaning(column);
    if (!header.isEmpty())
        meaning += QStringLiteral(", ") + header;
    for (int row = 1; row <= core::rowCount; ++row)
        field(fields, column.firstText + row - 1)
            ->setAccessibleName(meaning + QStringLiteral(", строка %1").arg(row));
}

const layout::GridColumn& gridColumn(layout::GridIndex index)
{
    return layout::grid[static_cast<std::size_t>(index)];
}

QLineEdit* cell(const GridFields& fields, layout::GridIndex column, int row)
{
    return field(fields, gridColumn(column).firstText + row - 1);
}

// A result cell says its row's arguments as the pupil typed them, which a seeing pupil sees on
// the same row; never what they should be.
void nameResultCell(const GridFields& fields, int row)
{
    using enum layout::GridIndex;
    const auto typed = [&](layout::GridIndex column) {
        return cell(fields, column, row)->text().toStdString();
    };
    cell(fields, R, row)
        ->setAccessibleName(
            columnMeaning(gridColumn(R)) + QStringLiteral(", ") +
            QString::fromStdString(core::spokenRow(row, typed(A), typed(B), typed(C))));
}

void nameResultCells(const GridFields& fields)
{
    using enum layout::GridIndex;
    for (int row = 1; row <= core::rowCount; ++row) {
        nameResultCell(fields, row);
        for (layout::GridIndex argument : {A, B, C}) {
            QLineEdit* typedInto = cell(fields, argument, row);
            QObject::connect(typedInto, &QLineEdit::textChanged, typedInto,
                             [fields, row] { nameResultCell(fields, row); });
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

void nameGridFields(const GridFields& fields)
{
    for (const layout::GridColumn& column : layout::grid) {
        if (column.kind == layout::ColumnKind::Result)
            nameResultCells(fields);
        else
            nameCells(fields, column, {});
        if (column.headerText == 0)
            continue;
        QLineEdit* header = field(fields, column.headerText);
        header->setAccessibleName(QStringLiteral("заголовок столбца, ") + columnMeaning(column));
        if (column.kind == layout::ColumnKind::Draft)
            QObject::connect(
                header, &QLineEdit::textChanged, header,
                [fields, &column](const QString& text) { nameCells(fields, column, text); });
    }
}

} // namespace ui

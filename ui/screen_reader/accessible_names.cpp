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
        meaning += QStringLiteral(": ") + header;
    for (int row = 1; row <= core::rowCount; ++row)
        field(fields, column.firstText + row - 1)
            ->setAccessibleName(meaning + QStringLiteral(", строка %1").arg(row));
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

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/fonts.h"
#include "reference_windows/reference_contents.h"

#include "widgets/colours.h"
#include "widgets/grid_geometry.h"
#include "widgets/twips.h"
#include "words/example_lines.h"

#include <QPainter>

#include <array>

namespace ui
{

namespace
{

constexpr QSize drawingSize(574, 252);

// The main window's table at its own cell widths and places, from the drawing's left edge.
using core::TableColumn;
using enum core::TableColumn;
constexpr int firstLeft = 2;
constexpr int tableTop = 33;
constexpr int rowHeight = 24;

int leftOf(TableColumn column)
{
    return firstLeft +
           (layout::gridColumn(column).left - layout::grid.front().left) / twipsPerPixel;
}

QRect cellRect(TableColumn column, int row) // row 0 is the header row
{
    return {leftOf(column), tableTop + rowHeight * row,
            layout::gridColumn(column).width / twipsPerPixel, rowHeight + 1};
}

// A text field's look: its ground inside a sunken border.
void sunkenCell(QPainter& painter, const QRect& r, const QColor& ground)
{
    painter.fillRect(r, ground);
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(QColor(227, 227, 227));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

const QString argumentsCaption = QStringLiteral("Аргументы");
const QString draftCaption = QStringLiteral("Черновик для действий (не проверяется)");

// The header fields as the example writes them; a draft header in the signs "-" for negation and
// "*" for conjunction, and in the formulas' own signs for a screen reader.
struct Header {
    TableColumn column;
    bool argument;
    const char* text;
    std::string_view formula;
};
const std::array<Header, 8> headers{{
    {A, true, "A", {}},
    {B, true, "B", {}},
    {C, true, "", {}},
    {D1, false, "- B", "¬B"},
    {D2, false, "A * (- B)", "A∧¬B"},
    {D3, false, "", {}},
    {D4, false, "", {}},
    {D5, false, "", {}},
}};

// Rows 1 to 4, one digit for each of these columns; the lower half stays empty.
const std::array<TableColumn, 5> filledColumns{A, B, D1, D2, R};
//                                           A B -B A*(-B) result
const std::array<const char*, 4> filledRows{"00100", "01000", "10111", "11000"};

void captionBox(QPainter& painter, const QRect& r, const QString& text)
{
    painter.fillRect(r, QColor(212, 208, 200));
    painter.setPen(Qt::black);
    painter.setFont(arialPixels(13, false));
    painter.drawText(r, Qt::AlignCenter, text);
}

void paintHeaders(QPainter& painter)
{
    const QColor lightGreen(colours::lightGreen), green(colours::green);
    const QColor darkGreen(colours::darkGreen), white(colours::white);
    for (const Header& h : headers) {
        const QRect r = cellRect(h.column, 0);
        sunkenCell(painter, r, h.argument ? lightGreen : green);
        painter.setPen(h.argument ? darkGreen : white);
        painter.setFont(arialPixels(h.argument ? 19 : 14, true));
        painter.drawText(r, Qt::AlignCenter, QString::fromUtf8(h.text));
    }
    // The result's header is a bordered label, not a text field.
    const QRect result = cellRect(R, 0);
    painter.fillRect(result, lightGreen);
    painter.setPen(Qt::black);
    painter.drawRect(result.adjusted(0, 0, -1, -1));
    painter.setPen(darkGreen);
    painter.setFont(arialPixels(16, true));
    painter.drawText(result, Qt::AlignCenter, QStringLiteral("Результат"));
}

void paintRows(QPainter& painter)
{
    for (int row = 1; row <= 8; ++row) {
        for (std::size_t column = 0; column < layout::grid.size(); ++column)
            sunkenCell(painter, cellRect(TableColumn(column), row), Qt::white);
        if (row > 4)
            continue;
        for (std::size_t i = 0; i < filledColumns.size(); ++i) {
            const bool draft = filledColumns[i] == D1 || filledColumns[i] == D2;
            painter.setPen(draft ? QColor(Qt::black) : QColor(colours::darkGreen));
            painter.setFont(draft ? arialPixels(16, false) : arialPixels(19, true));
            painter.drawText(cellRect(filledColumns[i], row), Qt::AlignCenter,
                             QString(QChar(filledRows[std::size_t(row - 1)][i])));
        }
    }
}

void paintExample(QPainter& painter)
{
    painter.fillRect(QRect(QPoint(0, 0), drawingSize), QColor(colours::green));
    captionBox(painter, QRect(leftOf(A), 1, leftOf(D1) - leftOf(A) + 1, 22), argumentsCaption);
    captionBox(painter, QRect(leftOf(D1), 1, leftOf(R) - leftOf(D1) + 1, 22), draftCaption);
    paintHeaders(painter);
    paintRows(painter);
}

// Column by column, as the pupil fills the table (words/example_lines.h).
QStringList exampleLines()
{
    QStringList lines{argumentsCaption, draftCaption};
    for (std::size_t column = 0; column < layout::grid.size(); ++column) {
        std::string_view header;
        for (const Header& h : headers)
            if (h.column == TableColumn(column))
                header = h.formula;
        std::string digits;
        for (std::size_t i = 0; i < filledColumns.size(); ++i)
            if (filledColumns[i] == TableColumn(column))
                for (const char* row : filledRows)
                    digits += row[i];
        lines << QString::fromStdString(
            words::exampleColumnLine(layout::grid[column].column, header, digits));
    }
    lines << QString::fromUtf8(words::exampleEmptyRows);
    return lines;
}

} // namespace

const ReferenceContent exampleContent{drawingSize, paintExample, exampleLines};

} // namespace ui

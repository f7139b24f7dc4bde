/*
 * Paints a filled-in example of the main window's truth table, for A * (- B), and hands it out as
 * a drawing of fixed size with its paint function. Column places and widths come from the main
 * window's layout grid, turned from twips into pixels, so the drawing follows that grid, while the
 * row height and the table's top are set here. The ground is filled first, as it covers the whole
 * drawing; the captions, the header row and eight rows of cells go over it.
 */
#include "fonts.h"
#include "reference_contents.h"

#include "colours.h"
#include "main_window_layout.h"
#include "twips.h"

#include <QPainter>

#include <array>

namespace ui
{

namespace
{

// The last row starts at 33 + 24 * 8 = 225 and is 25 high, so it ends two pixels above the bottom
// edge.
constexpr QSize drawingSize(574, 252);

// The main window's table at its own cell widths and places, from the drawing's left edge.
using layout::GridIndex;
using enum layout::GridIndex;
constexpr int firstLeft = 2;
constexpr int tableTop = 33;
constexpr int rowHeight = 24;

const layout::GridColumn& gridColumn(GridIndex column)
{
    // The enumerators serve as indices into the grid, so their order must match its columns.
    return layout::grid[static_cast<std::size_t>(column)];
}

int leftOf(GridIndex column)
{
    // Measured from the grid's first column, which therefore lands at firstLeft wherever it stands
    // in the main window.
    return firstLeft + (gridColumn(column).left - layout::grid.front().left) / twipsPerPixel;
}

QRect cellRect(GridIndex column, int row) // row 0 is the header row
{
    // One pixel higher than the row pitch, so that neighbouring rows share a border line: the
    // header covers 33 to 57, and row 1 starts at 57.
    return {leftOf(column), tableTop + rowHeight * row, gridColumn(column).width / twipsPerPixel,
            rowHeight + 1};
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
    struct Header {
        GridIndex column;
        QColor ground;
        QColor ink;
        int pixels;
        const char* text;
    };
    const std::array<Header, 8> headers{{
        {A, lightGreen, darkGreen, 19, "A"},
        {B, lightGreen, darkGreen, 19, "B"},
        {C, lightGreen, darkGreen, 19, ""},
        {D1, green, white, 14, "- B"},
        {D2, green, white, 14, "A * (- B)"},
        {D3, green, white, 14, ""},
        {D4, green, white, 14, ""},
        {D5, green, white, 14, ""},
    }};
    for (const Header& h : headers) {
        const QRect r = cellRect(h.column, 0);
        sunkenCell(painter, r, h.ground);
        painter.setPen(h.ink);
        painter.setFont(arialPixels(h.pixels, true));
        painter.drawText(r, Qt::AlignCenter, QString::fromUtf8(h.text));
    }
    // The result's header is a bordered label, not a text field.
    const QRect result = cellRect(R, 0);
    painter.fillRect(result, lightGreen);
    painter.setPen(Qt::black);
    // A one-pixel pen draws the right and bottom lines just outside the rectangle it is given, so
    // a smaller one keeps the outline inside the cell.
    painter.drawRect(result.adjusted(0, 0, -1, -1));
    painter.setPen(darkGreen);
    painter.setFont(arialPixels(16, true));
    painter.drawText(result, Qt::AlignCenter, QStringLiteral("Результат"));
}

void paintRows(QPainter& painter)
{
    // Rows 1 to 4; the lower half stays empty.
    //                                      A B -B A*(-B) result
    const std::array<const char*, 4> filled{"00100", "01000", "10111", "11000"};
    const std::array<GridIndex, 5> columns{A, B, D1, D2, R};
    for (int row = 1; row <= 8; ++row) {
        for (std::size_t column = 0; column < layout::grid.size(); ++column)
            sunkenCell(painter, cellRect(GridIndex(column), row), Qt::white);
        if (row > 4)
            continue;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const bool draft = columns[i] == D1 || columns[i] == D2;
            painter.setPen(draft ? QColor(Qt::black) : QColor(colours::darkGreen));
            painter.setFont(draft ? arialPixels(16, false) : arialPixels(19, true));
            // Row 0 is the header, hence the - 1: row 3 reads "10111", that is A = 1, B = 0, - B =
            // 1, A * (- B) = 1 and the result 1.
            painter.drawText(cellRect(columns[i], row), Qt::AlignCenter,
                             QString(QChar(filled[std::size_t(row - 1)][i])));
        }
    }
}

void paintExample(QPainter& painter)
{
    painter.fillRect(QRect(QPoint(0, 0), drawingSize), QColor(colours::green));
    // Reaches the first pixel column of D1, where the second caption starts, so no green shows
    // between the two.
    captionBox(painter, QRect(leftOf(A), 1, leftOf(D1) - leftOf(A) + 1, 22),
               QStringLiteral("Аргументы"));
    captionBox(painter, QRect(leftOf(D1), 1, leftOf(R) - leftOf(D1) + 1, 22),
               QStringLiteral("Черновик для действий (не проверяется)"));
    paintHeaders(painter);
    paintRows(painter);
}

} // namespace

const ReferenceContent exampleContent{drawingSize, paintExample};

} // namespace ui

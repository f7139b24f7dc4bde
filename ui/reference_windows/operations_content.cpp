// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/fonts.h"
#include "reference_windows/reference_contents.h"
#include "words/formula_words.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <array>

namespace ui
{

namespace
{

constexpr QSize drawingSize(813, 322);
constexpr int tableLeft = 6, tableRight = 805;
// Column c lies between edges c and c + 1, so six edges bound five columns. Functions that take a
// column index read both, which limits the index to 0 to 4.
constexpr std::array<int, 6> columnEdges{tableLeft, 167, 332, 494, 657, tableRight};
// The header's three lines of 16 pixels start at 24 and end at 72, just above the rule at bodyTop.
// A fourth line would run into the body.
constexpr int titleTop = 5, headerTop = 22, bodyTop = 74, bodyBottom = 317;
constexpr int lineHeight = 16;
constexpr int truthRowHeight = 20;
// The tallest truth table, with a title row and four value rows, ends at 180, which leaves 8
// pixels above this caption. A fifth value row would overlap it.
constexpr int diagramCaptionTop = 188;

const QColor titleBlue(0, 0, 128);
const QColor signBlue(0, 0, 255);
const QColor goldenBrown(184, 134, 11);
const QColor shade(211, 211, 211);

constexpr int textPixels = 13; // capitals about 9 to 10 pixels high

// A line of text centred on `centre`, made of pieces that may differ in colour.
struct Piece {
    QString text;
    QColor colour = Qt::black;
};

// Measures and draws in the font the painter has on entry, so the caller sets the font first. The
// pen is left in the last piece's colour.
void centredLine(QPainter& painter, int centre, int top, const QList<Piece>& pieces)
{
    const QFontMetrics metrics(painter.font());
    int width = 0;
    // The whole width is summed before anything is drawn, so that pieces of different colours are
    // centred together as one line.
    for (const Piece& piece : pieces)
        width += metrics.horizontalAdvance(piece.text);
    int x = centre - width / 2;
    // Centres the span from ascent to descent in the line's height. With ascent 12 and descent 3
    // the baseline is at top + (16 + 12 - 3) / 2 = top + 12.
    const int baseline = top + (lineHeight + metrics.ascent() - metrics.descent()) / 2;
    for (const Piece& piece : pieces) {
        painter.setPen(piece.colour);
        painter.drawText(x, baseline, piece.text);
        // Pieces join with no gap; a space between them has to be part of their text.
        x += metrics.horizontalAdvance(piece.text);
    }
}

void centredLines(QPainter& painter, int column, int top, const QList<QList<Piece>>& lines)
{
    // Column 0 runs from 6 to 167, so its centre is 86.
    const int centre =
        (columnEdges[std::size_t(column)] + columnEdges[std::size_t(column) + 1]) / 2;
    for (int i = 0; i < lines.size(); ++i)
        centredLine(painter, centre, top + lineHeight * i, lines[i]);
}

// A letter with a bar over it: the negation as the basic-operations table writes it.
void barredLetter(QPainter& painter, const QRect& cell, const QString& letter)
{
    painter.drawText(cell, Qt::AlignCenter, letter);
    const QFontMetrics metrics(painter.font());
    const int width = metrics.horizontalAdvance(letter);
    // The bar runs 3 pixels above the top of a capital: with a capital height of 9 it is 4 + 3 = 7
    // pixels above the cell's centre.
    const int top = cell.center().y() - metrics.capHeight() / 2 - 3;
    painter.drawLine(cell.center().x() - width / 2, top, cell.center().x() + width / 2, top);
}

// A small ruled truth table centred in its column, titles bold dark blue. A title "~A" stands
// for A with a bar over it.
int truthTable(QPainter& painter, int column, const QStringList& titles,
               const QList<QStringList>& rows)
{
    // The last column's title is the widest: "A v B".
    const auto widthOf = [&titles](qsizetype c) { return c + 1 == titles.size() ? 48 : 32; };
    // Three titles give 32 + 32 + 48 = 112 pixels, two give 32 + 48 = 80.
    int width = 0;
    for (qsizetype c = 0; c < titles.size(); ++c)
        width += widthOf(c);
    const int centre =
        (columnEdges[std::size_t(column)] + columnEdges[std::size_t(column) + 1]) / 2;
    const int left = centre - width / 2, top = bodyTop + 6;
    // Counts the title row too: four rows of values make 5, and the table ends at 80 + 5 * 20 =
    // 180.
    const int rowCount = int(rows.size()) + 1;
    painter.setPen(Qt::black);
    for (int r = 0; r <= rowCount; ++r)
        painter.drawLine(left, top + r * truthRowHeight, left + width, top + r * truthRowHeight);
    // Only the left edge is drawn here; the loop below adds the right edge of each column once x
    // has moved past it.
    painter.drawLine(left, top, left, top + rowCount * truthRowHeight);
    int x = left;
    for (qsizetype c = 0; c < titles.size(); ++c) {
        const QRect cell(x, top, widthOf(c), truthRowHeight);
        x += widthOf(c);
        painter.drawLine(x, top, x, top + rowCount * truthRowHeight);
        painter.setFont(arialPixels(textPixels, true));
        painter.setPen(titleBlue);
        if (titles[c].startsWith('~'))
            barredLetter(painter, cell, titles[c].mid(1));
        else
            painter.drawText(cell, Qt::AlignCenter, titles[c]);
        // The title left the painter bold and dark blue, so font and pen are set back before the
        // values are drawn.
        painter.setFont(arialPixels(textPixels));
        painter.setPen(Qt::black);
        // Each row needs a value for every title; a shorter one would be read past its end.
        for (int r = 0; r < rows.size(); ++r)
            painter.drawText(cell.translated(0, (r + 1) * truthRowHeight), Qt::AlignCenter,
                             rows[r][c]);
    }
    return top + rowCount * truthRowHeight;
}

// A paragraph set justified between the column's rules; soft hyphens break long words.
int paragraph(QPainter& painter, int column, int top, const QString& text)
{
    // Keeps 8 pixels clear of the rule on both sides: column 3, from 494 to 657, gets text from
    // 502 with a width of 147.
    const int left = columnEdges[std::size_t(column)] + 8;
    const int width = columnEdges[std::size_t(column) + 1] - 8 - left;
    QTextLayout layout(text, arialPixels(textPixels));
    QTextOption option(Qt::AlignJustify);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    // A line takes its share of the text when its width is set, so this must happen before the
    // next line is created. An invalid line means the text is used up.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        // Lines follow at the table's own pitch, not the font's, and y ends up as the paragraph's
        // height.
        y += lineHeight;
    }
    layout.endLayout();
    painter.setPen(Qt::black);
    layout.draw(&painter, QPointF(left, top));
    // The bottom edge depends on how many lines the text needed, so a caller can place the next
    // paragraph below it.
    return top + int(y);
}

const QString diagram = QStringLiteral("Диаграмма"), eulerVenn = QStringLiteral("Эйлера-Венна");

void diagramCaption(QPainter& painter, int column)
{
    painter.setFont(arialPixels(textPixels));
    centredLines(painter, column, diagramCaptionTop, {{{diagram}}, {{eulerVenn}}});
}

// Two overlapping circles A and B in the column's diagram place.
struct Circles {
    QRectF a, b;
};

// Both circles are 72 pixels across, from centre - 58 to centre + 14 and from centre - 14 to
// centre + 58. The pair is thus centred and overlaps by 28 pixels.
Circles circlesOf(int column)
{
    const int centre =
        (columnEdges[std::size_t(column)] + columnEdges[std::size_t(column) + 1]) / 2;
    // The circles reach from 230 to 302, between the caption's end at 220 and the bottom rule at
    // 317.
    const qreal radius = 36, cy = 266;
    return {QRectF(centre - 58, cy - radius, 2 * radius, 2 * radius),
            QRectF(centre - 14, cy - radius, 2 * radius, 2 * radius)};
}

enum class Shaded { Union, Intersection };

// The captioned Euler-Venn diagram of two overlapping circles A and B, golden-brown, with the
// union or the intersection shaded.
void twoCircles(QPainter& painter, int column, Shaded shaded)
{
    diagramCaption(painter, column);
    const Circles circles = circlesOf(column);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath a, b;
    a.addEllipse(circles.a);
    b.addEllipse(circles.b);
    // The shade goes first, so that the outlines drawn next lie on top of it.
    painter.fillPath(shaded == Shaded::Union ? a.united(b) : a.intersected(b), shade);
    painter.setPen(QPen(goldenBrown, 1.5));
    // With a brush set, drawEllipse() would fill the circles and cover the shading.
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(circles.a);
    painter.drawEllipse(circles.b);
    painter.setFont(arialPixels(textPixels, true));
    // Trimming the box to 24 pixels puts the letter in the part of A outside B: it ends at centre
    // - 26, while the overlap begins at centre - 14. B is trimmed the other way round.
    painter.drawText(circles.a.adjusted(8, 0, -40, 0), Qt::AlignCenter, QStringLiteral("A"));
    painter.drawText(circles.b.adjusted(40, 0, -8, 0), Qt::AlignCenter, QStringLiteral("B"));
    // Switched off again so that the straight rules of the next column's truth table are drawn
    // sharp.
    painter.setRenderHint(QPainter::Antialiasing, false);
}

// The complement of A: a shaded rectangle holding an unshaded circle A, with A barred in the
// shaded part.
void complementDiagram(QPainter& painter, int column, int)
{
    diagramCaption(painter, column);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF field(columnEdges[std::size_t(column)] + 18, 226, 124, 80);
    const QRectF circle(field.left() + 10, field.top() + 8, 64, 64);
    painter.setPen(QPen(goldenBrown, 1.5));
    painter.setBrush(shade);
    painter.drawRect(field);
    // The circle is painted white over the shaded rectangle, which is what leaves it unshaded;
    // drawn in the other order, it would vanish under the shade.
    painter.setBrush(Qt::white);
    painter.drawEllipse(circle);
    painter.setBrush(Qt::NoBrush);
    painter.setFont(arialPixels(textPixels, true));
    painter.drawText(circle, Qt::AlignCenter, QStringLiteral("A"));
    // The 24 by 22 box in the lower right corner starts 20 pixels to the right of the circle, so
    // the barred letter stands wholly on the shade.
    barredLetter(painter, QRect(int(field.right()) - 30, int(field.bottom()) - 26, 24, 22),
                 QStringLiteral("A"));
    painter.setRenderHint(QPainter::Antialiasing, false);
}

// Gives twoCircles() the signature that OperationColumn::below asks for. The last argument goes
// unused because the diagrams stand at a fixed height.
void unionDiagram(QPainter& painter, int column, int)
{
    twoCircles(painter, column, Shaded::Union);
}

void intersectionDiagram(QPainter& painter, int column, int)
{
    twoCircles(painter, column, Shaded::Intersection);
}

const QString fromFalse = QStringLiteral("Из лжи может следовать все, что угодно!");
const QString fromTrue = QStringLiteral("Из истины – только истина.");
// Soft hyphens (U+00AD) let the long words break, hyphenated, to fit the column.
const QString equivalence =
    QStringLiteral("Истина тогда и только тогда, когда оба ис\u00ADход\u00ADных "
                   "вы\u00ADска\u00ADзы\u00ADва\u00ADния од\u00ADно\u00ADвре\u00ADмен"
                   "\u00ADно ис\u00ADтин\u00ADны или од\u00ADно\u00ADвре\u00ADмен"
                   "\u00ADно лож\u00ADны.");

void implicationRules(QPainter& painter, int column, int top)
{
    // The second rule starts 8 pixels below wherever the first one ends, so a longer text or
    // another font cannot make them overlap.
    const int next = paragraph(painter, column, top + 12, fromFalse);
    paragraph(painter, column, next + 8, fromTrue);
}

void equivalenceRule(QPainter& painter, int column, int top)
{
    paragraph(painter, column, top + 12, equivalence);
}

// What a diagram shows, in words.
QString diagramSaying(const char* shaded)
{
    return diagram + ' ' + eulerVenn + QStringLiteral(": ") + QString::fromUtf8(shaded);
}

// One column of the table: its three header lines, its truth table (a title "~A" is A with a bar
// over it), what stands below the truth table, and for a screen reader the operation in the
// formulas' signs and what stands below in words.
struct OperationColumn {
    QList<QList<Piece>> header;
    QStringList titles;
    QList<QStringList> rows;
    // Called after the truth table is drawn, with the y of its bottom edge as `top`.
    void (*below)(QPainter& painter, int column, int top);
    std::string_view formula;
    QStringList belowSaid;
};

const std::array<OperationColumn, 5>& operationColumns()
{
    // Built on the first call and then kept, so painting and reading aloud share one table. The
    // order of the entries is the order of the columns on screen. The last entry strips the soft
    // hyphens from a copy, so the painted text keeps its break points.
    static const std::array<OperationColumn, 5> columns{{
        {{{{"НЕ (инверсия)"}}, {{"Логическое отрицание"}}, {{"Обозначения: not, НЕ"}}},
         {"A", "~A"},
         {{"0", "1"}, {"1", "0"}},
         complementDiagram,
         "¬A",
         {diagramSaying("закрашено всё, что вне круга а.")}},
        {{{{"ИЛИ (дизъюнкция)"}}, {{"Логическое сложение"}}, {{"Обозначения: or, ИЛИ, v"}}},
         {"A", "B", "A v B"},
         {{"0", "0", "0"}, {"0", "1", "1"}, {"1", "0", "1"}, {"1", "1", "1"}},
         unionDiagram,
         "A∨B",
         {diagramSaying("закрашены оба круга, а и бэ.")}},
        {{{{"И (конъюнкция)"}}, {{"Логическое умножение"}}, {{"Обозначения: and, И, &"}}},
         {"A", "B", "A & B"},
         {{"0", "0", "0"}, {"0", "1", "0"}, {"1", "0", "0"}, {"1", "1", "1"}},
         intersectionDiagram,
         "A∧B",
         {diagramSaying("закрашена только общая часть кругов а и бэ.")}},
        {{{{"Импликация"}}, {{"Логическое следование"}}, {{"Обозначение: "}, {"⇒", signBlue}}},
         {"A", "B", "A ⇒ B"},
         {{"0", "0", "1"}, {"0", "1", "1"}, {"1", "0", "0"}, {"1", "1", "1"}},
         implicationRules,
         "A→B",
         {fromFalse, fromTrue}},
        {{{{"Эквиваленция"}},
          {{"Логическая равно-"}},
          {{"значность (~, "}, {"⇔", signBlue}, {" )"}}},
         {"A", "B", "A ⇔ B"},
         {{"0", "0", "1"}, {"0", "1", "0"}, {"1", "0", "0"}, {"1", "1", "1"}},
         equivalenceRule,
         "A↔B",
         {QString(equivalence).remove(QChar(0x00AD))}},
    }};
    return columns;
}

const QString title = QStringLiteral("Основные логические операции");

void paintRules(QPainter& painter)
{
    // The white ground covers the whole drawing, so it has to come before everything else.
    painter.fillRect(QRect(QPoint(0, 0), drawingSize), Qt::white);
    painter.setPen(QColor(192, 192, 192));
    painter.drawRect(tableLeft, titleTop, tableRight - tableLeft, headerTop - titleTop);
    painter.setPen(Qt::black);
    painter.drawLine(tableLeft, headerTop, tableRight, headerTop);
    painter.drawLine(tableLeft, bodyTop, tableRight, bodyTop);
    painter.drawLine(tableLeft, bodyBottom, tableRight, bodyBottom);
    for (int x : columnEdges)
        painter.drawLine(x, headerTop, x, bodyBottom);
    painter.setFont(arialPixels(textPixels));
    centredLine(painter, (tableLeft + tableRight) / 2, titleTop + 1, {{title}});
}

void paintOperations(QPainter& painter)
{
    paintRules(painter);
    for (int column = 0; column < 5; ++column) {
        const OperationColumn& c = operationColumns()[std::size_t(column)];
        // Needed on each pass: a diagram leaves the painter in bold, and the next header would be
        // both measured and drawn so.
        painter.setFont(arialPixels(textPixels));
        centredLines(painter, column, headerTop + 2, c.header);
        const int below = truthTable(painter, column, c.titles, c.rows);
        c.below(painter, column, below);
    }
}

// The header lines as one sentence each; a word broken over two lines is made whole again.
QString headerSaid(const QList<QList<Piece>>& header)
{
    QString said;
    for (const QList<Piece>& line : header) {
        // A trailing hyphen marks a broken word: "равно-" followed by "значность" becomes
        // "равнозначность", with no full stop between. A header line that ends in a real hyphen
        // would lose it.
        if (said.endsWith('-'))
            said.chop(1);
        else if (!said.isEmpty())
            said += QStringLiteral(". ");
        for (const Piece& piece : line)
            said += piece.text;
    }
    return said + '.';
}

// A truth table row by row, each value after the name of its column: "а 0, бэ 1, а или бэ 1".
QStringList truthTableSaid(const OperationColumn& c)
{
    QStringList names;
    // Stops before the last title, which is an operation and not a letter; its spoken name comes
    // from the formula instead. The letters have to be Latin ones for toLatin1() to keep them.
    for (qsizetype i = 0; i + 1 < c.titles.size(); ++i)
        names << QString::fromUtf8(words::letterName(c.titles[i].front().toLatin1()));
    names << QString::fromStdString(words::spokenFormula(c.formula));
    QStringList lines{QStringLiteral("Таблица истинности:")};
    for (const QStringList& row : c.rows) {
        QStringList values;
        // There is one name for each title, so name i belongs to value i of the row.
        for (qsizetype i = 0; i < names.size(); ++i)
            values << names[i] + ' ' + row[i];
        lines << values.join(QStringLiteral(", ")) + '.';
    }
    return lines;
}

QStringList operationsLines()
{
    QStringList lines{title};
    // Follows the columns from left to right, and within each goes from header to truth table to
    // what stands below, as the eye would.
    for (const OperationColumn& c : operationColumns())
        lines << headerSaid(c.header) << truthTableSaid(c) << c.belowSaid;
    return lines;
}

} // namespace

const ReferenceContent operationsContent{drawingSize, paintOperations, operationsLines};

} // namespace ui

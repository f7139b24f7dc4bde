// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The reference windows' drawings read back as a pupil reads them: every word and digit, where
// it stands and in which colour, and the rules of the tables. The words are the design's, the
// digits come from the tests' own formula reader, and the places from the design's figures.

#include "cells.h"
#include "designed_places.h"
#include "drawing_recorder.h"
#include "formula_reader.h"
#include "reference_windows/reference_contents.h"
#include "window_fixture.h"

#include <QImage>

#include <algorithm>

namespace
{

using Text = DrawingRecorder::Text;

std::unique_ptr<DrawingRecorder> record(const ui::ReferenceContent& content)
{
    auto recorder = std::make_unique<DrawingRecorder>(content.size);
    QPainter painter(recorder.get());
    content.paint(painter);
    return recorder;
}

QImage drawn(const ui::ReferenceContent& content)
{
    QImage image(content.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    content.paint(painter);
    return image;
}

// The texts drawn inside an area, left to right on each line and lines top to bottom, each line
// made of the runs that share its baseline.
QList<QList<Text>> linesWithin(const QList<Text>& texts, const QRectF& area)
{
    QList<Text> inside;
    for (const Text& t : texts)
        if (area.contains(t.box.center()))
            inside << t;
    std::sort(inside.begin(), inside.end(), [](const Text& a, const Text& b) {
        return qRound(a.baseline) != qRound(b.baseline) ? a.baseline < b.baseline
                                                        : a.box.left() < b.box.left();
    });
    QList<QList<Text>> lines;
    for (const Text& t : inside) {
        if (lines.isEmpty() || std::abs(lines.last().first().baseline - t.baseline) > 1)
            lines.append(QList<Text>{});
        lines.last() << t;
    }
    return lines;
}

// The runs of a line as one text; runs that stand apart with no blank between them are words
// apart, as justified text sets them.
QString joined(const QList<Text>& line)
{
    QString text;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (i > 0 && line[i].box.left() - line[i - 1].box.right() > 1.5 && !text.endsWith(' ') &&
            !line[i].text.startsWith(' '))
            text += ' ';
        text += line[i].text;
    }
    return text;
}

QStringList wordsOf(const QList<QList<Text>>& lines)
{
    QStringList said;
    for (const auto& line : lines)
        said << joined(line);
    return said;
}

// The text of lines set as a paragraph: a word broken at the end of a line made whole again.
QString paragraphOf(const QList<QList<Text>>& lines)
{
    const QChar softHyphen(0x00AD);
    QString text;
    for (const auto& line : lines) {
        const QString words = joined(line).trimmed();
        if (text.endsWith(softHyphen) || text.endsWith('-'))
            text.chop(1);
        else if (!text.isEmpty())
            text += ' ';
        text += words;
    }
    return text.remove(softHyphen).simplified();
}

qreal centreOf(const QList<Text>& line)
{
    return (line.first().box.left() + line.last().box.right()) / 2;
}

bool darkBlue(const QColor& c)
{
    return c.blue() >= 100 && c.red() < 60 && c.green() < 60;
}

// Checks that each run of text leaves ink of its colour inside its box in the drawn picture, so
// that nothing is painted over a word or digit after it was written.
void checkInk(const ui::ReferenceContent& content)
{
    const QImage image = drawn(content);
    const auto drawing = record(content);
    for (const Text& t : drawing->texts) {
        if (t.text.trimmed().isEmpty())
            continue;
        const QRect box = t.box.toAlignedRect() & image.rect();
        int ink = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                const int distance = std::abs(c.red() - t.colour.red()) +
                                     std::abs(c.green() - t.colour.green()) +
                                     std::abs(c.blue() - t.colour.blue());
                ink += distance < 240 ? 1 : 0; // nearer the ink than any ground here
            }
        QVERIFY2(
            ink >= 3,
            qPrintable(
                QStringLiteral("no ink of \"%1\" at %2,%3").arg(t.text).arg(box.x()).arg(box.y())));
    }
}

// The rows of a two-argument truth table in counting order, A the higher digit.
QString argumentDigits(int argument)
{
    return argument == 0 ? QStringLiteral("0011") : QStringLiteral("0101");
}

// The basic-operations window: its five columns, divided at these edges.
constexpr std::array<qreal, 6> operationEdges{6, 167, 332, 494, 657, 805};
constexpr qreal titleTop = 5, headerTop = 22, bodyTop = 74, bodyBottom = 317;

struct Operation {
    QStringList header;
    QStringList titles; // the truth table's column titles; "~A" is A with a bar over it
    QString formula;    // the table's last column, for the formula reader
    QStringList below;  // the captions or the paragraphs below the table
};

const QList<Operation> operations{
    {{"НЕ (инверсия)", "Логическое отрицание", "Обозначения: not, НЕ"},
     {"A", "~A"},
     "¬A",
     {"Диаграмма", "Эйлера-Венна"}},
    {{"ИЛИ (дизъюнкция)", "Логическое сложение", "Обозначения: or, ИЛИ, v"},
     {"A", "B", "A v B"},
     "A∨B",
     {"Диаграмма", "Эйлера-Венна"}},
    {{"И (конъюнкция)", "Логическое умножение", "Обозначения: and, И, &"},
     {"A", "B", "A & B"},
     "A∧B",
     {"Диаграмма", "Эйлера-Венна"}},
    {{"Импликация", "Логическое следование", "Обозначение: ⇒"},
     {"A", "B", "A ⇒ B"},
     "A→B",
     {"Из лжи может следовать все, что угодно! Из истины – только истина."}},
    {{"Эквиваленция", "Логическая равно-", "значность (~, ⇔ )"},
     {"A", "B", "A ⇔ B"},
     "A↔B",
     {"Истина тогда и только тогда, когда оба исходных высказывания одновременно истинны или "
      "одновременно ложны."}},
};

bool isDigit(const Text& t)
{
    return t.text == QLatin1String("0") || t.text == QLatin1String("1");
}

// The lines of a drawing that run along one axis at `at`, from no further than `from` to no
// nearer than `to` along it.
bool ruleAt(const QList<DrawingRecorder::Line>& lines, Qt::Orientation along, qreal at, qreal from,
            qreal to)
{
    return std::any_of(lines.begin(), lines.end(), [&](const DrawingRecorder::Line& l) {
        const QLineF& x = l.line;
        if (along == Qt::Horizontal)
            return std::abs(x.y1() - at) <= 0.5 && std::abs(x.y2() - at) <= 0.5 &&
                   std::min(x.x1(), x.x2()) <= from + 0.5 && std::max(x.x1(), x.x2()) >= to - 0.5;
        return std::abs(x.x1() - at) <= 0.5 && std::abs(x.x2() - at) <= 0.5 &&
               std::min(x.y1(), x.y2()) <= from + 0.5 && std::max(x.y1(), x.y2()) >= to - 0.5;
    });
}

// The ruled cells of a small truth table inside an area: the places of its vertical and its
// horizontal rules, each sorted.
struct Ruling {
    QList<qreal> columns, rows;
};

Ruling rulingWithin(const QList<DrawingRecorder::Line>& lines, const QRectF& area)
{
    Ruling ruling;
    for (const DrawingRecorder::Line& l : lines) {
        const QLineF& x = l.line;
        if (!area.contains(x.p1()) || !area.contains(x.p2()) || x.length() < 20)
            continue;
        if (x.x1() == x.x2() && !ruling.columns.contains(x.x1()))
            ruling.columns << x.x1();
        if (x.y1() == x.y2() && !ruling.rows.contains(x.y1()))
            ruling.rows << x.y1();
    }
    std::sort(ruling.columns.begin(), ruling.columns.end());
    std::sort(ruling.rows.begin(), ruling.rows.end());
    return ruling;
}

using enum core::TableColumn;

// The grid's columns, A first.
constexpr std::array<core::TableColumn, core::tableColumnCount> allColumns{A,  B,  C,  D1, D2,
                                                                           D3, D4, D5, R};

// The worked example: the main window's grid, its columns one pixel over each other as there.
constexpr qreal exampleTableTop = 33, exampleRowHeight = 24;

QRectF exampleCell(core::TableColumn column, int row) // row 0: the header row
{
    // The table is centred in the drawing, 569 of its 574 pixels.
    const qreal tableLeft = 2.5;
    const designed::Column& c = designed::grid[std::size_t(column)];
    return {tableLeft + qreal(c.left - designed::grid[0].left) / designed::twipsPerPixel,
            exampleTableTop + exampleRowHeight * row, qreal(c.width) / designed::twipsPerPixel,
            exampleRowHeight};
}

} // namespace

class TestReferenceDrawings : public QObject
{
    Q_OBJECT
  private slots:
    void cleanup() { checkNoWindowLeft(); }

    void windowsShowTheirDrawingUnscaled_data();
    void windowsShowTheirDrawingUnscaled();
    void nothingIsPaintedOverTheWords_data();
    void nothingIsPaintedOverTheWords();

    void operationsHaveTheirTitleAndRules();
    void operationsHeadersSayTheOperation_data();
    void operationsHeadersSayTheOperation();
    void operationsTruthTablesHoldTheirValues_data();
    void operationsTruthTablesHoldTheirValues();
    void operationsBelowTheTables_data();
    void operationsBelowTheTables();
    void diagramsShadeWhereTheOperationHolds_data();
    void diagramsShadeWhereTheOperationHolds();

    void exampleHasItsCaptionsAndHeaders();
    void exampleDigitsStandInTheirCells();
    void exampleCellsAreRuledAsTheGrid();

    void precedenceLinesAreCentred();
};

void TestReferenceDrawings::windowsShowTheirDrawingUnscaled_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < 3; ++i)
        QTest::newRow(designed::referenceWindows[std::size_t(i)].place.name) << i;
}

// Each window shows its drawing pixel for pixel from its top-left corner, at the size the design
// gives it.
void TestReferenceDrawings::windowsShowTheirDrawingUnscaled()
{
    QFETCH(int, index);
    const designed::ReferenceWindow& d = designed::referenceWindows[std::size_t(index)];
    const std::array<const ui::ReferenceContent*, 3> contents{
        &ui::operationsContent, &ui::exampleContent, &ui::precedenceContent};
    const ui::ReferenceContent& content = *contents[std::size_t(index)];
    QCOMPARE(content.size, d.drawing);

    WindowFixture f;
    QTest::mouseClick(f.find<QPushButton>(d.button), Qt::LeftButton);
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(d.place.name))
            window = w;
    QVERIFY(window);
    const QRect shown = QRect(QPoint(0, 0), d.drawing) & window->rect();
    const QImage seen = window->grab(shown).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = drawn(content).copy(shown).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(seen, expected);
}

void TestReferenceDrawings::nothingIsPaintedOverTheWords_data()
{
    windowsShowTheirDrawingUnscaled_data();
}

void TestReferenceDrawings::nothingIsPaintedOverTheWords()
{
    QFETCH(int, index);
    const std::array<const ui::ReferenceContent*, 3> contents{
        &ui::operationsContent, &ui::exampleContent, &ui::precedenceContent};
    checkInk(*contents[std::size_t(index)]);
}

void TestReferenceDrawings::operationsHaveTheirTitleAndRules()
{
    const auto drawing = record(ui::operationsContent);
    const auto title =
        linesWithin(drawing->texts, QRectF(operationEdges[0], titleTop, 800, headerTop - titleTop));
    QCOMPARE(wordsOf(title), QStringList{"Основные логические операции"});
    QVERIFY(std::abs(centreOf(title[0]) - (operationEdges[0] + operationEdges[5]) / 2) <= 3);

    const auto& lines = drawing->lines;
    for (qreal y : {headerTop, bodyTop, bodyBottom})
        QVERIFY2(ruleAt(lines, Qt::Horizontal, y, operationEdges[0], operationEdges[5]),
                 qPrintable(QStringLiteral("no rule across at y = %1").arg(y)));
    for (qreal x : operationEdges)
        QVERIFY2(ruleAt(lines, Qt::Vertical, x, headerTop, bodyBottom),
                 qPrintable(QStringLiteral("no rule down at x = %1").arg(x)));
    // The title's frame, light grey.
    QVERIFY(std::any_of(lines.begin(), lines.end(), [](const DrawingRecorder::Line& l) {
        return l.line.y1() == titleTop && l.line.y2() == titleTop && l.colour.lightness() > 150 &&
               l.colour.lightness() < 255;
    }));
}

void TestReferenceDrawings::operationsHeadersSayTheOperation_data()
{
    QTest::addColumn<int>("column");
    for (int c = 0; c < 5; ++c)
        QTest::addRow("column %d", c + 1) << c;
}

// Three centred lines; the signs ⇒ and ⇔ in blue, all else black.
void TestReferenceDrawings::operationsHeadersSayTheOperation()
{
    QFETCH(int, column);
    const auto drawing = record(ui::operationsContent);
    const qreal left = operationEdges[std::size_t(column)],
                right = operationEdges[std::size_t(column) + 1];
    const auto header =
        linesWithin(drawing->texts, QRectF(left, headerTop, right - left, bodyTop - headerTop));
    QCOMPARE(wordsOf(header), operations[column].header);
    for (const auto& line : header) {
        QVERIFY(std::abs(centreOf(line) - (left + right) / 2) <= 3);
        QVERIFY(line.first().box.left() > left && line.last().box.right() < right);
        for (const Text& t : line) {
            const bool sign = t.text.contains(QChar(0x21D2)) || t.text.contains(QChar(0x21D4));
            QCOMPARE(t.colour, sign ? QColor(Qt::blue) : QColor(Qt::black));
        }
    }
}

void TestReferenceDrawings::operationsTruthTablesHoldTheirValues_data()
{
    operationsHeadersSayTheOperation_data();
}

// Each digit stands in its ruled cell, under its column's title and in its row, and holds the
// value that the formula reader gives for that row.
void TestReferenceDrawings::operationsTruthTablesHoldTheirValues()
{
    QFETCH(int, column);
    const Operation& op = operations[column];
    const auto drawing = record(ui::operationsContent);
    const qreal left = operationEdges[std::size_t(column)],
                right = operationEdges[std::size_t(column) + 1];
    // The truth table takes the top of the body, the captions begin some 110 pixels lower.
    const QRectF area(left + 1, bodyTop + 1, right - left - 2, 110);
    const Ruling ruling = rulingWithin(drawing->lines, area);
    const int rows = op.titles.size() == 2 ? 2 : 4;
    QCOMPARE(ruling.columns.size(), op.titles.size() + 1);
    QCOMPARE(ruling.rows.size(), rows + 2);
    for (int r = 0; r + 1 < ruling.rows.size(); ++r) // about 20 pixels to the row
        QVERIFY(std::abs(ruling.rows[r + 1] - ruling.rows[r] - 20) <= 3);

    // The values of each column, from the formula reader; a one-argument table has the rows of
    // A = 0 and A = 1.
    const QString result = formula_reader::resultOf(op.formula);
    QStringList values{argumentDigits(0), argumentDigits(1), result};
    if (rows == 2)
        values = {QStringLiteral("01"), QString(result[0]) + result[2]};

    const QList<Text> texts = drawing->texts;
    int digits = 0;
    for (qsizetype c = 0; c < op.titles.size(); ++c) {
        const QRectF titleCell(ruling.columns[c], ruling.rows[0],
                               ruling.columns[c + 1] - ruling.columns[c],
                               ruling.rows[1] - ruling.rows[0]);
        const auto title = linesWithin(texts, titleCell);
        QCOMPARE(title.size(), 1);
        const bool barred = op.titles[c].startsWith('~');
        QCOMPARE(joined(title[0]), barred ? op.titles[c].mid(1) : op.titles[c]);
        for (const Text& t : title[0]) {
            QVERIFY(darkBlue(t.colour));
            QVERIFY(t.font.bold());
        }
        if (barred) { // a short rule over the letter, in the title's cell
            const QRectF letter = title[0].first().box;
            QVERIFY(std::any_of(drawing->lines.begin(), drawing->lines.end(), [&](const auto& l) {
                return l.line.y1() == l.line.y2() && l.line.y1() < letter.top() + 6 &&
                       l.line.y1() > titleCell.top() && l.line.x1() >= letter.left() - 2 &&
                       l.line.x2() <= letter.right() + 2 && l.line.length() >= 4;
            }));
        }
        for (int r = 0; r < rows; ++r) {
            const QRectF cell(titleCell.left(), ruling.rows[r + 1], titleCell.width(),
                              ruling.rows[r + 2] - ruling.rows[r + 1]);
            const auto inCell = linesWithin(texts, cell);
            const QString where = QStringLiteral("%1, row %2").arg(op.titles[c]).arg(r + 1);
            QVERIFY2(inCell.size() == 1 && inCell[0].size() == 1, qPrintable(where));
            const Text& digit = inCell[0][0];
            QVERIFY2(digit.text == values[c].mid(r, 1), qPrintable(where));
            QVERIFY(std::abs(digit.box.center().x() - cell.center().x()) <= 2);
            QCOMPARE(digit.colour, QColor(Qt::black));
            ++digits;
        }
    }
    // No digit stands anywhere else in the column.
    int digitsInColumn = 0;
    for (const Text& t : texts)
        digitsInColumn += isDigit(t) && t.box.center().x() > left && t.box.center().x() < right;
    QCOMPARE(digitsInColumn, digits);
}

void TestReferenceDrawings::operationsBelowTheTables_data()
{
    operationsHeadersSayTheOperation_data();
}

// Columns 1 to 3: the diagram's two-line caption and its golden-brown letters; columns 4 and 5:
// their paragraphs, inside the column.
void TestReferenceDrawings::operationsBelowTheTables()
{
    QFETCH(int, column);
    const Operation& op = operations[column];
    const auto drawing = record(ui::operationsContent);
    const qreal left = operationEdges[std::size_t(column)],
                right = operationEdges[std::size_t(column) + 1];
    const qreal top = bodyTop + 112; // below the truth table
    const auto below =
        linesWithin(drawing->texts, QRectF(left, top, right - left, bodyBottom - top));
    for (const auto& line : below)
        QVERIFY(line.first().box.left() >= left + 2 && line.last().box.right() <= right - 2);
    if (op.below.size() == 1) {
        QCOMPARE(paragraphOf(below), op.below[0]);
        return;
    }
    QVERIFY(below.size() >= 3);
    QCOMPARE(wordsOf(below.mid(0, 2)), op.below);
    for (const auto& line : below.mid(0, 2))
        QVERIFY(std::abs(centreOf(line) - (left + right) / 2) <= 3);
    QStringList letters;
    for (const auto& line : below.mid(2))
        for (const Text& t : line) {
            letters << t.text;
            const QColor c = t.colour; // golden brown
            QVERIFY(c.red() > 150 && c.green() > 90 && c.green() < 170 && c.blue() < 60);
        }
    letters.sort();
    QCOMPARE(letters, (column == 0 ? QStringList{"A", "A"} : QStringList{"A", "B"}));
}

void TestReferenceDrawings::diagramsShadeWhereTheOperationHolds_data()
{
    QTest::addColumn<int>("column");
    QTest::newRow("НЕ") << 0;
    QTest::newRow("ИЛИ") << 1;
    QTest::newRow("И") << 2;
}

// A diagram is shaded where the operation is true: beside each letter A or B inside its circle,
// between the letters where two circles overlap, and beside the barred A outside circle A. The
// letters mark the places; the formula reader says what each place must be.
void TestReferenceDrawings::diagramsShadeWhereTheOperationHolds()
{
    QFETCH(int, column);
    const QString values = formula_reader::resultOf(operations[column].formula);
    const auto truthAt = [&values](bool a, bool b) {
        return values[values.size() / 2 * a + values.size() / 4 * b] == '1';
    };
    const qreal left = operationEdges[std::size_t(column)],
                right = operationEdges[std::size_t(column) + 1], top = bodyTop + 112;
    const auto drawing = record(ui::operationsContent);
    QList<Text> letters;
    for (const Text& t : drawing->texts)
        if ((t.text == QLatin1String("A") || t.text == QLatin1String("B")) &&
            QRectF(left, top, right - left, bodyBottom - top).contains(t.box.center()))
            letters << t;
    std::sort(letters.begin(), letters.end(),
              [](const Text& x, const Text& y) { return x.box.left() < y.box.left(); });
    QCOMPARE(letters.size(), 2);
    const QPointF first = letters[0].box.center(), second = letters[1].box.center();
    struct Sample {
        QPointF at;
        bool a, b;
    };
    const QList<Sample> samples =
        column == 0 ? QList<Sample>{{first - QPointF(16, 0), true, false},
                                    {QPointF(letters[1].box.left() - 5, second.y()), false, false}}
                    : QList<Sample>{{first - QPointF(10, 0), true, false},
                                    {(first + second) / 2, true, true},
                                    {second + QPointF(10, 0), false, true},
                                    {first - QPointF(28, 0), false, false}};
    const QImage image = drawn(ui::operationsContent);
    for (const Sample& sample : samples) {
        const QColor c = image.pixelColor(sample.at.toPoint());
        const bool shaded = c.alpha() == 255 && c.red() == c.green() && c.green() == c.blue() &&
                            c.lightness() > 150 && c.lightness() < 240;
        QVERIFY2(shaded == truthAt(sample.a, sample.b),
                 qPrintable(QStringLiteral("A = %1, B = %2 at %3,%4 is %5")
                                .arg(sample.a)
                                .arg(sample.b)
                                .arg(sample.at.x())
                                .arg(sample.at.y())
                                .arg(c.name(QColor::HexArgb))));
    }
}

void TestReferenceDrawings::exampleHasItsCaptionsAndHeaders()
{
    const auto drawing = record(ui::exampleContent);
    const auto& texts = drawing->texts;
    // Each caption over its columns: A to C, and D1 to D5.
    const qreal draftLeft = exampleCell(D1, 0).left();
    const auto arguments = linesWithin(texts, QRectF(0, 0, draftLeft, exampleTableTop));
    const auto draft = linesWithin(texts, QRectF(draftLeft, 0, 574, exampleTableTop));
    QCOMPARE(wordsOf(arguments), QStringList{"Аргументы"});
    QCOMPARE(wordsOf(draft), QStringList{"Черновик для действий (не проверяется)"});
    for (const auto& caption : {arguments[0], draft[0]})
        QVERIFY(caption.first().box.top() >= 1 && caption.first().box.bottom() <= 23);
    QVERIFY(std::abs(centreOf(arguments[0]) -
                     (exampleCell(A, 0).left() + exampleCell(C, 0).right()) / 2) <= 3);
    QVERIFY(std::abs(centreOf(draft[0]) -
                     (exampleCell(D1, 0).left() + exampleCell(D5, 0).right()) / 2) <= 3);

    // The header row: its words in the cells of their columns, in the looks of the main window.
    const QColor darkGreen(0, 64, 0);
    struct Header {
        core::TableColumn column;
        QString text;
        QColor colour;
    };
    const QList<Header> headers{{A, "A", darkGreen},
                                {B, "B", darkGreen},
                                {D1, "- B", Qt::white},
                                {D2, "A * (- B)", Qt::white},
                                {R, "Результат", darkGreen}};
    QList<Text> headerTexts;
    for (const Text& t : texts)
        if (t.box.center().y() > exampleTableTop &&
            t.box.center().y() < exampleTableTop + exampleRowHeight && !t.text.isEmpty())
            headerTexts << t;
    QCOMPARE(headerTexts.size(), headers.size());
    for (const Header& h : headers) {
        const auto inCell = linesWithin(headerTexts, exampleCell(h.column, 0));
        QVERIFY2(inCell.size() == 1, qPrintable(h.text));
        QCOMPARE(joined(inCell[0]), h.text);
        QVERIFY(std::abs(centreOf(inCell[0]) - exampleCell(h.column, 0).center().x()) <= 3);
        for (const Text& t : inCell[0]) {
            QCOMPARE(t.colour, h.colour);
            QVERIFY(t.font.bold());
        }
    }
}

// Rows 1 to 4 of A, B, the two draft columns and the result hold the values of A ∧ ¬B and its
// steps as the formula reader works them out; every other cell is empty.
void TestReferenceDrawings::exampleDigitsStandInTheirCells()
{
    const QList<formula_reader::Operation> steps = formula_reader::operationsOf("A∧¬B");
    QCOMPARE(steps.size(), 2);
    QMap<core::TableColumn, QString> expected{{A, argumentDigits(0)},
                                              {B, argumentDigits(1)},
                                              {D1, steps[0].values},
                                              {D2, steps[1].values},
                                              {R, formula_reader::resultOf("A∧¬B")}};

    const auto drawing = record(ui::exampleContent);
    QMap<core::TableColumn, QString> found; // the digits from row 1 down, '.' for an empty cell
    for (const core::TableColumn column : allColumns) {
        QString digits;
        for (int row = 1; row <= 8; ++row) {
            const auto inCell = linesWithin(drawing->texts, exampleCell(column, row));
            if (inCell.isEmpty()) {
                digits += '.';
                continue;
            }
            QCOMPARE(inCell.size(), 1);
            const Text& digit = inCell[0][0];
            QCOMPARE(inCell[0].size(), 1);
            QVERIFY(std::abs(digit.box.center().x() - exampleCell(column, row).center().x()) <= 3);
            // Arguments and result bold dark green, the drafts plain black.
            const bool draft = core::isDraft(column);
            QCOMPARE(digit.colour, draft ? QColor(Qt::black) : QColor(0, 64, 0));
            QCOMPARE(digit.font.bold(), !draft);
            digits += digit.text;
        }
        if (digits != QStringLiteral("........"))
            found[column] = digits;
    }
    for (core::TableColumn column : expected.keys())
        expected[column] += QStringLiteral("....");
    QCOMPARE(found, expected);

    // And no digit anywhere outside the cells.
    int digits = 0;
    for (const Text& t : drawing->texts)
        digits += isDigit(t);
    QCOMPARE(digits, 5 * 4);
}

// Every cell of the grid, header row included, is a field of its column's width, the body white:
// the columns at the main window's widths, one pixel over each other.
void TestReferenceDrawings::exampleCellsAreRuledAsTheGrid()
{
    const auto drawing = record(ui::exampleContent);
    const auto filledAt = [&](const QRectF& cell, const QColor& colour) {
        return std::any_of(drawing->fills.begin(), drawing->fills.end(), [&](const auto& fill) {
            return fill.colour == colour && std::abs(fill.rect.left() - cell.left()) <= 1 &&
                   std::abs(fill.rect.top() - cell.top()) <= 1 &&
                   std::abs(fill.rect.width() - cell.width()) <= 1 &&
                   std::abs(fill.rect.height() - cell.height()) <= 1;
        });
    };
    for (const core::TableColumn column : allColumns)
        for (int row = 1; row <= 8; ++row)
            QVERIFY2(filledAt(exampleCell(column, row), Qt::white),
                     qPrintable(QStringLiteral("column %1, row %2").arg(int(column)).arg(row)));
    const QColor lightGreen(192, 255, 192), green(0, 128, 0);
    for (const core::TableColumn column : allColumns)
        QVERIFY2(filledAt(exampleCell(column, 0), core::isDraft(column) ? green : lightGreen),
                 qPrintable(QStringLiteral("header of column %1").arg(int(column))));
}

// Three centred lines of dark green italic, about 23 pixels apart.
void TestReferenceDrawings::precedenceLinesAreCentred()
{
    const auto drawing = record(ui::precedenceContent);
    const auto lines = linesWithin(drawing->texts, QRectF(0, 0, 500, 78));
    QCOMPARE(wordsOf(lines), (QStringList{"Логические операции имеют следующий приоритет:",
                                          "действия в скобках, инверсия, конъюнкция,",
                                          "дизъюнкция, импликация, эквиваленция"}));
    for (int i = 0; i < lines.size(); ++i) {
        QVERIFY(std::abs(centreOf(lines[i]) - 250) <= 3);
        if (i > 0)
            QVERIFY(std::abs(lines[i][0].baseline - lines[i - 1][0].baseline - 23) <= 2);
        for (const Text& t : lines[i]) {
            QCOMPARE(t.colour, QColor(0, 64, 0));
            QVERIFY(t.font.italic());
        }
    }
}

QTEST_MAIN(TestReferenceDrawings)
#include "test_reference_drawings.moc"

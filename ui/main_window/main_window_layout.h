// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cells.h"
#include "question_bank.h"
#include "widgets/twips.h"

#include <QRgb>

#include <array>
#include <string_view>

// What the main window holds and where: one table per kind of control, in twips.
namespace ui::layout
{

inline constexpr TwipRect client{0, 0, 9330, 8190};
inline constexpr int screenLeft = 2805; // of the client area, from the screen's top-left corner
inline constexpr int screenTop = 825;

enum class Align { Left, Centre, Right };

struct Font {
    double points;
    bool bold;
};

struct LabelLook {
    int number; // LabelN
    TwipRect place;
    Font font;
    QRgb text;
    QRgb background;
    Align align;
    std::string_view caption;
    bool bordered;
};

struct ButtonLook {
    int number; // CommandN
    std::string_view caption;
    TwipRect place;
    Font font;
    bool brightGreen;
};

// Kinds of grid column; each kind has one look for its cells.
enum class ColumnKind { Argument, Draft, Result };

struct GridColumn {
    std::string_view name; // "A", "D1", "R", ...
    int firstText;         // TextN of row 1; row r is TextN + r - 1
    int headerText;        // TextN of the header field; 0 where the header is a label
    int left;
    int width;
    ColumnKind kind;
};

// The look of a text field of the grid: its font, text colour and background.
struct FieldLook {
    Font font;
    QRgb text;
    QRgb background;
};

// Cells and header fields of one kind of column share one look.
[[nodiscard]] FieldLook cellLook(ColumnKind kind);
[[nodiscard]] FieldLook headerLook(ColumnKind kind);

inline constexpr int headerTop = 2400;
inline constexpr int rowTop = 2760; // of row 1
inline constexpr int rowPitch = 360;
inline constexpr int cellHeight = 375;

extern const std::array<LabelLook, 19> labels;
extern const std::array<ButtonLook, 8> buttons;

// Where the picture of each expression stands, under the task line.
struct FormulaPlace {
    core::ExpressionId id;
    TwipRect place;
};
extern const std::array<FormulaPlace, core::expressionCount> formulaPictures;

[[nodiscard]] const TwipRect& formulaPicture(core::ExpressionId id);

// clang-format off
inline constexpr auto grid = std::to_array<GridColumn>({
    // name first header left  width kind
    {"A",   4,  1,  360,  495, ColumnKind::Argument},
    {"B",  12,  2,  840,  495, ColumnKind::Argument},
    {"C",  20,  3, 1320,  495, ColumnKind::Argument},
    {"D1", 28, 76, 1800,  855, ColumnKind::Draft},
    {"D2", 36, 77, 2640,  975, ColumnKind::Draft},
    {"D3", 44, 78, 3600, 1095, ColumnKind::Draft},
    {"D4", 52, 79, 4680, 1335, ColumnKind::Draft},
    {"D5", 60, 80, 6000, 1575, ColumnKind::Draft},
    {"R",  68,  0, 7560, 1335, ColumnKind::Result}, // its header is Label3
});
// clang-format on

// Columns of the grid by their place in it.
enum class GridIndex : std::size_t { A, B, C, D1, D2, D3, D4, D5, R };

// Text1 to TextN: the cells of the grid and the header fields above them.
inline constexpr int textCount = [] {
    int count = 0;
    for (const GridColumn& column : grid)
        count += core::rowCount + (column.headerText != 0 ? 1 : 0);
    return count;
}();

// The labels and buttons that the operations change, by their part in the test; each stands
// for the LabelN or CommandN of that number in the tables above.
enum class Label {
    Task = 1, // the task line, which shows the grade in the end
    Verdict = 2,
    ResultHeader = 3,
    ErrorCount = 4,
    QuestionNumber = 6,
    CorrectionsNote = 7,
    DraftCaption = 8,
    Minutes = 11,
    Seconds = 13,
    ArgumentsCaption = 15,
    TabNote = 16,
    DraftVerdict = 17,
    AnswerEcho = 19,
};
enum class Button {
    Start = 1,
    Check = 2,
    Exit = 3,
    Next = 4,
    Operations = 5,
    Example = 6,
    Precedence = 7,
    CheckDraft = 8,
};

// Where Check and Next go when the last question is shown.
inline constexpr int lastQuestionNextLeft = 14000, lastQuestionNextTop = 10000;
inline constexpr int lastQuestionCheckLeft = 3200, lastQuestionCheckTop = 6300;

// Where the task line goes to show the grade.
inline constexpr int gradeLeft = 1000, gradeTop = 3000;

} // namespace ui::layout

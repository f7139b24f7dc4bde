// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cells.h"
#include "question_bank.h"
#include "widgets/colours.h"
#include "widgets/grid_geometry.h"
#include "widgets/looks.h"
#include "widgets/twips.h"

#include <array>
#include <string_view>

// What the main window holds and where: one table per kind of control, in twips.
namespace ui::layout
{

inline constexpr TwipRect client{0, 0, 9330, 8190};
inline constexpr int screenLeft = 2805; // of the client area, from the screen's top-left corner
inline constexpr int screenTop = 825;

struct LabelLook {
    int number; // LabelN
    TwipRect place;
    Font font;
    colours::Colour text;
    colours::Colour background;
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

// Cells and header fields of one kind of column share one look.
[[nodiscard]] FieldLook cellLook(ColumnKind kind);
[[nodiscard]] FieldLook headerLook(ColumnKind kind);

extern const std::array<LabelLook, 19> labels;
extern const std::array<ButtonLook, 8> buttons;

// Where the picture of each expression stands, under the task line.
struct FormulaPlace {
    core::ExpressionId id;
    TwipRect place;
};
extern const std::array<FormulaPlace, core::expressionCount> formulaPictures;

[[nodiscard]] const TwipRect& formulaPicture(core::ExpressionId id);

// The labels and buttons that the operations change, by their part in the test; each stands
// for the LabelN or CommandN of that number in the tables above.
enum class Label {
    TaskOrGrade = 1, // the task line, and the grade in its place once it is shown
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

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window/main_window_layout.h"

#include "widgets/colours.h"

#include "captions.h"
#include "ids_in_order.h"

#include <cassert>

namespace ui::layout
{

using namespace colours;
namespace captions = core::captions;

namespace
{

// True when the numbers of a table's rows (the member `number` points to) are 1 to its size,
// each once, in any order.
template <class Table, class NumberMember>
constexpr bool eachNumberOnce(const Table& table, NumberMember number)
{
    // One flag more than there are rows, so that a number serves as its own index: the 8 buttons
    // get flags 0 to 8, and flag 0 is not used.
    std::array<bool, std::tuple_size_v<Table> + 1> seen{};
    for (const auto& row : table) {
        const int n = row.*number;
        // The range tests must come before the lookup. For 19 labels the flags end at 19, so a row
        // numbered 20 has to be turned away before it is used as an index; the last test catches a
        // number that an earlier row has already taken.
        if (n < 1 || n > static_cast<int>(table.size()) || seen[static_cast<std::size_t>(n)])
            return false;
        seen[static_cast<std::size_t>(n)] = true;
    }
    // No search for gaps is needed: as many different numbers as rows, all from 1 to the row
    // count, leave none out. Three rows numbered 3, 1, 2 pass; 1, 3, 3 fail at the third row.
    return true;
}

} // namespace

// clang-format off
constexpr std::array<LabelLook, 19> labels{{
    // name  left  top   width height  points bold  text        background  align          caption
    { 5, { 360,  120, 1335, 375}, {12,    true},  lightGreen, green,      Align::Right,  captions::question, false},
    { 6, {1800,  120,  615, 375}, {12,    true},  lightGreen, green,      Align::Left,   "", false},
    {14, {3840,    0, 1815, 255}, { 9.75, false}, lightGreen, green,      Align::Centre, captions::clockUnits, false},
    {11, {3600,  240,  855, 375}, {12,    true},  lightGreen, green,      Align::Right,  "", false},
    {12, {4560,  240,  375, 375}, {14.25, true},  lightGreen, green,      Align::Centre, captions::clockColon, false},
    {13, {5040,  240,  855, 375}, {12,    true},  lightGreen, green,      Align::Left,   "", false},
    {10, {6840,  120, 1335, 255}, {12,    true},  lightGreen, green,      Align::Right,  captions::errors, false},
    { 4, {8280,  120,  615, 255}, {12,    true},  lightGreen, green,      Align::Left,   "", false},
    { 1, { 840,  600, 7695, 375}, {14.25, false}, white,      green,      Align::Centre, captions::task, false},
    { 8, {2160, 1560, 5175, 255}, {12,    false}, desktopsOwn, desktopButtonFace, Align::Centre, captions::draft, false},
    {15, { 360, 1920, 1455, 375}, {12,    false}, desktopsOwn, desktopButtonFace, Align::Centre, captions::arguments, false},
    {17, {4320, 2040, 2175, 255}, {11.25, true},  lightGreen, green,      Align::Centre, "", false},
    {19, {6600, 2040, 2655, 255}, { 9.75, true},  darkRed,    desktopButtonFace, Align::Centre, "", false},
    { 3, {7560, 2400, 1335, 375}, {12,    true},  darkGreen,  lightGreen, Align::Centre, captions::result, true},
    { 7, { 360, 5760, 3855, 495}, {11.25, false}, white,      green,      Align::Centre, captions::correctionsNote, false},
    {16, {5280, 5760, 3735, 495}, {11.25, false}, white,      green,      Align::Centre, captions::tabNote, false},
    { 2, {3120, 6840, 3015, 375}, {12,    true},  white,      green,      Align::Centre, "", false},
    {18, {7320, 7200, 1815, 495}, { 9,    false}, white,      green,      Align::Left,   captions::subject, false},
    { 9, {7320, 7680, 1455, 495}, { 9,    false}, white,      green,      Align::Left,   captions::date, false},
}};

// A row's place here is not its number: Command8 is the second row, yet MainWindow::button looks
// for it in slot 7 of its own array, the number minus one. Code that walks this table must
// therefore go by the number field.
constexpr std::array<ButtonLook, 8> buttons{{
    // name caption                left  top   width height  points bold  bright green
    {1, captions::start,       {3240,  960, 3015, 495}, {12,   true}, true},
    {8, captions::checkDraft,  {1920, 1920, 2295, 375}, { 9.75, true}, false},
    {2, captions::check,       { 600, 6360, 3015, 495}, {12,   true}, true},
    {4, captions::next,        {5640, 6360, 3015, 495}, {12,   true}, true},
    {3, captions::exit,        {3720, 7200, 1935, 495}, {12,   true}, true},
    {5, captions::operations,  { 600, 6960, 2055, 255}, { 8.25, true}, false},
    {6, captions::example,     { 600, 7320, 2055, 255}, { 8.25, true}, false},
    {7, captions::precedence,  { 600, 7680, 2055, 255}, { 8.25, true}, false},
}};

// Unlike the labels and buttons, these rows are found by position, so a new expression's row goes
// where its id puts it. The places lie over that of the Start button (Command1), so a picture and
// that button would overlap if shown together. The formulas at the line ends are only comments;
// the compiler does not compare them with the bank.
constexpr std::array<FormulaPlace, core::expressionCount> formulaPictures{{
    // id  left  top   width height    formula
    { 1, {4080,  960, 1545, 435}}, // A∧¬B
    { 2, {3600,  960, 2400, 480}}, // (A∨¬B)∧C
    { 3, {3480,  960, 2445, 510}}, // (¬A∨B)∧C
    { 4, {3240,  960, 2910, 570}}, // ¬A∧(B∨¬C)
    { 5, {3960,  960, 1575, 495}}, // ¬A∨B
    { 6, {3600, 1080, 2445, 435}}, // (A∨¬C)∧B
    { 7, {3960,  960, 1575, 465}}, // ¬A∧B
    { 8, {3960,  960, 1635, 450}}, // A∨¬B
    { 9, {3600,  960, 2295, 435}}, // A∨¬B∨C
    {10, {3600,  960, 2205, 450}}, // A∧¬B∨C
    {11, {3720,  960, 2130, 480}}, // A∨B∧¬C
    {12, {3600,  960, 2400, 495}}, // (¬A∨C)∧B
    {13, {3720,  960, 2130, 435}}, // ¬A∧B∧C
    {14, {3480,  960, 2625, 495}}, // A∨¬B∨¬C
    {15, {3600,  960, 2460, 480}}, // A∧(B∨¬C)
    {16, {2880,  960, 3705, 465}}, // (¬A∨¬B)∧(A∨B)
    {17, {3600,  960, 2580, 495}}, // (A∨B)∧¬C
    {18, {3960,  960, 1770, 435}}, // A→¬B
    {19, {3840,  960, 1950, 480}}, // ¬A↔B
    {20, {3600,  960, 2490, 495}}, // A∧(¬A∨B)
    {21, {3960,  960, 1770, 480}}, // ¬A→B
    {22, {3840,  960, 1875, 480}}, // A↔¬B
    {23, {3720,  960, 2205, 480}}, // (A∨B)∧C
    {24, {3600,  960, 2415, 540}}, // A∧(A∨¬B)
    {25, {3360,  960, 2760, 525}}, // ¬A∧(A∨¬B)
    {26, {3480,  960, 2370, 540}}, // ¬A∧(A∨B)
    {27, {3480,  960, 2385, 510}}, // (A∨B)→C
    {28, {3480,  960, 2310, 525}}, // A→(B∨C)
    {29, {3360,  960, 2430, 540}}, // (A∨B)↔C
    {30, {3480,  960, 2370, 510}}, // A↔(B∨C)
}};

// clang-format on
static_assert(eachNumberOnce(labels, &LabelLook::number), "Label1 to Label19, each once");
// A gap in the numbers would leave a Button role with no row to describe it, and a duplicate would
// give two rows the same slot.
static_assert(eachNumberOnce(buttons, &ButtonLook::number), "Command1 to Command8, each once");
// Order matters here, not just completeness, because formulaPicture indexes by id. The array's
// size is fixed by expressionCount, so a forgotten row would still compile as a zeroed one at the
// end; this check is what stops it.
static_assert(core::idsInOrder(formulaPictures),
              "formulaPictures (ui/main_window/main_window_layout.cpp) has a place for each "
              "expression of the bank (core/question_bank.cpp), in ExpressionId order");

// The reference points into the constant table and stays valid for the whole run. Ids count from
// 1: id 6 reads row 5, the one place whose top is 1080 instead of 960.
const TwipRect& formulaPicture(core::ExpressionId id)
{
    // With NDEBUG defined this line disappears, so keeping the id in range is the caller's duty.
    assert(id >= 1 && id <= core::expressionCount);
    return formulaPictures[static_cast<std::size_t>(id - 1)].place;
}

// The example window does not call this: paintRows has its own fonts and colours, 16 pixels for
// draft digits and 19 for the others, which equal 12 and 14.25 points at 96 dots per inch. A
// change here needs the same change there.
FieldLook cellLook(ColumnKind kind)
{
    if (kind == ColumnKind::Draft)
        return {{12, false}, desktopsOwn, desktopsOwn};
    return {{14.25, true}, darkGreen, desktopsOwn}; // arguments and result
}

// The colour pairs for arguments and drafts are repeated in paintHeaders of the example window, so
// change both together.
FieldLook headerLook(ColumnKind kind)
{
    if (kind == ColumnKind::Draft)
        return {{12, true}, white, green};
    // That label is Label3 in the table above, with the same two colours but 12 points and a
    // border.
    return {{15.75, true}, darkGreen, lightGreen}; // A, B and C; the result's header is a label
}

} // namespace ui::layout

#pragma once

#include "question_bank.h"

#include <QRgb>

#include <array>
#include <string_view>

// What the main window holds and where: one table per kind of control, in twips.
namespace ui::layout
{

inline constexpr core::TwipRect client{0, 0, 9330, 8190};
inline constexpr int screenLeft = 2805; // of the client area, from the screen's top-left corner
inline constexpr int screenTop = 825;

enum class Align { Left, Centre, Right };

struct Font {
    double points;
    bool bold;
};

struct LabelLook {
    int number; // LabelN
    core::TwipRect place;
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
    core::TwipRect place;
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
extern const std::array<GridColumn, 9> grid;

// Columns of the grid by their place in it.
enum class GridIndex : std::size_t { A, B, C, D1, D2, D3, D4, D5, R };

// Where Check and Next go when the last question is shown.
inline constexpr int lastQuestionNextLeft = 14000, lastQuestionNextTop = 10000;
inline constexpr int lastQuestionCheckLeft = 3200, lastQuestionCheckTop = 6300;

// Where the task line goes to show the grade.
inline constexpr int gradeLeft = 1000, gradeTop = 3000;

} // namespace ui::layout

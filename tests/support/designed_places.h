// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the design puts every window and control, typed from the design's own tables, in twips
// (15 to the pixel), and kept apart from the program's layout tables so that a slip in either
// shows as a difference. Places of controls are from the top-left corner of their window's
// client area; places of windows are of the client area on the screen.

#include <QRect>
#include <QSize>
#include <QString>

#include <algorithm>
#include <array>

namespace designed
{

constexpr int twipsPerPixel = 15;

struct Place {
    const char* name;
    int left, top, width, height;

    QRect pixels() const
    {
        return {left / twipsPerPixel, top / twipsPerPixel, width / twipsPerPixel,
                height / twipsPerPixel};
    }
};

// clang-format off
inline constexpr Place mainWindow{"Form1", 2805, 825, 9330, 8190};

inline constexpr std::array<Place, 19> labels{{
    {"Label5",   360,  120, 1335, 375},
    {"Label6",  1800,  120,  615, 375},
    {"Label14", 3840,    0, 1815, 255},
    {"Label11", 3600,  240,  855, 375},
    {"Label12", 4560,  240,  375, 375},
    {"Label13", 5040,  240,  855, 375},
    {"Label10", 6840,  120, 1335, 255},
    {"Label4",  8280,  120,  615, 255},
    {"Label1",   840,  600, 7695, 375},
    {"Label8",  2160, 1560, 5175, 255},
    {"Label15",  360, 1920, 1455, 375},
    {"Label17", 4320, 2040, 2175, 255},
    {"Label19", 6600, 2040, 2655, 255},
    {"Label3",  7560, 2400, 1335, 375},
    {"Label7",   360, 5760, 3855, 495},
    {"Label16", 5280, 5760, 3735, 495},
    {"Label2",  3120, 6840, 3015, 375},
    {"Label18", 7320, 7200, 1815, 495},
    {"Label9",  7320, 7680, 1455, 495},
}};

inline constexpr std::array<Place, 8> buttons{{
    {"Command1", 3240,  960, 3015, 495},
    {"Command8", 1920, 1920, 2295, 375},
    {"Command2",  600, 6360, 3015, 495},
    {"Command4", 5640, 6360, 3015, 495},
    {"Command3", 3720, 7200, 1935, 495},
    {"Command5",  600, 6960, 2055, 255},
    {"Command6",  600, 7320, 2055, 255},
    {"Command7",  600, 7680, 2055, 255},
}};

// The grid: a column's cells are TextN to TextN+7 from row 1 down; its header field above row 1
// (0: the header is Label3).
struct Column {
    const char* name;
    int firstText, headerText, left, width;
};
inline constexpr std::array<Column, 9> grid{{
    {"A",   4,  1,  360,  495},
    {"B",  12,  2,  840,  495},
    {"C",  20,  3, 1320,  495},
    {"D1", 28, 76, 1800,  855},
    {"D2", 36, 77, 2640,  975},
    {"D3", 44, 78, 3600, 1095},
    {"D4", 52, 79, 4680, 1335},
    {"D5", 60, 80, 6000, 1575},
    {"R",  68,  0, 7560, 1335},
}};
inline constexpr int headerTop = 2400, cellHeight = 375;
inline constexpr std::array<int, 8> rowTops{2760, 3120, 3480, 3840, 4200, 4560, 4920, 5280};

// The expression pictures, ImageN for expression N of the bank, in ExpressionId order.
inline constexpr auto pictures = std::to_array<Place>({
    {"Image1",  4080,  960, 1545, 435},
    {"Image2",  3600,  960, 2400, 480},
    {"Image3",  3480,  960, 2445, 510},
    {"Image4",  3240,  960, 2910, 570},
    {"Image5",  3960,  960, 1575, 495},
    {"Image6",  3600, 1080, 2445, 435},
    {"Image7",  3960,  960, 1575, 465},
    {"Image8",  3960,  960, 1635, 450},
    {"Image9",  3600,  960, 2295, 435},
    {"Image10", 3600,  960, 2205, 450},
    {"Image11", 3720,  960, 2130, 480},
    {"Image12", 3600,  960, 2400, 495},
    {"Image13", 3720,  960, 2130, 435},
    {"Image14", 3480,  960, 2625, 495},
    {"Image15", 3600,  960, 2460, 480},
    {"Image16", 2880,  960, 3705, 465},
    {"Image17", 3600,  960, 2580, 495},
    {"Image18", 3960,  960, 1770, 435},
    {"Image19", 3840,  960, 1950, 480},
    {"Image20", 3600,  960, 2490, 495},
    {"Image21", 3960,  960, 1770, 480},
    {"Image22", 3840,  960, 1875, 480},
    {"Image23", 3720,  960, 2205, 480},
    {"Image24", 3600,  960, 2415, 540},
    {"Image25", 3360,  960, 2760, 525},
    {"Image26", 3480,  960, 2370, 540},
    {"Image27", 3480,  960, 2385, 510},
    {"Image28", 3480,  960, 2310, 525},
    {"Image29", 3360,  960, 2430, 540},
    {"Image30", 3480,  960, 2370, 510},
});

// The reference windows: the button that opens each, its client area on the screen, and the
// drawing it shows, in pixels.
struct ReferenceWindow {
    const char* button;
    Place place;
    QSize drawing;
};
inline const std::array<ReferenceWindow, 3> referenceWindows{{
    {"Command5", {"Form2", 1440, 6105, 11880, 4890}, {813, 322}},
    {"Command6", {"Form3", 3315, 4665,  8730, 3870}, {574, 252}},
    {"Command7", {"Form4", 1140, 7050,  7515, 1125}, {500,  78}},
}};
// clang-format on

// The client area of a reference window as the program opens it: Form2 is widened to its
// drawing (813 pixels where the design's window has 792), so that the drawing's last column
// shows whole; the others are as designed.
inline QRect openedPixels(const ReferenceWindow& w)
{
    QRect r = w.place.pixels();
    r.setWidth(std::max(r.width(), w.drawing.width()));
    return r;
}

} // namespace designed

#pragma once

#include <QRgb>

namespace ui::colours
{

inline constexpr QRgb green = qRgb(0, 128, 0);
inline constexpr QRgb brightGreen = qRgb(0, 192, 0);
inline constexpr QRgb lightGreen = qRgb(192, 255, 192);
inline constexpr QRgb darkGreen = qRgb(0, 64, 0);
inline constexpr QRgb white = qRgb(255, 255, 255);
inline constexpr QRgb darkRed = qRgb(192, 0, 0);

// Stands for the desktop's own colour of the control's kind (no opaque colour is 0).
inline constexpr QRgb standard = 0;

} // namespace ui::colours

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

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

// Colours that the desktop gives rather than the program. Neither is opaque, so neither can be
// mistaken for a colour of the program.
// The desktop's own colour of whatever role it is given for: the program leaves that role alone.
inline constexpr QRgb desktop = 0;
// The desktop's colour of a button's face, which the grey captions take for their ground.
inline constexpr QRgb buttonFace = 1;

} // namespace ui::colours

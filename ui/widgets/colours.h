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

// The colour of a control for one role: one of the program's own above, or one that the desktop
// gives.
struct Colour {
    enum class Source { Program, DesktopsOwn, DesktopButtonFace };

    constexpr Colour(QRgb rgb) : source(Source::Program), rgb(rgb) {} // one of the program's
    constexpr explicit Colour(Source source) : source(source) {}

    bool operator==(const Colour&) const = default;

    Source source;
    QRgb rgb = 0; // the program's own
};

// The desktop's own colour of whatever role it is given for: the program leaves that role alone.
inline constexpr Colour desktopsOwn{Colour::Source::DesktopsOwn};
// The desktop's colour of a button's face, which the grey captions take for their ground.
inline constexpr Colour desktopButtonFace{Colour::Source::DesktopButtonFace};

} // namespace ui::colours

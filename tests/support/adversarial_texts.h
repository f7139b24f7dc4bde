// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

// Texts a pupil can type or paste that are none of "0", "1" or nothing, and must neither crash
// the program nor count as right.
inline const std::vector<std::string>& adversarialTexts()
{
    static const std::vector<std::string> texts{
        " ",  // a lone blank
        "1 ", // a trailing blank
        " 0", // a leading blank
        "01", // two digits
        "10",
        "O",            // Latin capital O
        "l",            // Latin small L
        "\xEF\xBC\x91", // full-width one
        "\xD0\x9E",     // Cyrillic capital O
        "\xE2\x80\xAE"
        "1",                  // right-to-left override, then 1
        "\xD7\x90",           // Hebrew alef
        std::string("\0", 1), // a NUL character
        "\x01\x1b[2J",        // control characters
        "\t",
        "1\n",
        "\xF0\x9F\x98\x80", // an emoji, outside the basic plane
        "%s%n",             // format directives
    };
    return texts;
}

// The largest text the random runs type: a megabyte of ones.
inline const std::string& megabyteText()
{
    static const std::string text(1 << 20, '1');
    return text;
}

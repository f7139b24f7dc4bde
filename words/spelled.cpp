// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/spelled.h"

namespace words
{

std::string spelled(std::string_view text, std::string_view whenEmpty)
{
    if (text.empty())
        return std::string(whenEmpty);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Continuation bytes have the top bits 10, so no blank may split them from their lead
        // byte: "¬B" is three bytes but becomes "¬ B".
        const bool continuesSign = (byte & 0xC0) == 0x80; // inside one UTF-8 sequence
        if (i > 0 && !continuesSign)
            out += ' ';
        // The blank is named between the separators: "1 0" becomes "1 пробел 0".
        if (text[i] == ' ')
            out += "пробел";
        else
            out += text[i];
    }
    return out;
}

} // namespace words

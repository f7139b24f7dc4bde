// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// A formula for the ear and for the finger. A Russian voice reads the formulas' signs by their
// Unicode names ("стрелка вправо") and the Latin letters by their English names, so it is given
// Russian words instead, read as a teacher reads a formula aloud. A braille table has no cells
// for the signs ∧ ∨ → ↔ (brltty shows each as the same unknown-sign cell), so the display shows
// the operations as a Russian pupil reads them, "не", "и", "или", and the arrows in ASCII, "->"
// and "<->"; the letters and brackets stay as they are shown.
namespace words
{

// The Russian name of a formula's letter: "а", "бэ" or "цэ".
[[nodiscard]] std::string_view letterName(char letter);

// A formula in words, where an operation with brackets in it is said with its structure first:
// "и не а, и бэ или не цэ" for ¬A∧(B∨¬C), and "не а и бэ или не цэ" for ¬A∧B∨¬C.
// Throws std::invalid_argument for a text that is not a formula.
[[nodiscard]] std::string spokenFormula(std::string_view formula);

// A formula with its signs as words: "не A и (B или не C)".
[[nodiscard]] std::string brailledFormula(std::string_view formula);

} // namespace words

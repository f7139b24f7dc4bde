// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The texts that the windows show, as a screen reader should get them.
namespace words
{

// A text shown on screen as a voice should get it: brackets, colons, dashes and exclamation
// marks become commas and periods, words in capitals (which a voice spells letter by letter)
// and the signs of the operations become words in lower case.
[[nodiscard]] std::string speakable(std::string_view shown);

// A caption of the window as a word within a sentence, its first letter in lower case:
// "Следующий вопрос" becomes "следующий вопрос".
[[nodiscard]] std::string inSentence(std::string_view caption);

} // namespace words

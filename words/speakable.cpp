// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/speakable.h"

#include <algorithm>
#include <array>
#include <utility>

namespace words
{

namespace
{

// Signs that a voice reads by their names or as punctuation, and the words said instead; the
// blanks around them are tidied away with the rest.
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> signWords{{
    {"⇒", " из, следует "},
    {"⇔", " равносильно "},
    {"~", " тильда "},
    {"&", " амперсанд "},
    {"–", " , "},
    {"—", " , "},
    {":", " , "},
    {";", " , "},
    {"(", " , "},
    {")", " , "},
    {"!", " . "},
}};

void replaceAll(std::string& text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// A word written in Cyrillic capitals alone ("НЕ", "ИЛИ") in lower case; any other as it is.
// Each of А to Я is two bytes in UTF-8: D0 90 to D0 AF, in lower case D0 B0 to D1 8F.
std::string lowerIfCapitals(std::string_view word)
{
    if (word.size() % 2 != 0)
        return std::string(word);
    std::string lower;
    for (std::size_t i = 0; i < word.size(); i += 2) {
        const auto lead = static_cast<unsigned char>(word[i]);
        const auto second = static_cast<unsigned char>(word[i + 1]);
        if (lead != 0xD0 || second < 0x90 || second > 0xAF)
            return std::string(word);
        lower += second < 0xA0 ? std::string{'\xD0', static_cast<char>(second + 0x20)}
                               : std::string{'\xD1', static_cast<char>(second - 0x20)};
    }
    return lower;
}

// Words joined by single blanks, each mark of punctuation after the word before it; a period
// outweighs a comma, marks before the first word and a comma after the last are dropped.
std::string tidied(std::string_view text)
{
    std::string out;
    char mark = 0;
    const auto isMark = [](char c) { return c == ',' || c == '.'; };
    const auto note = [&](char c) {
        if (!out.empty() && (mark == 0 || c == '.'))
            mark = c;
    };
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        std::string_view token = text.substr(at, end - at);
        at = end + 1;
        while (!token.empty() && isMark(token.front())) {
            note(token.front());
            token.remove_prefix(1);
        }
        std::size_t wordEnd = token.size();
        while (wordEnd > 0 && isMark(token[wordEnd - 1]))
            --wordEnd;
        if (wordEnd > 0) {
            if (!out.empty())
                out += mark == 0 ? std::string(" ") : std::string{mark, ' '};
            out += lowerIfCapitals(token.substr(0, wordEnd));
            mark = 0;
        }
        for (char c : token.substr(wordEnd))
            note(c);
    }
    if (mark == '.')
        out += mark;
    return out;
}

} // namespace

std::string inSentence(std::string_view caption)
{
    std::string text(caption);
    if (text.size() < 2 || static_cast<unsigned char>(text[0]) != 0xD0)
        return text;
    const auto second = static_cast<unsigned char>(text[1]);
    if (second >= 0x90 && second <= 0x9F) // А to П: D0 B0 to D0 BF
        text[1] = static_cast<char>(second + 0x20);
    else if (second >= 0xA0 && second <= 0xAF) // Р to Я: D1 80 to D1 8F
        text.replace(0, 2, std::string{'\xD1', static_cast<char>(second - 0x20)});
    else if (second == 0x81) // Ё: D1 91
        text.replace(0, 2, "\xD1\x91");
    return text;
}

std::string speakable(std::string_view shown)
{
    std::string text(shown);
    for (const auto& [sign, words] : signWords)
        replaceAll(text, sign, words);
    return tidied(text);
}

} // namespace words

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/formula_words.h"

#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

namespace words
{

namespace
{

// A pause between words; it is written as a comma.
constexpr std::string_view pause = ",";

// Reads a formula by the ranks of its operations, from the lowest, and writes the words down
// as it goes. An implication is read "из X следует Y", so its "из" goes before the left side.
class Speller
{
  public:
    explicit Speller(std::string_view formula) : rest(formula) {}

    std::vector<std::string_view> words()
    {
        equivalence();
        if (!rest.empty())
            throw std::invalid_argument("not a formula");
        return said;
    }

  private:
    void equivalence()
    {
        implication();
        while (take("↔")) {
            said.push_back("равносильно");
            implication();
        }
    }

    void implication()
    {
        const std::size_t start = said.size();
        disjunction();
        while (take("→")) {
            said.insert(said.begin() + static_cast<std::ptrdiff_t>(start), "из");
            said.push_back("следует");
            disjunction();
        }
    }

    void disjunction()
    {
        conjunction();
        while (take("∨")) {
            said.push_back("или");
            conjunction();
        }
    }

    void conjunction()
    {
        negation();
        while (take("∧")) {
            said.push_back("и");
            negation();
        }
    }

    void negation()
    {
        if (!take("¬")) {
            operand();
            return;
        }
        said.push_back("не");
        negation();
    }

    // A letter, or a formula in brackets, which is set apart by pauses.
    void operand()
    {
        if (take("(")) {
            said.insert(said.end(), {pause, "в скобках", pause});
            equivalence();
            if (!take(")"))
                throw std::invalid_argument("unclosed bracket");
            said.push_back(pause);
            return;
        }
        if (rest.empty())
            throw std::invalid_argument("missing operand");
        said.push_back(letterName(rest.front()));
        rest.remove_prefix(1);
    }

    bool take(std::string_view sign)
    {
        if (!rest.starts_with(sign))
            return false;
        rest.remove_prefix(sign.size());
        return true;
    }

    std::string_view rest;
    std::vector<std::string_view> said;
};

// Words joined by blanks; a pause becomes a comma after the word before it, and pauses at
// either end or side by side are one pause or none.
std::string joined(const std::vector<std::string_view>& said)
{
    std::string text;
    bool pending = false;
    for (std::string_view word : said) {
        if (word == pause) {
            pending = !text.empty();
            continue;
        }
        if (pending)
            text += pause;
        if (!text.empty())
            text += ' ';
        text += word;
        pending = false;
    }
    return text;
}

// The signs of the formulas and what the display shows instead; blanks set the words apart.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> signWords{{
    {"¬", "не "},
    {"∧", " и "},
    {"∨", " или "},
    {"→", " -> "},
    {"↔", " <-> "},
}};

} // namespace

std::string_view letterName(char letter)
{
    switch (letter) {
    case 'A':
        return "а";
    case 'B':
        return "бэ";
    case 'C':
        return "цэ";
    }
    throw std::invalid_argument("not a letter of the formulas");
}

std::string spokenFormula(std::string_view formula)
{
    return joined(Speller(formula).words());
}

std::string brailledFormula(std::string_view formula)
{
    std::string shown;
    while (!formula.empty()) {
        bool replaced = false;
        for (const auto& [sign, words] : signWords) {
            if (formula.starts_with(sign)) {
                shown += words;
                formula.remove_prefix(sign.size());
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            shown += formula.front();
            formula.remove_prefix(1);
        }
    }
    return shown;
}

} // namespace words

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

// A formula as a tree, read by the ranks of its operations, from the lowest.
struct Node {
    std::string_view sign; // empty for a letter
    char letter = 0;
    std::vector<Node> operands;
    bool bracketed = false;     // written in brackets
    bool holdsBrackets = false; // an operand in brackets, or one that holds one
};

bool hasBrackets(const Node& node)
{
    return node.bracketed || node.holdsBrackets;
}

class Reader
{
  public:
    explicit Reader(std::string_view formula) : rest(formula) {}

    Node whole()
    {
        Node read = binary(0);
        if (!rest.empty())
            throw std::invalid_argument("not a formula");
        return read;
    }

  private:
    // The binary signs from the lowest rank; equal ranks group from the left.
    static constexpr std::array<std::string_view, 4> ranks{"↔", "→", "∨", "∧"};

    Node binary(std::size_t rank)
    {
        if (rank == ranks.size())
            return negation();
        Node left = binary(rank + 1);
        while (take(ranks[rank])) {
            Node right = binary(rank + 1);
            const bool holds = hasBrackets(left) || hasBrackets(right);
            left = Node{ranks[rank], 0, {std::move(left), std::move(right)}, false, holds};
        }
        return left;
    }

    Node negation()
    {
        if (!take("¬"))
            return operand();
        Node negated = negation();
        const bool holds = hasBrackets(negated);
        return Node{"¬", 0, {std::move(negated)}, false, holds};
    }

    Node operand()
    {
        if (take("(")) {
            Node inner = binary(0);
            if (!take(")"))
                throw std::invalid_argument("unclosed bracket");
            inner.bracketed = true;
            return inner;
        }
        if (rest.empty())
            throw std::invalid_argument("missing operand");
        const char letter = rest.front();
        static_cast<void>(letterName(letter)); // throws for a sign that is no letter
        rest.remove_prefix(1);
        return Node{{}, letter, {}, false, false};
    }

    bool take(std::string_view sign)
    {
        if (!rest.starts_with(sign))
            return false;
        rest.remove_prefix(sign.size());
        return true;
    }

    std::string_view rest;
};

// Says a formula as a teacher reads it: an operation with no brackets in it by its signs in
// their order ("не а и бэ", "из а следует не бэ"), where the ranks of the operations tell the
// grouping as they do on the screen. An operation with brackets in it is said with its
// structure first, as Russian says it: "и X, и Y", "или X, или Y", "из X, следует Y",
// "равносильны X, и Y"; the word before the first part tells what joins the parts, the second
// word where the second part begins, and that part runs to the end of the operation. The
// brackets themselves are then never said, which keeps every formula with its question's
// number within the 40 cells of a braille display.
class Speller
{
  public:
    std::vector<std::string_view> said;

    void say(const Node& node)
    {
        if (node.sign.empty()) {
            said.push_back(letterName(node.letter));
            return;
        }
        if (node.sign == "¬") {
            said.push_back("не");
            // A group in brackets right after "не" is said with its structure first, else
            // "не а или бэ" would negate the letter alone.
            const Node& negated = node.operands.front();
            sayPart(negated, negated.bracketed && negated.operands.size() == 2);
            return;
        }
        const Node &left = node.operands[0], &right = node.operands[1];
        if (!node.holdsBrackets) {
            const bool implication = node.sign == "→";
            if (implication)
                said.push_back("из");
            say(left);
            said.push_back(wordOf(node.sign));
            say(right);
            return;
        }
        const auto [first, second] = framingWords(node.sign);
        said.push_back(first);
        sayPart(left, false);
        said.push_back(pause);
        said.push_back(second);
        sayPart(right, false);
    }

  private:
    // A part of a framed operation; one framed in turn is set apart by pauses, so that the ear
    // hears where it ends.
    void sayPart(const Node& part, bool framed)
    {
        Node told = part;
        if (framed)
            told.holdsBrackets = true;
        const bool setApart = told.holdsBrackets && told.operands.size() == 2;
        if (setApart)
            said.push_back(pause);
        say(told);
        if (setApart)
            said.push_back(pause);
    }

    static std::string_view wordOf(std::string_view sign)
    {
        if (sign == "∧")
            return "и";
        if (sign == "∨")
            return "или";
        if (sign == "→")
            return "следует";
        return "равносильно";
    }

    static std::pair<std::string_view, std::string_view> framingWords(std::string_view sign)
    {
        if (sign == "∧")
            return {"и", "и"};
        if (sign == "∨")
            return {"или", "или"};
        if (sign == "→")
            return {"из", "следует"};
        return {"равносильны", "и"};
    }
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
    Speller speller;
    speller.say(Reader(formula).whole());
    return joined(speller.said);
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

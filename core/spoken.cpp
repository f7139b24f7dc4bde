// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "spoken.h"

#include "quiz_flow.h"
#include "speakable.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

namespace core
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
std::string joined(const std::vector<std::string_view>& words)
{
    std::string text;
    bool pending = false;
    for (std::string_view word : words) {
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

// Each sign of a cell's text on its own, so that "0010" is heard as four digits, not a number.
std::string spelled(std::string_view text, std::string_view whenEmpty)
{
    if (text.empty())
        return std::string(whenEmpty);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool continuesSign = (byte & 0xC0) == 0x80; // inside one UTF-8 sequence
        if (i > 0 && !continuesSign)
            out += ' ';
        if (text[i] == ' ')
            out += "пробел";
        else
            out += text[i];
    }
    return out;
}

// The Russian word for a count of minutes or seconds: 1 минута, 3 минуты, 5 минут, 11 минут.
std::string counted(int count, const std::array<std::string_view, 3>& forms)
{
    const int lastTwo = count % 100, last = count % 10;
    const bool teen = lastTwo >= 11 && lastTwo <= 14;
    const std::string_view form = !teen && last == 1                ? forms[0]
                                  : !teen && last >= 2 && last <= 4 ? forms[1]
                                                                    : forms[2];
    return std::to_string(count) + ' ' + std::string(form);
}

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

std::string spokenQuestion(int questionNo, ExpressionId id)
{
    const Expression& asked = expression(id);
    const std::string arguments =
        asked.argumentCount == 3
            ? "Три аргумента, а, бэ, цэ."
            : "Два аргумента, а и бэ, столбец цэ и строки с пятой по восьмую остаются пустыми.";
    return "Вопрос " + std::to_string(questionNo) + ". Формула, " + spokenFormula(asked.formula) +
           ". " + arguments;
}

std::string spokenQuestionAgain(const QuizState& state)
{
    if (!state.underWay())
        return std::string(howToStart);
    if (state.exitPresses > 0)
        return speakable(gradeCaption(state.questionNo, state.errorCount));
    return spokenQuestion(state.questionNo, state.currentExpression());
}

std::string spokenCheck(const CheckOutcome& graded)
{
    std::string answer;
    for (const std::string& text : graded.answer)
        answer += text;
    return std::string(graded.verdict) + ". Был дан ответ, " + spelled(answer, "ничего") +
           ". Ошибок " + std::to_string(graded.errorCount) + ".";
}

std::string spokenCheckAgain(const CheckOutcome& graded)
{
    return "Ответ уже проверен. " + spokenCheck(graded);
}

std::string spokenDraftVerdict(std::string_view verdict)
{
    return "Черновик. " + std::string(verdict) + ".";
}

std::string spokenRow(int row, std::string_view a, std::string_view b, std::string_view c)
{
    std::string said = "строка " + std::to_string(row);
    for (const auto& [letter, text] : {std::pair{'A', a}, {'B', b}, {'C', c}})
        said += ", " + std::string(letterName(letter)) + ' ' + spelled(text, "пусто");
    return said;
}

std::string spokenTime(std::int32_t elapsedSeconds)
{
    const int minutes = elapsedSeconds / 60, seconds = elapsedSeconds % 60;
    return "Время, " + counted(minutes, {"минута", "минуты", "минут"}) + ' ' +
           counted(seconds, {"секунда", "секунды", "секунд"}) + '.';
}

} // namespace core

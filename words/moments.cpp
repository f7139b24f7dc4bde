// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/moments.h"

#include "captions.h"
#include "quiz_flow.h"
#include "stage.h"
#include "words/formula_words.h"
#include "words/key_names.h"
#include "words/speakable.h"
#include "words/spelled.h"

#include <array>
#include <string>

namespace words
{

namespace
{

// The Russian word for a count of minutes or seconds: 1 минута, 3 минуты, 5 минут, 11 минут.
std::string counted(int count, const std::array<std::string_view, 3>& forms)
{
    // The last digit picks the form unless the last two make a number from 11 to 14: 21 takes
    // forms[0] and 3 takes forms[1], while 0, 5, 12 and 112 take forms[2].
    const int lastTwo = count % 100, last = count % 10;
    const bool teen = lastTwo >= 11 && lastTwo <= 14;
    const std::string_view form = !teen && last == 1                ? forms[0]
                                  : !teen && last >= 2 && last <= 4 ? forms[1]
                                                                    : forms[2];
    return std::to_string(count) + ' ' + std::string(form);
}

std::string answerOf(const core::CheckOutcome& graded)
{
    std::string answer;
    // An empty cell adds nothing and leaves no gap: "1", "" and "0" give "10". The result is empty
    // only when every cell is.
    for (const std::string& text : graded.answer)
        answer += text;
    return answer;
}

} // namespace

// Whatever a message tells, what happened comes first, within the 40 cells of a braille display
// (where Orca 46 and later show the spoken words too): how to start, the question's number and
// formula, the verdict and the error count. The rest is detail that a pupil pans to.

Message opening()
{
    const std::string howToStart = "Тест не начат. ";
    const Message keys = keyList();
    return {howToStart + "Shift Tab 4 раза, пробел. Так вы нажмёте кнопку " +
                std::string(core::captions::start) + ". " + keys.speech,
            howToStart + "Shift+Tab 4 раза, пробел. " + keys.braille};
}

Message afterLastQuestion()
{
    using enum core::KeyCommand;
    const std::string exitKey = 'F' + std::to_string(core::functionKeyOf(Exit));
    return {"Вопросов больше нет. Оценку покажет " + keyNamed(Exit).speech + '.',
            "Вопросов больше нет. Оценка: " + exitKey + ", " + std::string(core::captions::exit) +
                '.'};
}

Message question(int questionNo, core::ExpressionId id)
{
    const std::string_view formula = core::expression(id).formula;
    const std::string number = std::to_string(questionNo);
    return {"Вопрос " + number + ". " + spokenFormula(formula) + '.',
            "Вопрос " + number + ": " + brailledFormula(formula)};
}

namespace
{

// What is the same for every question of a kind, the arguments and the cells left empty,
// after the question.
Message withArguments(const core::QuizState& state)
{
    const core::ExpressionId id = state.currentExpression();
    const Message asked = question(state.questionNo, id);
    const std::string arguments =
        core::expression(id).argumentCount == 3
            ? "Три аргумента, а, бэ, цэ."
            : "Два аргумента, а и бэ, столбец цэ и строки с пятой по восьмую остаются пустыми.";
    return {asked.speech + ' ' + arguments, asked.braille};
}

} // namespace

Message questionAsked(const core::QuizState& state)
{
    const int arguments = core::expression(state.currentExpression()).argumentCount;
    for (int k = 1; k < state.questionNo; ++k)
        if (core::expression(state.questionOrder[std::size_t(k - 1)]).argumentCount == arguments)
            return question(state.questionNo, state.currentExpression());
    return withArguments(state);
}

Message questionAgain(const core::QuizState& state)
{
    switch (core::stageOf(state)) {
    case core::Stage::NotStarted:
        return opening();
    case core::Stage::Asking:
    case core::Stage::LastChecked:
        break;
    case core::Stage::GradeShown:
        return grade(core::gradeCaption(state.questionNo, state.errorCount));
    }
    return withArguments(state);
}

std::optional<Message> toldByKey(core::KeyCommand command, const core::QuizState& state)
{
    using enum core::KeyCommand;
    // The question and the time are told at every stage, so these two keys are matched before the
    // stage is looked at.
    if (command == SayQuestion)
        return questionAgain(state);
    if (command == SayTime)
        return time(state.elapsedSeconds);
    if (command == Next && core::stageOf(state) == core::Stage::LastChecked)
        return afterLastQuestion();
    // An empty result tells the caller that the key is to act, as Next does at any stage but
    // LastChecked.
    return std::nullopt;
}

Message checked(const core::CheckOutcome& graded)
{
    const std::string answer = answerOf(graded);
    const std::string verdict(graded.verdict), errors = std::to_string(graded.errorCount);
    const std::string echo =
        answer.empty() ? "Ответ, пусто." : "Ответ " + spelled(answer, {}) + '.';
    return {verdict + ". Ошибок " + errors + ". " + echo,
            verdict + ". Ошибок " + errors + ". Ответ " + (answer.empty() ? "пуст" : answer)};
}

Message checkedAgain(const core::CheckOutcome& graded)
{
    // Built on checked(), so the repeated verdict cannot differ in wording from the first.
    const Message standing = checked(graded);
    return {"Уже проверено. " + standing.speech, "Уже проверено. " + standing.braille};
}

Message draftVerdict(std::string_view verdict)
{
    return {"Черновик. " + std::string(verdict) + ".", "Черновик: " + std::string(verdict)};
}

Message time(std::int32_t elapsedSeconds)
{
    // Minutes are not carried into hours: 65 seconds show as "1:05" and 3600 as "60:00". The
    // padding zero is for the display alone; the voice gets "5 секунд".
    const int minutes = elapsedSeconds / 60, seconds = elapsedSeconds % 60;
    return {"Время, " + counted(minutes, {"минута", "минуты", "минут"}) + ' ' +
                counted(seconds, {"секунда", "секунды", "секунд"}) + '.',
            "Время " + std::to_string(minutes) + (seconds < 10 ? ":0" : ":") +
                std::to_string(seconds)};
}

Message focusedCell(std::string_view name, std::string_view text)
{
    // Never the name alone on the display: a line that the spoken words hold whole, Orca 43
    // leaves out, and shows an empty display for 5 s.
    return {std::string(name) + ", " + spelled(text, "пусто") + '.',
            std::string(name) + ' ' + (text.empty() ? "пусто" : std::string(text))};
}

Message grade(std::string_view caption)
{
    // speakable turns the colon into a comma, so "Ваша оценка: 5" is spoken as "Ваша оценка, 5";
    // the display keeps the caption unchanged.
    return {speakable(caption), std::string(caption)};
}

} // namespace words

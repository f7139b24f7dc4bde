// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/key_names.h"

#include "captions.h"
#include "words/speakable.h"

namespace words
{

// Words the command keys for speech and for braille. keyMeaning gives the words for a command,
// keyNamed puts the key's label before them, and keyList walks core::commandKeys once, building
// the spoken and the braille list side by side in table order.
std::string keyMeaning(core::KeyCommand command)
{
    using enum core::KeyCommand;
    switch (command) {
    case SayQuestion:
        return "вопрос";
    case SayTime:
        return "время";
    case ToArguments:
        return inSentence(core::captions::arguments);
    case ToDraft:
        return "черновик";
    case ToResult:
        return inSentence(core::captions::result);
    case Check:
        return inSentence(core::captions::check);
    case Next:
        return inSentence(core::captions::next);
    case Exit:
        return inSentence(core::captions::exit);
    case OpenOperations:
        return "основные операции";
    case OpenExample:
        return inSentence(core::captions::example);
    case OpenPrecedence:
        return inSentence(core::captions::precedence);
    }
    // Reached by a value that no case lists; keyNamed would then give a label with no meaning
    // after it.
    return {};
}

Message keyNamed(core::KeyCommand command)
{
    // The number must become a string first: 'F' plus an int would be integer addition.
    const std::string label = 'F' + std::to_string(core::functionKeyOf(command));
    return {label + ", " + keyMeaning(command), label + ' ' + keyMeaning(command)};
}

// Spoken, each key with what it does, the arrows among the keys of the test; on the display,
// where every cell counts, the reference keys share one word.
Message keyList()
{
    std::string testKeys, referenceKeys, referenceLabels;
    std::string brailledTestKeys;
    for (const core::CommandKey& key : core::commandKeys) {
        const Message named = keyNamed(key.command);
        if (core::opensReference(key.command)) {
            referenceKeys += named.speech + ", ";
            referenceLabels += 'F' + std::to_string(key.functionKey) + ' ';
        } else {
            // The trailing comma stays, since the arrows follow in speech and the reference labels
            // in braille.
            testKeys += named.speech + ", ";
            brailledTestKeys += named.braille + ", ";
        }
    }
    // Drops the last ", " so that the full stop follows the word. This needs at least one
    // reference key in the table: on an empty string the position would wrap around and erase
    // would throw.
    referenceKeys.erase(referenceKeys.size() - 2);
    return {"Клавиши. " + testKeys + "стрелки вверх и вниз, по столбцу. Справка. " + referenceKeys +
                '.',
            brailledTestKeys + referenceLabels + "справка."};
}

} // namespace words

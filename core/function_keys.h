// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <stdexcept>

namespace core
{

// What a pupil who cannot see does with one key, where a seeing pupil glances at the window or
// clicks: hear the question or the clock, jump to the start of a part of the table, press Check,
// Next, Exit or a reference button. Function keys, since neither the desktop nor the screen
// reader takes them without a modifier, and they are the same on a Russian and a Latin keyboard.
enum class KeyCommand {
    SayQuestion,
    SayTime,
    ToArguments,
    ToDraft,
    ToResult,
    Check,
    Next,
    Exit,
    OpenOperations,
    OpenExample,
    OpenPrecedence,
};

// The keys that open a reference window do so at once from every window; the others act on the
// test, in the main window.
[[nodiscard]] constexpr bool opensReference(KeyCommand command)
{
    return command == KeyCommand::OpenOperations || command == KeyCommand::OpenExample ||
           command == KeyCommand::OpenPrecedence;
}

struct CommandKey {
    KeyCommand command;
    int functionKey; // F1 is 1
};

// F4 is left out: Alt+F4 closes the window, and a slip of the finger would end the test. The
// keys that go beyond the test's own steps take what is left: F1, the key of help, opens the
// first reference window and F11 and F12 the others; F10 is Exit, as in the file managers that
// schools know. No desktop takes these four without a modifier (GTK's F10 opens the menu bar
// of a GTK program alone), nor does Orca.
inline constexpr std::array<CommandKey, 11> commandKeys{{
    {KeyCommand::SayQuestion, 2},
    {KeyCommand::SayTime, 3},
    {KeyCommand::ToArguments, 5},
    {KeyCommand::ToDraft, 6},
    {KeyCommand::ToResult, 7},
    {KeyCommand::Check, 8},
    {KeyCommand::Next, 9},
    {KeyCommand::Exit, 10},
    {KeyCommand::OpenOperations, 1},
    {KeyCommand::OpenExample, 11},
    {KeyCommand::OpenPrecedence, 12},
}};

// The function key of a command: F8 for Check is 8.
[[nodiscard]] constexpr int functionKeyOf(KeyCommand command)
{
    for (const CommandKey& key : commandKeys)
        if (key.command == command)
            return key.functionKey;
    throw std::invalid_argument("a command without a key");
}

} // namespace core

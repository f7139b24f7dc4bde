// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

namespace core
{

// What a pupil who cannot see does with one key, where a seeing pupil glances at the window or
// clicks: hear the question or the clock, jump to the start of a part of the table, press Check
// or Next. Function keys, since neither the desktop nor the screen reader takes them without a
// modifier, and they are the same on a Russian and a Latin keyboard.
enum class KeyCommand { SayQuestion, SayTime, ToArguments, ToDraft, ToResult, Check, Next };

struct CommandKey {
    KeyCommand command;
    int functionKey; // F1 is 1
};

// F4 is left out: Alt+F4 closes the window, and a slip of the finger would end the test.
inline constexpr std::array<CommandKey, 7> commandKeys{{
    {KeyCommand::SayQuestion, 2},
    {KeyCommand::SayTime, 3},
    {KeyCommand::ToArguments, 5},
    {KeyCommand::ToDraft, 6},
    {KeyCommand::ToResult, 7},
    {KeyCommand::Check, 8},
    {KeyCommand::Next, 9},
}};

} // namespace core

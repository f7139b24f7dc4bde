// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "function_keys.h"
#include "words/message.h"

#include <string>

// What each key of core/function_keys.h does, as a pupil is told it: in the opening's list of
// keys and wherever a message names a key, so that the words and the keys cannot part.
namespace words
{

// What the key does, in a word or two: "проверить"; spoken and on the display alike.
[[nodiscard]] std::string keyMeaning(core::KeyCommand command);

// The key by the name on the keyboard and what it does: "F8, проверить" spoken, "F8 проверить"
// on the display.
[[nodiscard]] Message keyNamed(core::KeyCommand command);

// The keys of the test and the reference keys, in the order of the key table, for the opening.
[[nodiscard]] Message keyList();

} // namespace words

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace words
{

// Each sign of a cell's text on its own, so that "0010" is heard as four digits, not a number,
// and a blank as "пробел"; an empty text as whenEmpty.
[[nodiscard]] std::string spelled(std::string_view text, std::string_view whenEmpty);

} // namespace words

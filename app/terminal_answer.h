// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

// What the program prints on a terminal instead of opening its window, so that it answers
// where there is no display (over ssh, before the desktop starts): the usage for --help or
// -h, its name and version for --version. Nothing for other arguments, which are Qt's own
// options (such as -platform) or are ignored.
[[nodiscard]] std::optional<std::string> terminalAnswer(int argc, const char* const* argv);

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "terminal_answer.h"

#include <string_view>

// Scans the arguments from left to right and returns the fixed text for the first one it knows, so
// the earlier wins when both --version and --help are given; the caller prints it and ends.
std::optional<std::string> terminalAnswer(int argc, const char* const* argv)
{
    // Starts at 1 because argv[0] is the program's own name.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h")
            return "Usage: " PROGRAM_NAME " [--help | --version]\n"
                   "A test on the truth tables of logical expressions, with a Russian interface.\n"
                   "It opens its window on an X11 or Wayland display.\n"
                   "\n"
                   "  -h, --help     show this help and exit\n"
                   "      --version  show the version and exit\n";
        if (argument == "--version")
            return PROGRAM_NAME " " PROGRAM_VERSION "\n";
    }
    return std::nullopt;
}

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/program_start.h"

#include "desktop/display_needed.h"
#include "desktop/font_narrowing.h"
#include "desktop/fonts.h"
#include "desktop/utf8_characters.h"
#include "desktop/window_system.h"

#include <QApplication>

#include <optional>

namespace ui
{

int runProgram(int& argc, char** argv, const std::function<int()>& run)
{
    // First, as it may write the environment, which the narrowing's thread reads.
    chooseWindowSystem();
    // Reads the desktop's font configuration while Qt connects to the display.
    FontNarrowing fonts;
    std::optional<DisplayNeeded> displayNeeded(std::in_place, argv[0]);
    QApplication application(argc, argv);
    displayNeeded.reset();
    fonts.install();
    // Once the thread that read the fonts has ended: the locale is the whole process's.
    useUtf8Characters();
    // Besides dialogs, this reaches every text field: each lays out its empty text in the
    // default font the moment it is made, before it gets its own, and would otherwise load
    // the desktop's face for nothing.
    useArialByDefault();
    return run();
}

} // namespace ui

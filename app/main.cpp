// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/program_start.h"
#include "main_window/main_window.h"
#include "terminal_answer.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Before Qt, which would want a display first.
    if (const auto answer = terminalAnswer(argc, argv)) {
        std::fputs(answer->c_str(), stdout);
        return 0;
    }
    return ui::runProgram(argc, argv, [] {
        // The window class on X11 follows the application name, which would otherwise follow
        // the name the program was started by; the menu entry expects this one.
        QApplication::setApplicationName(QStringLiteral(PROGRAM_NAME));
        QApplication::setDesktopFileName(QStringLiteral(DESKTOP_ID));
        ui::MainWindow window;
        window.show();
        return QApplication::exec();
    });
}

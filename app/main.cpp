// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/fonts.h"
#include "desktop/window_system.h"
#include "main_window/main_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    ui::ProgramFonts fonts;
    ui::chooseWindowSystem();
    QApplication app(argc, argv);
    // The window class on X11 follows the application name, which would otherwise follow the
    // name the program was started by; the menu entry expects this one.
    QApplication::setApplicationName(QStringLiteral(PROGRAM_NAME));
    QApplication::setDesktopFileName(QStringLiteral(DESKTOP_ID));
    fonts.install();
    ui::MainWindow window;
    window.show();
    return QApplication::exec();
}

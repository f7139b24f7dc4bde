// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QObject>

#include <string>
#include <thread>

namespace ui
{

// Every text of the program is Arial; fontconfig gives its metric twin Liberation Sans where
// Arial itself is not installed.
QFont arial();
// Arial at a size in pixels, for the drawings that are laid out in pixels.
QFont arialPixels(int pixels, bool bold = false);
// Makes Arial, at the desktop's size, the default font of everything the program shows.
void useArialByDefault();

// The program's fonts from the first moment. Made before the QApplication, it reads the
// desktop's font configuration on a helper thread while Qt connects to the display, keeping
// only the program's own faces, so that the first frame costs the same however many fonts the
// desktop has. Once that frame is on the screen, all the desktop's fonts are read, for text in
// other scripts typed or pasted into a field.
class ProgramFonts : public QObject
{
  public:
    ProgramFonts();
    // Called once the QApplication exists and before any window is built: waits for the
    // reading (so that the configuration is never read twice at once), then uses Arial by
    // default.
    void install();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void readDesktopFonts();

    std::string programFace; // the file of one of the program's faces, once read
    std::jthread reader;
};

} // namespace ui

#pragma once

#include <QFont>

#include <thread>

namespace ui
{

// Every text of the program is Arial; fontconfig gives its metric twin Liberation Sans where
// Arial itself is not installed.
QFont arial();
// Arial at a size in pixels, for the drawings that are laid out in pixels.
QFont arialPixels(int pixels, bool bold = false);

// The program's fonts from the first moment. Made before the QApplication, it reads the
// desktop's font configuration on a helper thread while Qt connects to the display: reading it
// is the slowest step before any text can be drawn.
class ProgramFonts
{
  public:
    ProgramFonts();
    // Called once the QApplication exists and before any window is built: waits for the
    // reading (so that the configuration is never read twice at once), then makes Arial, at
    // the desktop's size, the default font of everything the program shows.
    void install();

  private:
    std::jthread reader;
};

} // namespace ui

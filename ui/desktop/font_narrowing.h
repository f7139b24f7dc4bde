// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <bitset>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace ui
{

// The signs of the formulas that Arial may lack; it has ¬ and every other sign the program
// writes.
inline constexpr char32_t signsArialMayLack[] = {U'→', U'↔', U'⇒', U'⇔', U'∧', U'∨'};
using Signs = std::bitset<std::size(signsArialMayLack)>;

// A family that the desktop names in Arial's place, as its fonts describe it.
struct LookAlike {
    std::string family;
    bool installed = false;
    Signs draws; // which of those signs some face of it draws
};

// Of the look-alikes, in the desktop's order of preference (Arial first, DejaVu Sans, which
// draws every sign, last), the installed ones that can draw a sign of the program: the first,
// each later one that draws a sign that none before it draws, and the last. Qt draws a sign
// from the first face that has it, so no other look-alike is drawn from before all the
// desktop's fonts are read.
[[nodiscard]] std::vector<std::string> familiesToKeep(const std::vector<LookAlike>& lookAlikes);

// Keeps Qt to the program's own faces until its first frame is on the screen (see the .cpp).
// Made before the QApplication, once nothing writes the environment any more; install() is
// called once the QApplication exists and before any text is laid out.
class FontNarrowing : public QObject
{
  public:
    // Narrows nothing on a Qt where the widening was not measured to work (qt_tricks.h).
    FontNarrowing();
    // Waits for the reading, so that the configuration is never read twice at once.
    void install();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void readAllFonts();

    std::vector<std::string> programFaces; // the files of the faces kept, once narrowed
    std::jthread reader;
};

} // namespace ui

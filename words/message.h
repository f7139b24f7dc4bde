// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace words
{

// One moment that the pupil is told of, worded once for each way it reaches a pupil who cannot
// see: the words a screen reader speaks, and the line a braille display shows. The two differ:
// a voice wants the signs and letters as Russian words and no punctuation but periods and
// commas, a braille reader a short line, whole on a display of 40 cells, with the formula as
// it stands on the screen save for the signs that braille tables have no cells for. The line is
// never a part of the spoken words: where the display shows a notification's line of its own
// (Orca 43), a line that the words hold whole is taken for said already, and the display shows
// nothing.
struct Message {
    std::string speech;
    std::string braille;
    bool operator==(const Message&) const = default;
};

} // namespace words

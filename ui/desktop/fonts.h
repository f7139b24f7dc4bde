// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

namespace ui
{

// Every text of the program is Arial; fontconfig gives its metric twin Liberation Sans where
// Arial itself is not installed.
QFont arial();
// The font of a text field: `font`, with the signs that Arial lacks (∧, ∨, ⇒, ⇔) taken from
// DejaVu Sans. Qt would take them from whichever face fontconfig prefers, Nimbus Sans where
// ghostscript's fonts are installed, whose taller ascent lifts the field's whole line of text
// by three pixels as soon as one such sign is typed. DejaVu Sans, which the program always
// reads, draws every sign in the weight asked for, and its ascent is within a pixel of Arial's.
QFont withLogicSigns(QFont font);
// Arial at a size in pixels, for the drawings that are laid out in pixels.
QFont arialPixels(int pixels, bool bold = false);
// Makes Arial, at the desktop's size, the default font of everything the program shows.
void useArialByDefault();

} // namespace ui

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QVersionNumber>

namespace ui
{

// What the program relies on that Qt does not promise. Each holds from the Qt on which it was
// first measured (6.4 on Debian 12, 6.8 on Debian 13) through every later minor of Qt 6 (6.11 on
// Debian testing was measured too), but where a later Qt was measured to break it: a new Qt is
// not taken for a break of its own. test_qt_tricks and test_program_fonts fail where a trick
// the program relies on no longer works, so that a break is seen as soon as a Qt brings one;
// where a trick does not hold the program goes without it, slower or plainer but still correct.
enum class QtTrick {
    // Qt reads fontconfig's list of faces again when an application font is removed, so the
    // start-up can narrow the fonts and widen them after the first frame (font_narrowing.cpp).
    // Without it: every font is read before the first frame.
    ReadsFontsAgain,
    // An update handler installed through QAccessible::installUpdateHandler, which Qt marks
    // internal, takes every accessibility event in place of the screen reader's bridge
    // (muted_accessibility.h). Without it: a screen reader is told every change.
    UpdateHandlerTakesEvents,
    // A label with no name inside a notification reaches a braille display and is not spoken:
    // Orca 43, which comes with Qt 6.4 on Debian 12, writes a notification's labels alone on the
    // display; Orca 46 and later, which come with Qt 6.8 on Debian 13 and later, speak and show
    // its whole content. The program cannot ask the screen reader for its version, so the Qt it
    // runs with stands for it (a Qt 6.4 beside Orca 46, as some distributions pair them, would
    // speak the line too): up to Qt 6.7. Without it: the display shows the spoken words.
    NotificationLabelIsBrailleOnly,
    // An accessibility announcement (public since Qt 6.8) is spoken as it is, and its words
    // shown on a braille display, where a shown notification is spoken after a word for its
    // role: Orca 48 and 51, which come with Qt 6.8 and 6.11, say "notification" before every
    // question and verdict told by one, and nothing before an announcement. Used wherever the
    // running Qt has it. Without it: a notification tells each moment (desktop/announcement.h).
    AnnouncementIsSpokenAlone,
};

// Whether the trick holds on Qt `version`.
[[nodiscard]] bool holdsOn(QtTrick trick, const QVersionNumber& version);

// Whether it was on the Qt the program runs with, which may be newer than the one it was built
// with.
[[nodiscard]] bool holdsHere(QtTrick trick);

} // namespace ui

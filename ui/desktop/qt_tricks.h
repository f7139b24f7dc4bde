// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QVersionNumber>

namespace ui
{

// What the program relies on that Qt does not promise. Each was measured to hold on the Qt of
// Debian 12 (6.4) and of Debian 13 (6.8); on a Qt outside the versions in qt_tricks.cpp the
// program goes without it, slower or plainer but still correct, and test_qt_tricks fails on a
// Qt where a trick stops working, so that the versions are widened only where it was measured.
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
    // display; Orca 46 and later, which come with Qt 6.8 on Debian 13, speak and show its whole
    // content. The program cannot ask the screen reader for its version, so the Qt it runs with
    // stands for it (a Qt 6.4 beside Orca 46, as some distributions pair them, would speak the
    // line too). Without it: the display shows the notification's spoken words.
    NotificationLabelIsBrailleOnly,
    // An accessibility announcement (Qt 6.8 and later) is spoken as it is, and its words shown
    // on a braille display, where a shown notification is spoken after a word for its role:
    // Orca 48, which comes with Qt 6.8 on Debian 13, says "notification" before every question
    // and verdict told by one. As above, the Qt stands for the screen reader. Without it: a
    // notification tells each moment (desktop/announcement.h).
    AnnouncementIsSpokenAlone,
};

// Whether the trick was measured to hold on Qt `version`.
[[nodiscard]] bool measuredToHold(QtTrick trick, const QVersionNumber& version);

// Whether it was on the Qt the program runs with, which may be newer than the one it was built
// with.
[[nodiscard]] bool holdsHere(QtTrick trick);

} // namespace ui

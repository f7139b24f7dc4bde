// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QObject;

namespace ui
{

// Whether a moment is told here through an accessibility announcement, which a screen reader
// speaks without a word for a role before it: on a Qt that has announcements (6.8 and later)
// both when the program was built and now, and where that was measured
// (QtTrick::AnnouncementIsSpokenAlone). Elsewhere a notification tells it.
[[nodiscard]] bool announcesHere();

// Tells the screen reader `message` as an announcement of `object`, spoken after what it is
// saying already; for where announcesHere() is true, which the caller asks once.
void announce(QObject* object, const QString& message);

} // namespace ui

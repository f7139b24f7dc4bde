// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/announcement.h"

#include "desktop/qt_tricks.h"

#include <QAccessible>

namespace ui
{

bool announcesHere()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    return holdsHere(QtTrick::AnnouncementIsSpokenAlone);
#else
    // Built without the announcement event, the program cannot send one on any Qt.
    return false;
#endif
}

void announce([[maybe_unused]] QObject* object, [[maybe_unused]] const QString& message)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(object, message);
    // After what the screen reader says already: after Start, the cell that took the focus
    // first. Orca 48 weighs no politeness; it takes a focus event before any other waiting and
    // says the announcement next, whole (measured with Orca 48.1).
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#endif
}

} // namespace ui

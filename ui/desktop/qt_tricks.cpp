// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/qt_tricks.h"

#include <QLibraryInfo>

#include <array>

namespace ui
{

namespace
{

// One trick and the Qt 6 minor versions, both ends included, on which it counts as holding.
struct Measured {
    QtTrick trick;
    int firstMinor; // of Qt 6
    int lastMinor;
};

// clang-format off
constexpr std::array<Measured, 4> measured{{
    {QtTrick::ReadsFontsAgain,                4, 8},
    {QtTrick::UpdateHandlerTakesEvents,       4, 8},
    {QtTrick::NotificationLabelIsBrailleOnly, 4, 7},
    {QtTrick::AnnouncementIsSpokenAlone,      8, 8},
}};
// clang-format on

} // namespace

bool measuredToHold(QtTrick trick, const QVersionNumber& version)
{
    // The first row for a trick decides, so a second range for the same trick would not be read.
    // NotificationLabelIsBrailleOnly, for example, holds on 6.7 but not on 6.8.
    for (const Measured& m : measured)
        if (m.trick == trick)
            return version.majorVersion() == 6 && version.minorVersion() >= m.firstMinor &&
                   version.minorVersion() <= m.lastMinor;
    return false;
}

bool holdsHere(QtTrick trick)
{
    return measuredToHold(trick, QLibraryInfo::version());
}

} // namespace ui

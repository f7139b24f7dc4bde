// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/qt_tricks.h"

#include <QLibraryInfo>

#include <array>
#include <optional>

namespace ui
{

namespace
{

// The first minor of Qt 6 on which a trick was measured to hold, and the last, where a later one
// was measured to break it.
struct Measured {
    QtTrick trick;
    int firstMinor;
    std::optional<int> lastMinor;
};

// clang-format off
constexpr std::array<Measured, 4> measured{{
    {QtTrick::ReadsFontsAgain,                4, std::nullopt},
    {QtTrick::UpdateHandlerTakesEvents,       4, std::nullopt},
    // Qt 6.8 comes with Orca 46 and later, which speak the label
    {QtTrick::NotificationLabelIsBrailleOnly, 4, 7},
    {QtTrick::AnnouncementIsSpokenAlone,      8, std::nullopt},
}};
// clang-format on

} // namespace

bool holdsOn(QtTrick trick, const QVersionNumber& version)
{
    for (const Measured& m : measured)
        if (m.trick == trick)
            return version.majorVersion() == 6 && version.minorVersion() >= m.firstMinor &&
                   version.minorVersion() <= m.lastMinor.value_or(version.minorVersion());
    return false;
}

bool holdsHere(QtTrick trick)
{
    return holdsOn(trick, QLibraryInfo::version());
}

} // namespace ui

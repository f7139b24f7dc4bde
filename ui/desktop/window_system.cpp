// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/window_system.h"

#include <QtGlobal>

namespace ui
{

QByteArray platformToRequest(const QByteArray& chosen, const QByteArray& xDisplay)
{
    if (!chosen.isEmpty() || xDisplay.isEmpty())
        return {};
    // Qt tries the platforms in this order and takes the first that starts.
    return QByteArrayLiteral("xcb;wayland");
}

void chooseWindowSystem()
{
    // An unset variable reads as empty, so QT_QPA_PLATFORM set to nothing counts as no choice.
    const QByteArray platform = platformToRequest(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

} // namespace ui

// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace ui
{

// The windows need X11: there they open at their places, the reference windows stay off the
// taskbar, and a press on a reference button brings its window forward. A native Wayland client
// can do none of this, and Qt prefers Wayland wherever its plugin is installed. So, unless the
// user has chosen a platform (`chosen`, the value of QT_QPA_PLATFORM), the program asks for X11
// wherever an X display is there (`xDisplay`, the value of DISPLAY, as XWayland sets it), with
// Wayland to fall back on should that display not answer. The empty answer leaves Qt's own
// choice, which is Wayland where there is no X display.
[[nodiscard]] QByteArray platformToRequest(const QByteArray& chosen, const QByteArray& xDisplay);

// Makes that request for the QApplication made next.
void chooseWindowSystem();

} // namespace ui

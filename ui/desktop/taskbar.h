// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace ui
{

// Asks the window manager to give `window` no taskbar button and no place in the pager. Qt has
// no word for it; on X11 the window states it itself, before each mapping, since the manager
// forgets the state when the window is hidden: call it from the window's showEvent. Does
// nothing on any other platform.
void keepOffTaskbar(QWidget* window);

} // namespace ui

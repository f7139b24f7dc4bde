// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <xcb/xcb.h>

namespace ui
{

// The program's connection to the X server, or null on any other platform. What Qt has no word
// for, the windows tell the window manager through it.
[[nodiscard]] xcb_connection_t* x11Connection();

// The atom of a name on that connection.
[[nodiscard]] xcb_atom_t x11Atom(xcb_connection_t* connection, const char* name);

} // namespace ui

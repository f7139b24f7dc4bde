// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/taskbar.h"

#include "desktop/x11_connection.h"

#include <QWidget>

#include <array>

namespace ui
{

void keepOffTaskbar(QWidget* window)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    const std::array<xcb_atom_t, 2> states{x11Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                           x11Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    // The two atoms become the property's whole value, in place of the states listed there before.
    // Format 32 makes the length a count of atoms, not of bytes.
    xcb_change_property(
        connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
        x11Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, states.size(), states.data());
    // xcb only buffers the request; the flush sends it at once.
    xcb_flush(connection);
}

} // namespace ui

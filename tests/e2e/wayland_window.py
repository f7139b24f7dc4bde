#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The truth-tables authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program's window on Wayland itself, where no X tool sees it, read as the compositor and a
screen reader see it: the program's own account of its Wayland traffic (WAYLAND_DEBUG=client,
written to LOG) shows a toplevel window titled CAPTION that the compositor has put on its screen
(the window's surface entered an output); the accessibility bus shows the program's window by
that name, shown; and the window's Exit button, pressed through the bus as a screen reader user
presses it, is there to end the program. Usage: wayland_window.py LOG PROGRAM_NAME CAPTION
(inside the session bus that runs the accessibility bus)."""
import re
import sys
import threading

import pyatspi

from patience import wait_for

pyatspi.Registry.registerEventListener(lambda event: None, *pyatspi.CACHE_EVENTS,
                                        "object:state-changed")
threading.Thread(target=pyatspi.Registry.start, daemon=True).start()

EXIT = "Выход"

# The lines of WAYLAND_DEBUG, each a request that the program sends ("->") or an event that it
# receives, after a time stamp (and, on later versions, the event queue's name). An object is
# written interface@id, or on later versions interface#id.
SURFACE_ROLE = re.compile(r"-> xdg_wm_base[@#]\d+\.get_xdg_surface\("
                          r"new id xdg_surface[@#](\d+), wl_surface[@#](\d+)\)")
TOPLEVEL = re.compile(r"-> xdg_surface[@#](\d+)\.get_toplevel\(new id xdg_toplevel[@#](\d+)\)")
TITLE = re.compile(r"-> xdg_toplevel[@#](\d+)\.set_title\(\"(.*)\"\)")
# An event: a surface has come onto an output.
ENTERED = re.compile(r"\bwl_surface[@#](\d+)\.enter\(wl_output")


def shown_on_screen(log, caption):
    """Whether the compositor has put the program's toplevel window titled caption on a screen."""
    surface_of, toplevel_surface, titled = {}, {}, set()
    with open(log, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            if found := SURFACE_ROLE.search(line):
                surface_of[found[1]] = found[2]
            elif found := TOPLEVEL.search(line):
                toplevel_surface[found[2]] = surface_of.get(found[1])
            elif (found := TITLE.search(line)) and found[2] == caption:
                titled.add(toplevel_surface.get(found[1]))
            elif (found := ENTERED.search(line)) and found[1] in titled:
                return True
    return False


def application(name):
    return next((app for app in pyatspi.Registry.getDesktop(0)
                 if app is not None and app.name == name), None)


def shown_window(app, caption):
    return next((window for window in app if window is not None and window.name == caption and
                 window.getState().contains(pyatspi.STATE_SHOWING)), None)


def button(node, name):
    for child in node:
        if child is None:
            continue
        if child.getRole() == pyatspi.ROLE_PUSH_BUTTON and child.name == name:
            return child
        found = button(child, name)
        if found is not None:
            return found
    return None


def main():
    log, name, caption = sys.argv[1:4]
    if not wait_for(lambda: shown_on_screen(log, caption)):
        return f"the compositor never showed a window titled {caption}"
    app = wait_for(lambda: application(name))
    if app is None:
        return "the program is not on the accessibility bus"
    window = wait_for(lambda: shown_window(app, caption))
    if window is None:
        return f"the accessibility bus shows no window named {caption}"
    exit_button = button(window, EXIT)
    if exit_button is None:
        return f"the window has no button {EXIT}"
    exit_button.queryAction().doAction(0)
    return None


failure = main()
if failure:
    print("FAIL: " + failure, file=sys.stderr)
sys.exit(1 if failure else 0)

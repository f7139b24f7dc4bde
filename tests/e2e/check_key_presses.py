#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The truth-tables authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the keys the checks press (press_keys.py) reach a window as a keyboard sends
them, on the X server's keymap as it is: a window of its own, focused, reads each key press as
xev shows it, and the key must be the one named, held with the modifiers the combination names
and no other. Usage: check_key_presses.py (on a display with a window manager)."""
import sys
import time

from Xlib import XK, X, display

from press_keys import press

# Every key that the checks press, and a modifier of each kind that they hold. Alt+F4 is left
# out: the window manager takes it and closes the window.
COMBINATIONS = ["F2", "F3", "F5", "F7", "F8", "F9", "F10", "Tab", "shift+Tab", "space",
                "Return", "Escape", "Up", "Down", "KP_Enter", "0", "1", "alt+F5", "ctrl+F5"]
MASKS = {"shift": X.ShiftMask, "ctrl": X.ControlMask, "alt": X.Mod1Mask}
PATIENCE = 60  # seconds; a slow machine waits longer, it does not fail

server = display.Display()
screen = server.screen()
window = screen.root.create_window(0, 0, 200, 200, 0, screen.root_depth,
                                   event_mask=X.KeyPressMask | X.FocusChangeMask)
window.map()


def next_event(wanted):
    """The next event of the window of the type wanted, or None when none comes in time."""
    deadline = time.time() + PATIENCE
    while time.time() < deadline:
        while server.pending_events():
            event = server.next_event()
            if event.type == wanted:
                return event
        time.sleep(0.02)
        server.sync()
    return None


def presses():
    """The key presses that the window has had since it last asked: the presser returns once
    the server has taken its keys, and the server sends each event before it answers this
    connection's round trip."""
    server.sync()
    events = []
    while server.pending_events():
        event = server.next_event()
        if event.type == X.KeyPress:
            events.append((server.keycode_to_keysym(event.detail, 0), event.state))
    return events


def shown(events):
    names = {keysym: name[3:] for name, keysym in vars(XK).items() if name.startswith("XK_")}
    return ", ".join(f"{names.get(keysym, hex(keysym))} with state {hex(state)}"
                     for keysym, state in events) or "none"


# The window takes the focus once the window manager has mapped it.
deadline = time.time() + PATIENCE
while window.get_attributes().map_state != X.IsViewable and time.time() < deadline:
    time.sleep(0.05)
window.set_input_focus(X.RevertToParent, X.CurrentTime)
if next_event(X.FocusIn) is None:
    print("FAIL!  : the window of the check never had the focus")
    sys.exit(1)

failures = []
for combination in COMBINATIONS:
    *modifiers, name = combination.split("+")
    press(combination)
    got = presses()
    # The modifiers first, then the key with theirs and no other.
    wanted = sum(MASKS[modifier] for modifier in modifiers)
    ok = len(got) == len(modifiers) + 1 and got[-1] == (XK.string_to_keysym(name), wanted)
    print(("PASS   : " if ok else "FAIL!  : ") + f"{combination}: key presses {shown(got)}")
    if not ok:
        failures.append(combination)
print("all checks passed" if not failures else f"{len(failures)} checks failed")
sys.exit(1 if failures else 0)

#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The truth-tables authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Presses keys as a keyboard sends them: each key by its keycode, found from its keysym in the X
server's current keymap where the keysym needs no modifier, through the XTest extension, with the
modifiers that the combination names held around it and no other. (A tool that presses a keysym
sets the modifiers that it reckons the keymap wants for it: xdotool holds Alt with F5 on
xkb-data 2.48, whose function keys give Alt the keysym's own level.) A combination is written as
xdotool writes it: modifiers and a key joined by "+", as in "shift+Tab", "alt+F4", "F5", "space".
Usage: press_keys.py COMBINATION... (on the display that DISPLAY names), or press() from another
check."""
import sys

from Xlib import XK, X, display
from Xlib.ext import xtest

MODIFIERS = {"shift": "Shift_L", "ctrl": "Control_L", "alt": "Alt_L", "super": "Super_L"}

_server = None


def server():
    global _server
    if _server is None:
        _server = display.Display()
    return _server


def keycode(name):
    """The keycode whose first keysym, the one it gives with no modifier, is the one named."""
    keysym = XK.string_to_keysym(name)
    if not keysym:
        raise ValueError(f"no keysym is named {name!r}")
    info = server().display.info
    first = info.min_keycode
    mapping = server().get_keyboard_mapping(first, info.max_keycode - first + 1)
    for code, keysyms in enumerate(mapping, first):
        if keysyms and keysyms[0] == keysym:
            return code
    raise ValueError(f"no key of the keymap gives {name} without a modifier")


def press(combination):
    """Presses a combination and lets it go: the modifiers it names, in order, then the key, and
    back; returns once the server has taken every event."""
    *modifiers, name = combination.split("+")
    codes = [keycode(MODIFIERS[modifier.lower()]) for modifier in modifiers] + [keycode(name)]
    for code in codes:
        xtest.fake_input(server(), X.KeyPress, code)
    for code in reversed(codes):
        xtest.fake_input(server(), X.KeyRelease, code)
    server().sync()


if __name__ == "__main__":
    for combination in sys.argv[1:]:
        press(combination)

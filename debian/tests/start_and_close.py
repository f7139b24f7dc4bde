#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The truth-tables authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Starts the installed program by its name as the menu entry does and uses it as a pupil
would: the main window opens at its designed place, a click on Start shows the first question,
and the window manager's close, as the close box sends it, ends the program. The question is
read through the accessibility bus, the windows with the X tools. Usage: start_and_close.py
PROGRAM (on a display with a window manager, inside a session bus with the accessibility
bus)."""
import os
import re
import subprocess
import sys
import threading

import pyatspi

# The checks of the source tree's running program wait as this one does.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "e2e"))
from patience import PATIENCE, wait_for  # noqa: E402

# Listening to the program's events keeps the accessibility library's cache of names current.
pyatspi.Registry.registerEventListener(lambda event: None, *pyatspi.CACHE_EVENTS,
                                        "object:state-changed")
threading.Thread(target=pyatspi.Registry.start, daemon=True).start()

CAPTION = "Таблицы истинности"
PLACE = (187, 55, 622, 546)  # the client area on the screen: x, y, width, height in pixels
START = (316, 80)  # the middle of the Start button in the client area
# A formula: letters A to C, brackets and at least one of the five signs.
FORMULA = re.compile(r"^[ABC()¬∧∨→↔]*[¬∧∨→↔][ABC()¬∧∨→↔]*$")


def tool(*command):
    return subprocess.run(command, capture_output=True, text=True, check=False).stdout


def main_window():
    found = tool("xdotool", "search", "--onlyvisible", "--name", "^" + CAPTION + "$").split()
    return found[0] if found else None


def client_area(window):
    info = tool("xwininfo", "-id", window)
    return tuple(int(re.search(label + r":\s+(-?\d+)", info).group(1)) for label in (
        "Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))


def application(name):
    return next((app for app in pyatspi.Registry.getDesktop(0)
                 if app is not None and app.name == name), None)


def formulas_shown(node):
    """The names of the shown pictures that read as a formula."""
    found = []
    for child in node:
        if child is None:
            continue
        if FORMULA.match(child.name or "") and child.getState().contains(pyatspi.STATE_SHOWING):
            found.append(child.name)
        found.extend(formulas_shown(child))
    return found


def tell_why_running(pid):
    """Tells a close that never reached the program from a program that is slow to end."""
    shown = "still shows" if main_window() else "no longer shows"
    with open(f"/proc/{pid}/status") as status:
        state = next(line.split(":", 1)[1].strip() for line in status
                     if line.startswith("State:"))
    with open(f"/proc/{pid}/wchan") as wchan:
        waits_in = wchan.read() or "nothing"
    print(f"the screen {shown} the main window; the program is {state}, waiting in {waits_in}",
          flush=True)


def main():
    program = sys.argv[1]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    process = subprocess.Popen([program], env=env)
    failures = []

    def check(condition, what):
        print(("PASS   : " if condition else "FAIL!  : ") + what, flush=True)
        if not condition:
            failures.append(what)

    try:
        window = wait_for(main_window)
        check(window is not None, "the main window opens")
        if window is None:
            return failures
        # The window manager may move the window once more when it frames it.
        placed = wait_for(lambda: client_area(window) == PLACE)
        check(placed, f"the main window opens at its place: {client_area(window)}")
        app = wait_for(lambda: application(os.path.basename(program)))
        check(app is not None, "the program is on the accessibility bus")
        check(app is not None and not formulas_shown(app), "before Start no question is shown")

        tool("xdotool", "windowactivate", "--sync", window)
        tool("xdotool", "mousemove", "--window", window, str(START[0]), str(START[1]))
        tool("xdotool", "click", "1")
        shown = app is not None and wait_for(lambda: formulas_shown(app))
        check(bool(shown) and len(shown) == 1, f"a click on Start shows one question: {shown}")

        tool("xdotool", "windowactivate", "--sync", window)
        # what the close box sends, pressed as a keyboard sends it
        tool("tests/e2e/press_keys.py", "alt+F4")
        try:
            code = process.wait(PATIENCE)
        except subprocess.TimeoutExpired:
            code = None
        check(code == 0, f"the close box ends the program (exit code {code})")
        if code is None:
            tell_why_running(process.pid)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    return failures


failed = main()
print("all checks passed" if not failed else f"{len(failed)} checks failed")
sys.exit(1 if failed else 0)

#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The truth-tables authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Starts the program as a launcher with startup notification does (the freedesktop.org
protocol, as the menu entry's StartupNotify=true asks of a desktop): it announces the start
on the root window, hands the program DESKTOP_STARTUP_ID and shows a busy pointer until the
program says it is up. The program must end the notification with the id it was given when it
shows its first window, which must be the main window; else the busy pointer would stay for
the launcher's whole timeout, or end before the pupil sees anything. (Qt marks the program's
client leader with the id until then, for the window manager to match the window.)
Usage: check_startup_notification.py PROGRAM (on a display)."""
import os
import re
import subprocess
import sys
import time

from Xlib import X, display, protocol

from patience import PATIENCE, wait_for

CAPTION = "Таблицы истинности"

connection = display.Display()
root = connection.screen().root
BEGIN = connection.intern_atom("_NET_STARTUP_INFO_BEGIN")
MORE = connection.intern_atom("_NET_STARTUP_INFO")


def send(message):
    """Sends a startup message in pieces of 20 bytes, as the protocol has it."""
    sender = root.create_window(0, 0, 1, 1, 0, X.CopyFromParent, override_redirect=True)
    data = message.encode() + b"\0"
    for start in range(0, len(data), 20):
        piece = data[start:start + 20].ljust(20, b"\0")
        event = protocol.event.ClientMessage(window=sender, client_type=BEGIN if start == 0 else MORE,
                                             data=(8, piece))
        root.send_event(event, event_mask=X.PropertyChangeMask)
    connection.flush()


def messages(deadline):
    """The startup messages that come to the root window until the deadline."""
    pieces = {}
    while time.time() < deadline:
        if not connection.pending_events():
            time.sleep(0.05)
            continue
        event = connection.next_event()
        if event.type != X.ClientMessage or event.client_type not in (BEGIN, MORE):
            continue
        key = event.window.id
        if event.client_type == BEGIN:
            pieces[key] = b""
        pieces[key] = pieces.get(key, b"") + bytes(event.data[1])
        if b"\0" in pieces[key]:
            yield pieces.pop(key).split(b"\0")[0].decode()


def ends(message, startup_id):
    """Whether the message ends the start with this id (a value may stand in quotes or not)."""
    found = re.match(r'remove: (?:.* )?ID="?([^" ]*)', message)
    return found is not None and found.group(1) == startup_id


def visible_windows(*criteria):
    return subprocess.run(["xdotool", "search", "--onlyvisible", *criteria], capture_output=True,
                          text=True, check=False).stdout.split()


def main():
    program = sys.argv[1]
    root.change_attributes(event_mask=X.PropertyChangeMask)
    startup_id = f"truth-tables-check-{os.getpid()}_TIME{int(time.time())}"
    send(f'new: ID="{startup_id}" NAME="Таблицы истинности" SCREEN=0 '
         f'BIN="{os.path.basename(program)}"')
    process = subprocess.Popen([program], env=dict(os.environ, DESKTOP_STARTUP_ID=startup_id))
    try:
        removed = any(ends(message, startup_id) for message in messages(time.time() + PATIENCE))
        print(("PASS   : " if removed else "FAIL!  : ") + "the program ends the notification")
        main_window = wait_for(lambda: visible_windows("--name", f"^{CAPTION}$"))
        shown = visible_windows("--pid", str(process.pid))
        first = main_window is not None and shown == main_window
        print(("PASS   : " if first else "FAIL!  : ") +
              f"the window it shows is the main window: {shown}")
        return 0 if removed and first else 1
    finally:
        process.kill()
        process.wait()


sys.exit(main())

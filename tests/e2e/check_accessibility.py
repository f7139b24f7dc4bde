#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The truth-tables authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the running program through the AT-SPI accessibility bus, as a screen reader does:
every cell and header field by its name, the buttons, after Start the formula of the question,
the verdict labels after Check and after Next, and how many events Next sends before it shows
the next question when the whole table was filled. Usage: check_accessibility.py PROGRAM (on a
display, inside a session bus that runs the accessibility bus)."""
import os
import re
import subprocess
import sys
import threading
import time

import pyatspi

# Read as Orca reads: listening to the program's events makes the accessibility library keep a
# cache of names and states that only those events update, so a change the program does not
# announce is never seen.
pyatspi.Registry.registerEventListener(lambda event: None, *pyatspi.CACHE_EVENTS,
                                        "object:state-changed")


class Told:
    """The program's events, in the order they come; each is (type, role of its source, detail1).
    Roles are compared as the bus's numbers: their names change between at-spi versions. The
    clock's labels, once known by their paths on the bus, are left out: the clock renames them
    every second, however long the machine takes over what a check counts."""
    events = []
    clock = set()
    lock = threading.Lock()

    @staticmethod
    def hear(event):
        try:
            role, path = event.source.getRole(), event.source.path
        except Exception:  # a source already gone
            role, path = None, None
        with Told.lock:
            if path is None or path not in Told.clock:
                Told.events.append((event.type, role, event.detail1))

    @staticmethod
    def since(first):
        with Told.lock:
            return Told.events[first:]


pyatspi.Registry.registerEventListener(Told.hear, "object")
threading.Thread(target=pyatspi.Registry.start, daemon=True).start()
# Orca, a hundred events behind, drops every event away from the focus, a new question's
# announcement among them.
DELUGE = 100

# A formula: letters A to C, brackets and at least one of the five signs; no other name reads so.
FORMULA = re.compile(r"^[ABC()¬∧∨→↔]*[¬∧∨→↔][ABC()¬∧∨→↔]*$")
PATIENCE = 60  # seconds; a slow machine waits longer, it does not fail

failures = []


def check(condition, what):
    print(("PASS   : " if condition else "FAIL!  : ") + what)
    if not condition:
        failures.append(what)


def find_application(name):
    deadline = time.time() + PATIENCE
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def accessibles(node):
    """Every accessible below node, as (role, name, accessible)."""
    found = []
    for child in node:
        if child is not None:
            found.append((child.getRole(), child.name, child))
            found.extend(accessibles(child))
    return found


def formulas_shown(app):
    """The formulas that a screen reader finds on screen: the shown pictures' names. (Qt 6.4 tells
    of a widget's showing but not of its becoming visible, so a cached 'visible' stays stale.)"""
    return [name for _, name, node in accessibles(app)
            if FORMULA.match(name or "") and node.getState().contains(pyatspi.STATE_SHOWING)]


def empty_row(row):
    """A result cell's row with its arguments empty, said in two words."""
    return f"строка {row}, аргументы пусты"


def wait_for_formula(app, other_than=None):
    """The one formula on screen, once it is there and is not the one given; None if none
    comes."""
    deadline = time.time() + PATIENCE
    while time.time() < deadline:
        shown = formulas_shown(app)
        if len(shown) == 1 and shown[0] != other_than:
            return shown[0]
        time.sleep(0.2)
    return None


def wait_for_name(node, name):
    """Whether the node's name, as the accessibility library keeps it, becomes the one given."""
    deadline = time.time() + PATIENCE
    while time.time() < deadline:
        if node.name == name:
            return True
        time.sleep(0.1)
    return False


def wait_for_labels(app, condition):
    """True once the names of the labels meet the condition."""
    deadline = time.time() + PATIENCE
    while time.time() < deadline:
        if condition({name for role, name, _ in accessibles(app) if role == pyatspi.ROLE_LABEL}):
            return True
        time.sleep(0.2)
    return False


def clock_labels(nodes):
    """The clock's minutes and seconds: the labels either side of its colon, on its line."""
    labels = [(node, node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))
              for role, _, node in nodes if role == pyatspi.ROLE_LABEL]
    colon = next((box for node, box in labels if node.name == ":"), None)
    return [node for node, box in labels
            if colon is not None and box.y == colon.y and node.name != ":"]


def main():
    program = sys.argv[1]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    process = subprocess.Popen([program], env=env)
    try:
        app = find_application(os.path.basename(program))
        check(app is not None, "the program is on the accessibility bus")
        if app is None:
            return
        nodes = accessibles(app)
        texts = {name for role, name, _ in nodes if role == pyatspi.ROLE_TEXT}
        # Column meanings in Russian words: a Russian voice reads Latin A, B, C as English names.
        meanings = [f"аргумент {a}" for a in ("а", "бэ", "цэ")]
        cells = {f"{m}, строка {r}" for m in meanings for r in range(1, 9)} | {
            f"результат, {empty_row(r)}" for r in range(1, 9)}
        drafts = {f"черновик {d}, строка {r}" for d in range(1, 6) for r in range(1, 9)}
        headers = {f"заголовок столбца, {m}" for m in meanings[:3]} | {
            f"заголовок столбца, черновик {d}" for d in range(1, 6)}
        check(cells <= texts, "argument and result cells read as 'аргумент а, строка 1' to "
              "'результат, строка 8, аргументы пусты'")
        check(drafts <= texts, "draft cells read as 'черновик <n>, строка <r>'")
        check(headers <= texts, "header fields read as 'заголовок столбца, аргумент а' to "
              "'заголовок столбца, черновик 5'")
        check(len(texts) == 80, "80 text fields, each with its own name")
        buttons = {name: node for role, name, node in nodes if role == pyatspi.ROLE_PUSH_BUTTON}
        check("Проверить" in buttons and "Начать тест" in buttons, "the buttons read by caption")
        check(formulas_shown(app) == [], "before Start no formula is on screen")

        # Start, pressed as a screen reader user would, shows the first formula by its text.
        start = buttons.get("Начать тест")
        if start is not None:
            start.queryAction().doAction(0)
        formula = wait_for_formula(app)
        check(formula is not None, f"after Start the question reads as its formula: {formula}")

        # Check, then Next: the verdict and the answer echo are gone for a screen reader too.
        cell = next(node for _, name, node in nodes if name == "аргумент а, строка 1")
        result = next(node for _, name, node in nodes if name == f"результат, {empty_row(1)}")
        cell.queryEditableText().setTextContents("1")
        check(wait_for_name(result, "результат, строка 1, а 1"),
              "a result cell's name says its row's arguments as typed, the empty ones unnamed")
        buttons["Проверить"].queryAction().doAction(0)
        check(wait_for_labels(app, lambda names: "Ошибка" in names),
              "after Check the verdict reads 'Ошибка'")
        for _, name, node in nodes:
            if name.startswith(("аргумент", "результат", "черновик", "заголовок столбца, ч")):
                node.queryEditableText().setTextContents("1")
        # The clock's labels left out: their renaming, once a second, comes whatever Next does,
        # and a busy machine's slow round trips to the bus would count it with Next's events.
        clock = clock_labels(nodes)
        check(len(clock) == 2, "the clock's minutes and seconds are labels beside its colon")
        with Told.lock:
            Told.clock = {node.path for node in clock}
            first = len(Told.events)
        buttons["Следующий вопрос"].queryAction().doAction(0)
        check(wait_for_labels(app, lambda names: not {"Ошибка", "Был дан ответ: "} & names),
              "after Next the verdict and the answer echo read empty")
        # The question is told as an announcement where the program's Qt has them (6.8), else
        # by a notification shown.
        def telling(event):
            return event[0] == "object:announcement" or \
                event == ("object:state-changed:showing", pyatspi.ROLE_NOTIFICATION, 1)

        deadline = time.time() + PATIENCE
        while time.time() < deadline and not any(map(telling, Told.since(first))):
            time.sleep(0.1)
        told = Told.since(first)
        shown = next((i for i, event in enumerate(told) if telling(event)), None)
        print(f"EVENTS : {shown} events from Next before it shows the next question, the table "
              "full")
        check(shown is not None and shown < DELUGE,
              f"Next after a full table sends fewer than {DELUGE} events before the question")
        following = wait_for_formula(app, other_than=formula)
        check(following is not None, f"after Next the next question reads as its formula: "
              f"{following}")
        check(wait_for_name(result, f"результат, {empty_row(1)}"),
              "after Next the result cell's name, as a screen reader keeps it, reads the row empty")
    finally:
        process.kill()
        process.wait()


main()
print("all checks passed" if not failures else f"{len(failures)} checks failed")
sys.exit(1 if failures else 0)

#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The truth-tables authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Takes the moments that check_screen_reader.py listens to (the greeting, a refusal, Start, a
cell, Check, Check draft, Next after a whole table was filled, Exit) with Orca's braille on, and
checks what Orca writes on a braille display of 40 cells: how to start, the refusal, the question
with its formula, each verdict, the grade, and a cell's name with its value. The display is
brltty's BrlAPI server driving a display of 40 cells on a pseudo-terminal, as a pupil's display
is driven; Orca logs each line it writes as "BRAILLE LINE" and the part that the display shows
as "VISIBLE".
With --whole-test it takes all 30 questions instead, reading each question's formula on the
display alone, and tells the keys, the pans that reading every line whole takes (as Orca pans,
by whole words that fit, from where the display opens the line) and the first 40 cells of each
kind of moment.
Usage: check_braille.py PROGRAM [--whole-test] (on a display, inside a session bus that runs the
accessibility bus)."""
import os
import re
import sys
import tempfile
import threading
import time
import tty

import check_screen_reader as reader
from check_screen_reader import Atspi, check, key, move_to

CELLS = 40
# The signs a formula has on the display: words for negation, conjunction and disjunction,
# arrows of ASCII, which every braille table has cells for; none of the signs of the screen.
FORMULA = r"[-ABC() <>нели]+"
# Where a cell's line begins: the name of its column.
CELL = r"(аргумент|результат|черновик|заголовок столбца)\b"


class Display(reader.Speech):
    """What Orca has said and written on the braille display so far, from the same log."""

    def __init__(self):
        super().__init__()
        self.read = 0  # braille lines already looked at
        self.spoken_alike = False

    def lines(self):
        """Each line written, with the part of it that the display shows."""
        with self.lock:
            return re.findall(r"BRAILLE LINE:  '(.*)'\r?\n.*VISIBLE:  '(.*)', cursor", self.text)

    def wait_for_line(self, pattern):
        """The first new braille line that matches, with what the display shows of it."""
        deadline = time.time() + reader.PATIENCE
        while time.time() < deadline:
            written = self.lines()
            for i in range(self.read, len(written)):
                if re.search(pattern, written[i][0]):
                    self.read = i + 1
                    self.heard_now()
                    return written[i]
            time.sleep(0.05)
        return None

    def wait_for_logged(self, pattern):
        """Whether Orca's log has a line that matches, or comes to have one in time."""
        deadline = time.time() + reader.PATIENCE
        while time.time() < deadline:
            with self.lock:
                if re.search(pattern, self.text):
                    return True
            time.sleep(0.05)
        return False

    def skip(self):
        """Looks only at lines written from now on."""
        self.read = len(self.lines())


def written(display, pattern, what, spoken=None, whole=True, point=None):
    """Checks that a braille line that matches comes, whole on the 40 cells when it should be.
    Where Orca gives a notification's content alike to speech and braille, the spoken words
    come instead, when they are given, and their point, what happened, is on the cells that
    the display shows before the pupil pans."""
    if display.spoken_alike and spoken:
        pattern, whole = spoken, False
    line = display.wait_for_line(pattern)
    check(line is not None, f"the display shows {what}: {line!r}")
    if whole:
        check(len(line[0]) <= CELLS and line[1] == line[0],
              f"{what} fits the {CELLS} cells: {line[1]!r}")
    elif display.spoken_alike and point:
        check(re.match(point, line[1]) is not None,
              f"{what}: the first {CELLS} cells tell what happened: {line[1]!r}")
    print(f"BRAILLE: {what}: {line[0]!r}, the display shows {line[1]!r}")
    return line[0]


def line_of_its_own():
    """Whether the program's notification carries a braille line of its own, a child label, as
    the program chooses where the screen reader shows a notification's labels alone; where it
    does not, the screen reader shows the spoken words."""
    app, found = reader.program_control(
        lambda node: node.get_role() == Atspi.Role.NOTIFICATION, 3)
    check(app is not None, "the program is on the accessibility bus")
    check(found is not None, "the program has its notification on the accessibility bus")
    return found.get_child_count() > 0


def take_moments(display):
    opening = written(display, r"^Тест не начат\. ", "how to start",
                      r"^Тест не начат\. Shift Tab 4 раза, пробел\. ", whole=False,
                      point=r"Тест не начат\. Shift Tab 4 раза, пробел\.")
    if not display.spoken_alike:
        shown = [visible for line, visible in display.lines() if line == opening][-1]
        check("Shift+Tab 4 раза, пробел" in shown,
              f"the display opens on how to start: {shown!r}")

    # A refusal: the display opens the notice box's line at its OK button, whose name begins
    # with the refusal, so that the refusal is where a pupil starts reading, and OK within the
    # 40 cells; Orca says the refusal once. Return gives the screen reader back its voice. (Orca
    # 51 writes the default button's key after its role.)
    display.skip()
    first_utterance = len(display.utterances())
    key("F8")
    refusal = r"Нажмите кнопку НАЧАТЬ ТЕСТ\. OK"
    line = display.wait_for_line(rf"{refusal} {reader.BUTTON}\b")
    check(line is not None and re.match(rf"{refusal}\b", line[1]) is not None,
          f"the display opens the notice box on the refusal and its OK button: {line!r}")
    print(f"BRAILLE: a refusal: {line[0]!r}, the display shows {line[1]!r}")
    check("  " not in line[0], f"no run of blanks in the refusal's line: {line[0]!r}")
    check(display.wait_for(rf"^{refusal} {reader.BUTTON}") is not None,
          "the notice box has the focus at its OK button, named with the refusal")
    said = [u for u in display.utterances()[first_utterance:] if "Нажмите кнопку" in u]
    check(len(said) == 1, f"Orca says the refusal once: {said!r}")
    key("Return")
    check(display.wait_for(rf"^Проверить {reader.BUTTON}") is not None,
          "Return closes the notice box, and Orca names the focused control again")

    check(move_to(display, rf"^Начать тест {reader.BUTTON}", "shift+Tab"),
          "Shift+Tab reaches Start")
    display.skip()
    first_utterance = len(display.utterances())
    key("space")
    written(display, rf"^Вопрос 1: {FORMULA}$", "question 1 with its formula",
            rf"^Вопрос 1\. {reader.FORMULA_WORDS}\. ", point=r"Вопрос 1\. ")
    reader.started_in_first_cell(display, first_utterance)

    display.skip()
    # The display follows a cell's text while the focus is there: a pupil reads it before the
    # next key, and so does this check.
    reader.fill_table_by_tab(display, lambda: written(display, r"аргумент а, строка 1 1\b",
                                                      "a cell's name and value", whole=False))
    written(display, r"^Ошибка\. Ошибок 1\. Ответ 11111111$", "the verdict of Check",
            r"^Ошибка\. Ошибок 1\. Ответ 1 1 1 1 1 1 1 1\.$", point=r"Ошибка\. Ошибок 1\.")

    # A result cell of a question of three arguments, with its row and a sign: its name in view.
    display.skip()
    reader.move(display, "F7")
    line = display.wait_for_line(r"результат, строка 1, а 1, бэ 1, цэ 1 1\b")
    check(line is not None and line[1].startswith("результат, строка 1"),
          f"a result cell shows its name, row and value on the 40 cells: {line!r}")
    print(f"BRAILLE: a result cell: {line[0]!r}, shown {line[1]!r}")

    check(move_to(display, rf"^Проверить черновик {reader.BUTTON}", "Tab"),
          "Tab reaches Check draft")
    display.skip()
    key("space")
    written(display, r"^Черновик: Ошибка$", "the verdict of Check draft", r"^Черновик\. Ошибка\.$")

    display.skip()
    key("F9")
    # Question 2 tells its arguments after it only where it is the first of its kind.
    written(display, rf"^Вопрос 2: {FORMULA}$", "question 2, after a whole table",
            rf"^Вопрос 2\. {reader.FORMULA_WORDS}\.( |$)", point=r"Вопрос 2\. ")

    reader.move(display, "F5")
    reader.type_digit(display, "0")
    display.skip()
    key("F8")
    written(display, r"^Ошибка\. Ошибок 2\. Ответ пуст$", "the verdict of an empty result",
            r"^Ошибка\. Ошибок 2\. Ответ, пусто\.$", point=r"Ошибка\. Ошибок 2\.")
    display.skip()
    key("F10")
    written(display, r"^Ваша оценка: 2$", "the grade", r"^Ваша оценка, 2\.?$")


def displays(text, cells=CELLS):
    """What a pupil reads of a text from where the display opens it, one display after
    another, as Orca pans: by whole words that fit, a word longer than the display cut."""
    shown, current = [], ""
    for word in text.split(" "):
        while len(word) > cells:
            if current:
                shown.append(current)
                current = ""
            shown.append(word[:cells])
            word = word[cells:]
        joined = f"{current} {word}" if current else word
        if len(joined) <= cells:
            current = joined
        else:
            shown.append(current)
            current = word
    return shown + [current] if current or not shown else shown


def value_of_brailled(formula, a, b, c):
    """The value of a formula as its braille line shows it, "(A или B) -> не C": split at the
    last arrow outside brackets, the lowest rank first, then the rest as Python reads it."""
    for arrow in (" <-> ", " -> "):
        depth, split = 0, None
        for i, sign in enumerate(formula):
            depth += {"(": 1, ")": -1}.get(sign, 0)
            if depth == 0 and formula.startswith(arrow, i):
                split = i
        if split is not None:
            left = value_of_brailled(formula[:split], a, b, c)
            right = value_of_brailled(formula[split + len(arrow):], a, b, c)
            return left == right if arrow == " <-> " else (not left) or right
    python = re.sub(r"\bне\b", " not ", formula)
    python = re.sub(r"\bили\b", " or ", re.sub(r"\bи\b", " and ", python))
    return bool(eval(python, {"A": a, "B": b, "C": c}))


class Reading:
    """What a pupil reads on the display over a whole test: each line written where the display
    opens it (at the focused control), each moment once, and the pans it takes to read it
    whole."""

    def __init__(self, display):
        self.display = display
        self.counted = len(display.lines())
        self.pans = 0
        self.role_pans = 0  # pans only for Orca's sign of a text field, "$l", at a line's end
        self.kinds = {}  # the first 40 cells of each kind of moment, and its pans
        self.cut_cells = []  # the lines of cells that the display opened past their start

    def read(self, kind=None, line=None):
        """Reads every line written since the last reading; the line of a moment under its
        kind."""
        written = self.display.lines()
        last = None
        for text, visible in written[self.counted:]:
            if (text, visible) == last:
                continue
            last = (text, visible)
            opened = text[max(text.find(visible), 0):]
            if text.endswith(" $l") and not re.match(CELL, visible):
                self.cut_cells.append(visible)
            pans = len(displays(re.sub(r" \$l$", "", opened))) - 1
            self.pans += pans
            self.role_pans += len(displays(opened)) - 1 - pans
            if kind and text == line and kind not in self.kinds:
                self.kinds[kind] = (visible[:CELLS], pans)
        self.counted = len(written)


def take_whole_test_by_braille(display):
    """Takes all 30 questions as a pupil who reads only the display does: each question's
    formula as the display shows it, the answer typed by keys, each verdict read; counts the
    keys, the pans that reading every line whole takes, and shows the first 40 cells of each
    kind of moment."""
    reading = Reading(display)
    opening = [line for line, _ in display.lines() if re.match(r"^Тест не начат", line)][-1]
    reading.counted = 0
    reading.read("the opening", opening)
    check(move_to(display, rf"^Начать тест {reader.BUTTON}", "shift+Tab"),
          "Shift+Tab reaches Start")
    kinds = {2: "a later question of two arguments", 3: "a later question of three arguments"}
    for number in range(1, 31):
        key("space" if number == 1 else "F9")
        pattern = (rf"^Вопрос {number}\. " if display.spoken_alike else
                   rf"^Вопрос {number}: ({FORMULA})$")
        line = display.wait_for_line(pattern)
        check(line is not None, f"the display shows question {number}: {line!r}")
        if display.spoken_alike:
            formula, arguments = reader.question_heard(number, line[0])
            value = reader.Reader.value
        else:
            formula = re.match(pattern, line[0]).group(1)
            arguments = 3 if "C" in formula else 2
            value = value_of_brailled
        kind = f"the first question of {arguments} arguments"
        if kind in reading.kinds:
            kind = kinds[arguments]
        rows = ([(r >> 2 & 1, r >> 1 & 1, r & 1) for r in range(8)] if arguments == 3 else
                [(r >> 1 & 1, r & 1, 0) for r in range(4)])
        result = "".join(str(int(value(formula, *map(bool, row)))) for row in rows)
        reading.read(kind, line[0])
        answer_table(display, arguments, rows, result, in_first_cell=number == 1)
        key("F8")
        verdict = display.wait_for_line(r"^Правильно\. Ошибок 0\. Ответ")
        check(verdict is not None, f"question {number} answered right: {verdict!r}")
        reading.read(f"a verdict, {arguments} arguments", verdict[0])
    check(move_to(display, rf"^Выход {reader.BUTTON}", "Tab"), "Tab reaches Exit")
    key("space")
    grade = display.wait_for_line(r"^Ваша оценка")
    check(grade is not None and "5" in grade[0], f"the grade: {grade!r}")
    reading.read("the grade", grade[0])
    for kind, (cells, pans) in reading.kinds.items():
        print(f"BRAILLE: {kind}: {pans} pans, the first {CELLS} cells {cells!r}")
    print(f"BRAILLE: the whole test by braille: {reader.Keys.pressed} keys and {reading.pans} "
          f"pans, {reader.Keys.pressed + reading.pans} in all, and {reading.role_pans} pans more "
          f"where only Orca's '$l' lies past the 40 cells")
    # The program's own short lines (Orca 43) take pans for the opening alone; the spoken words
    # (Orca 46 and later) for the details after each point besides.
    most = 35 if display.spoken_alike else 4
    check(reading.pans <= most, f"the whole test takes at most {most} pans: {reading.pans}")
    check(not reading.cut_cells, f"the display opens every cell's line at its start, after "
          f"Next, Tab, Down, F5 and F7: {len(reading.cut_cells)} opened past it "
          f"{reading.cut_cells[:5]!r}")
    return reading.pans


def answer_table(display, arguments, rows, result, in_first_cell):
    """Types the arguments' columns and the result column by keys: F5, digit and Down down
    each argument column, Tab from the last cell of one to the first of the next, F7, then the
    result column."""
    if not in_first_cell:
        reader.move(display, "F5")
    for column in range(arguments):
        if column:
            for _ in range(8 - len(rows) + 1):
                reader.move(display, "Tab")
        for i, row in enumerate(rows):
            if i:
                reader.move(display, "Down")
            reader.type_digit(display, str(row[column]))
    reader.move(display, "F7")
    for i, digit in enumerate(result):
        if i:
            reader.move(display, "Down")
        reader.type_digit(display, digit)


def take_cells(cells):
    """Reads what brltty writes to the display's terminal, as a display takes it: brltty waits on
    a full terminal, and Orca 48, which asks brltty for a reply when it sets its priority
    (switching between following the focus and the caret), waits with it and presents nothing
    more."""
    while True:
        try:
            if not os.read(cells, 65536):
                return
        except OSError:
            return


def run(program, home, whole_test=False):
    speechd_config = reader.settings(home, braille=True)
    socket = os.path.join(home, "speechd.sock")
    runtime = os.path.join(home, "runtime")
    os.mkdir(runtime, 0o700)
    # BrlAPI on a port of its own (4101 and up), which needs no privilege
    brlapi_host = f"127.0.0.1:{20000 + os.getpid() % 30000}"
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home, XDG_DATA_HOME=home,
               XDG_CACHE_HOME=home, XDG_RUNTIME_DIR=runtime, LC_ALL="C.UTF-8",
               SPEECHD_ADDRESS=f"unix_socket:{socket}", BRLAPI_HOST=brlapi_host,
               BRLAPI_AUTH="none")
    display = Display()
    # The braille display: brltty's TTY driver on a pseudo-terminal of its own.
    cells, terminal = os.openpty()
    tty.setraw(terminal)
    threading.Thread(target=take_cells, args=(cells,), daemon=True).start()
    programs = reader.Programs(env)
    start = programs.start

    try:
        start(["brltty", "--no-daemon", "--quiet", "--braille-driver=tt",
               f"--braille-device=serial:{os.ttyname(terminal)}",
               f"--braille-parameters=lines=1,columns={CELLS}", "--text-table=ru",
               "--screen-driver=no", "--speech-driver=no", "--configuration-file=/dev/null",
               "--preferences-file=/dev/null", f"--writable-directory={home}",
               f"--updatable-directory={home}", f"--pid-file={home}/brltty.pid",
               f"--api-parameters=auth=none,host={brlapi_host}", "--stay-privileged"])
        start(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir",
               speechd_config, "--communication-method", "unix_socket", "--socket-path", socket,
               "--log-dir", home])
        start(reader.orca_command(display.path))
        check(display.wait_for(r"^Screen reader on\.$") is not None, "Orca has started")
        # Orca 51 connects to the display in the background and lays its lines out for cells of
        # its own count until it has: the moments come once Orca has the 40 cells.
        check(display.wait_for_logged(rf"BRAILLE: Display size: \(\s*{CELLS}\s*,\s*1\s*\)"),
              f"Orca writes on the display of {CELLS} cells")
        reader.Stall.listen(start([program], keep_output=True,
                                  QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
        check(display.wait_for(reader.told(r"Тест не начат")) is not None,
              "the window says how to start")
        # Without a line of its own, Orca shows a notification's spoken words on the display.
        display.spoken_alike = not line_of_its_own()
        print(f"BRAILLE: a line of its own: {not display.spoken_alike}")
        if whole_test:
            take_whole_test_by_braille(display)
        else:
            take_moments(display)
    except reader.Stop:
        pass
    finally:
        programs.stop()
        if reader.failures:
            print("What Orca wrote on the display:\n  " +
                  "\n  ".join(repr(line) for line in display.lines()))
            print("What Orca said:\n  " + "\n  ".join(display.utterances()))
            display.tell_the_end()
            programs.tell_outputs()
        display.close()
        os.close(terminal)
        os.close(cells)


with tempfile.TemporaryDirectory() as home:
    run(sys.argv[1], home, "--whole-test" in sys.argv[2:])
print("all checks passed" if not reader.failures else f"{len(reader.failures)} checks failed")
sys.exit(1 if reader.failures else 0)

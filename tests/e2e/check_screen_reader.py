#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The truth-tables authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Takes two questions and the grade by keyboard while the Orca screen reader runs, and checks
what Orca says: the greeting, a reference window's lines, the question at Start and at Next
after a whole table was filled, cells' names, the verdicts of Check and Check draft, the keys of
a pupil who cannot see, and the grade; it counts the keys that one question takes with those
keys. With --whole-test it takes all 30 questions by those keys instead and tells how many
questions were heard. Orca speaks through speech-dispatcher into a silent sound card and writes
each utterance to its debug log as a "SPEECH OUTPUT" line, which this reads.
Usage: check_screen_reader.py PROGRAM [--whole-test] (on a display, inside a session bus that
runs the accessibility bus)."""
import codecs
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import tty

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

from press_keys import press  # noqa: E402


PATIENCE = 60  # seconds to wait for one utterance; a slow machine waits longer, it does not fail
# The words of a formula read aloud, and nothing else: no Latin letters, no signs.
FORMULA_WORDS = r"(?:(?:не|и|или|из|следует|равносильно|равносильны|а|бэ|цэ),? ?)+"
# Orca names a control's role with the accessibility library's name for it, which its versions
# change (a push button is a "push button" to at-spi 2.46, a "button" to 2.56): asked of it here.
# A label's role word is said by Orca 43 only: the lines of a window are heard by their text.
BUTTON, TEXT, NOTIFICATION = (Atspi.role_get_name(role) for role in (
    Atspi.Role.PUSH_BUTTON, Atspi.Role.TEXT, Atspi.Role.NOTIFICATION))


def orca_version():
    """Orca's major version, as it tells it."""
    told = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout
    return int(re.search(r"\d+", told).group())


# Each moment that the program tells by itself (the opening, a question, a verdict, the time, the
# grade) Orca 43 says after the word for a notification's role, in one utterance: the program
# shows a notification there, its Qt (6.4) having no announcements. Orca 48 and later (48 comes
# with Qt 6.8, 51 with Qt 6.11) are told each moment as an announcement, which they say alone,
# with no word of their own before it.
TOLD_ALONE = orca_version() >= 48


class Told(str):
    """The pattern of a moment that the program tells, made by told()."""


def told(pattern):
    return Told(("^" if TOLD_ALONE else rf"^{NOTIFICATION} ") + pattern)


def question(number):
    """The question as Next asks it: the first of its kind tells its arguments after it."""
    return told(r"Вопрос " + str(number) + r"\. (" + FORMULA_WORDS +
                r")\.(?: (Два|Три) аргумента|$)")


def orcas_own(utterance):
    """Whether an utterance is a word of Orca's own, such as a role's, and not the program's nor
    the echo of a key pressed ('space', 'tab', 'left shift'): the program speaks Russian words
    and digits, Orca in the C locale English ones, and the at-spi name of a notification's role
    where it says that role."""
    if utterance == NOTIFICATION:
        return True
    word = utterance.lower()
    echo = word in Keys.named or re.fullmatch(r"(left |right )?(shift|alt|control)", word)
    return re.fullmatch(r"[a-z]+( [a-z]+)*", word) is not None and not echo


MOST_KEYS = 75  # for a question of three arguments, from hearing it to hearing its verdict
# Orca asks an event's source for its name before it presents the event, and drops the event
# when no answer comes within its call's time limit (0.8 s), as from an object gone: on a busy
# machine that may be a control the program has just focused. Orca's log tells that it asked
# and had no answer: both Orca 43 and 48 write "[DEAD]" for an object that did not answer
# (Orca 43 as it takes the event from its queue; Orca 48 for the control's window, which it then
# takes for an inactive one, and may drop the event with no line of its own for the drop), and
# Orca 43 logs "defunct source", Orca 48 "Ignoring defunct object". This only tells the reader
# and ends a wait early, to recover: what passes or fails is decided through the program itself,
# and Orca naming the control after all is a recovery too.
DROPPED = re.compile(r"^.*(?:\[DEAD\]|defunct source|Ignoring defunct object"
                     r"|Accessible is dead).*$", re.MULTILINE)

failures = []


class Stall:
    """Orca's drop made at will, to prove the recovery in focus_heard() on a machine that is not
    busy: with TRUTH_TABLES_STALL_FOCUS=1 in its environment, the check stops the program
    (SIGSTOP) for STOPPED seconds as soon as the program tells the accessibility bus of a focus
    that a key moved, before it can answer Orca's question about that control, and then lets it
    go on. The check hears the focus event on a connection of its own to the accessibility bus,
    in GDBus's own thread, as the message comes."""
    STOPPED = 1.5  # seconds: longer than at-spi's 0.8 s limit for Orca's question
    wanted = os.environ.get("TRUTH_TABLES_STALL_FOCUS") == "1"
    process = None  # the program's
    armed = None  # the key after which the next focus event stops the program
    bus = None

    @classmethod
    def listen(cls, process):
        """Starts listening for the program's focus events, which stop it while armed."""
        if not cls.wanted:
            return
        cls.process = process
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                    "GetAddress", None, GLib.VariantType("(s)"),
                                    Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
        cls.bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        cls.bus.add_filter(cls.filter)
        for rule in ("type='signal',interface='org.a11y.atspi.Event.Object',"
                     "member='StateChanged',arg0='focused'",
                     "type='signal',interface='org.a11y.atspi.Event.Focus'"):
            cls.bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                              "org.freedesktop.DBus", "AddMatch", GLib.Variant("(s)", (rule,)),
                              None, Gio.DBusCallFlags.NONE, -1, None)

    @classmethod
    def filter(cls, connection, message, incoming):
        if incoming and cls.armed and message.get_message_type() == Gio.DBusMessageType.SIGNAL:
            member = message.get_member()
            body = message.get_body()
            focused = member == "Focus" or (
                member == "StateChanged" and body.get_child_value(1).get_int32() == 1)
            if focused:
                Programs.signal(cls.process, signal.SIGSTOP)
                threading.Timer(cls.STOPPED, cls.resume, (cls.armed,)).start()
                cls.armed = None
        return message

    @classmethod
    def resume(cls, name):
        Programs.signal(cls.process, signal.SIGCONT)
        print(f"STALL  : the program stopped for {cls.STOPPED} s at its focus event after {name}",
              flush=True)

    @classmethod
    def arm(cls, name):
        if cls.wanted and cls.process:
            cls.armed = name


class Stop(Exception):
    """Each step starts where the one before left the focus: after a failure the rest is moot."""


def check(condition, what):
    print(("PASS   : " if condition else "FAIL!  : ") + what)
    if not condition:
        failures.append(what)
        raise Stop


class Speech:
    """What Orca has said so far. Orca writes its debug log through a buffer that it flushes only
    now and then, except into a terminal, where it writes line by line: so the log goes to a
    pseudo-terminal, which a thread drains."""

    def __init__(self):
        self.master, self.terminal = os.openpty()
        tty.setraw(self.terminal)
        self.path = os.ttyname(self.terminal)
        self.text = ""
        self.lock = threading.Lock()
        self.heard = 0  # utterances already looked at
        self.logged_when_heard = 0  # how long the log was when the last awaited thing came
        self.last_focus = None  # what Orca said of the control it last named as focused
        threading.Thread(target=self.drain, daemon=True).start()

    def drain(self):
        # A read may end inside a letter of two bytes: the decoder keeps the first for the next.
        decoder = codecs.getincrementaldecoder("utf-8")(errors="replace")
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            with self.lock:
                self.text += decoder.decode(chunk)

    def close(self):
        os.close(self.terminal)
        os.close(self.master)

    def heard_now(self):
        with self.lock:
            self.logged_when_heard = len(self.text)

    def tell_the_end(self):
        """After a failure, tells a stalled Orca from a silent program: keeps Orca's whole log
        beside the test and prints what Orca logged after the last thing awaited came."""
        with self.lock:
            text = self.text
        name = os.path.splitext(os.path.basename(sys.argv[0]))[0]
        path = os.path.abspath(f"{name}.orca.log")
        with open(path, "w") as f:
            f.write(text)
        since = text[self.logged_when_heard:]
        print(f"Orca's log after the last thing awaited ({len(since)} characters; the whole "
              f"log is in {path}):\n" + since[:20000])

    def utterances(self):
        """What was said, one utterance each, as Orca logs them."""
        with self.lock:
            return re.findall(r"SPEECH OUTPUT: '(.*?)' ?\{", self.text)

    def wait_for(self, pattern, give_up=lambda: False, skip=lambda said: False):
        """The first new utterance that matches and is not to be skipped, or None when none
        comes in time or give_up says that none will. Where Orca says a moment that the program
        tells alone (a pattern made by told()), a word of Orca's own just before it fails the
        check: the word for a notification's role, say."""
        deadline = time.time() + PATIENCE
        while time.time() < deadline:
            said = self.utterances()
            for i in range(self.heard, len(said)):
                if re.search(pattern, said[i]) and not skip(said[i]):
                    self.heard = i + 1
                    self.heard_now()
                    if isinstance(pattern, Told) and TOLD_ALONE and i and orcas_own(said[i - 1]):
                        check(False, f"Orca says {said[i]!r} alone, with no word of its own "
                              f"before it: {said[i - 1]!r}")
                    if re.search(FOCUSED, said[i]):
                        self.last_focus = said[i]
                    return said[i]
            if give_up():
                return None
            time.sleep(0.05)
        return None

    def logged(self):
        """How long the log is now: a place to look for what Orca logs from here on."""
        with self.lock:
            return len(self.text)

    def dropped_since(self, place):
        """The line in which Orca logged, after place, that it dropped an event as from an
        object gone, or None."""
        with self.lock:
            dropped = DROPPED.search(self.text, place)
        return dropped.group(0).strip() if dropped else None

    def said_since(self, first, pattern):
        """Whether an utterance from the first-th on matches, heard or not."""
        return any(re.search(pattern, said) for said in self.utterances()[first:])

    def wait_for_focus(self, give_up=lambda: False):
        """The next control that Orca names as it takes the focus: another than the one it
        named last, which Where Am I may have named again."""
        last = control_named(self.last_focus)
        return self.wait_for(FOCUSED, give_up, lambda said: control_named(said) == last)


FOCUSED = rf"({BUTTON}|{TEXT})\.?$"


def control_named(said):
    """The name of the control in what Orca says as the control takes the focus."""
    return re.sub(rf" ?{FOCUSED}", "", said) if said else None


class Keys:
    """Every key pressed, so that a stretch of the test can count its keys, and the names of
    the keys, which Orca echoes."""
    pressed = 0
    named = set()


def key(name, counted=True):
    """Presses a key, as a pupil's keyboard sends it; counted=False for a key that takes no step
    of the answer."""
    press(name)
    Keys.pressed += counted
    Keys.named.update(name.lower().split("+"))


def program_control(matches, deepest):
    """The program on the accessibility bus (None where it is not there) and the first of its
    controls, no deeper than deepest, that matches (None where none does), asked of the program
    itself as Orca asks it."""
    def search(node, depth=0):
        if matches(node):
            return node
        for i in range(node.get_child_count() if depth < deepest else 0):
            child = node.get_child_at_index(i)
            found = child and search(child, depth + 1)
            if found:
                return found
        return None

    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app and app.get_name() == "truth-tables":
            return app, search(app)
    return None, None


def focused_control():
    """The name and role of the control that the program has focused, asked of the program
    itself through the accessibility bus, as Orca asks it; None when nothing is focused. The
    question waits for the program as long as any other wait here."""
    Atspi.set_timeout(PATIENCE * 1000, PATIENCE * 1000)
    _, node = program_control(
        lambda node: node.get_state_set().contains(Atspi.StateType.FOCUSED), 12)
    return (node.get_name(), node.get_role_name()) if node else None


def focus_heard(speech, name):
    """Presses a key that moves the focus and returns what Orca says of the control it
    reaches, or None when Orca names none. Where Orca says nothing because it took the
    control, slow to answer on a busy machine, for one gone, this tells so, checks through the
    program itself that the key did move the focus, and asks Orca where the focus is, as a
    pupil who heard nothing would: with Where Am I, Enter on the keypad. A key that moved no
    focus, or a control whose name is never said, is the program's fault and still fails."""
    place = speech.logged()
    before = speech.last_focus
    Stall.arm(name)
    key(name)
    said = speech.wait_for_focus(give_up=lambda: speech.dropped_since(place) is not None)
    if said is not None:
        return said
    dropped = speech.dropped_since(place)
    if dropped is None:
        return None
    focused = focused_control()
    print(f"NOTE   : after {name} Orca named nothing yet and asked the program in vain "
          f"(\"{dropped}\"); the program has focused {focused!r}, after {before!r}")
    if focused is None or not focused[0] or focused[0] == control_named(before):
        return None  # the key moved no focus
    # Orca may yet name it from a later event; otherwise Where Am I names it. A control is
    # told by its whole name: one may begin another's ("Проверить", "Проверить черновик").
    now = focused[0]
    said = speech.wait_for(FOCUSED, give_up=lambda: True,
                           skip=lambda said: control_named(said) != now)
    if said is not None:
        print(f"NOTE   : Orca named it after all: {said!r}")
        return said
    key("KP_Enter", counted=False)
    said = speech.wait_for(FOCUSED)
    print(f"NOTE   : Where Am I: {said!r}")
    if said is not None and control_named(said) == now:
        return said
    # Where Am I has told another control, the one before where Orca never took the move, or
    # none; and Orca does not name the control it holds when that is focused again. So the
    # pupil moves away and back, which Orca hears as two moves: Tab and Shift+Tab, which move
    # along the same chain (Down or Up once more may move nowhere, at the table's edge, and F5
    # or F7 once more moves nowhere), and again where Orca drops a move of these too.
    away, back = ("shift+Tab", "Tab") if name == "shift+Tab" else ("Tab", "shift+Tab")
    for _ in range(3):
        place = speech.logged()
        key(away, counted=False)
        speech.wait_for(FOCUSED, give_up=lambda: speech.dropped_since(place) is not None,
                        skip=lambda said: control_named(said) == now)
        place = speech.logged()
        key(back, counted=False)
        said = speech.wait_for(FOCUSED, give_up=lambda: speech.dropped_since(place) is not None,
                               skip=lambda said: control_named(said) != now)
        print(f"NOTE   : {away} and {back}: {said!r}")
        if said is not None or speech.dropped_since(place) is None:
            return said
    return None


class Reader:
    """Reads a formula said in words, as the program says it, and gives its value for the
    arguments: a teacher's reading turned back into the operations, with a reader of its own."""

    def __init__(self, words):
        self.words = words.replace(",", " , ").split()
        self.at = 0

    @staticmethod
    def value(words, a, b, c):
        reader = Reader(words)
        reader.values = {"а": a, "бэ": b, "цэ": c}
        result = reader.equivalence()
        assert reader.at == len(reader.words), words
        return result

    def take(self, word):
        if self.at < len(self.words) and self.words[self.at] == word:
            self.at += 1
            return True
        return False

    def framed(self, second):
        """The two parts of an operation said with its structure first, "и X, и Y": a pause,
        then the word where the second part begins."""
        first = self.equivalence()
        self.take(",")
        assert self.take(second), self.words
        return first, self.equivalence()

    def equivalence(self):
        if self.take("равносильны"):
            left, right = self.framed("и")
            return left == right
        value = self.implication()
        while self.take("равносильно"):
            value = value == self.implication()
        return value

    def implication(self):
        if not self.take("из"):
            return self.disjunction()
        premise, conclusion = self.framed("следует")
        return not premise or conclusion

    def disjunction(self):
        if self.take("или"):
            left, right = self.framed("или")
            return left or right
        value = self.conjunction()
        while self.take("или"):
            value = self.conjunction() or value
        return value

    def conjunction(self):
        if self.take("и"):
            left, right = self.framed("и")
            return left and right
        value = self.negation()
        while self.take("и"):
            value = self.negation() and value
        return value

    def negation(self):
        if self.take("не"):
            return not self.negation()
        # A pause, written as a comma, sets apart a group said with its structure first; the
        # pause after it ends the operation around it too.
        if self.take(","):
            return self.equivalence()
        word = self.words[self.at]
        self.at += 1
        return self.values[word]


def answer_columns(formula, arguments):
    """The argument and result columns of the right answer, row 1 first."""
    rows = [(r >> 2 & 1, r >> 1 & 1, r & 1) for r in range(8)] if arguments == 3 else \
        [(r >> 1 & 1, r & 1, 0) for r in range(4)]
    columns = [[str(row[i]) for row in rows] for i in range(arguments)]
    columns.append([str(int(Reader.value(formula, *map(bool, row)))) for row in rows])
    return columns


def move(speech, name):
    """Presses a key that moves the focus and waits until Orca names the control it reaches, as
    a pupil who listens does before the next key; Orca falls behind keys that come faster."""
    said = focus_heard(speech, name)
    if said is None:
        check(False, f"{name} moves the focus, and Orca names the control")
    return said


def type_digit(speech, digit):
    """Types a digit into the focused cell and waits until Orca echoes it."""
    key(digit)
    if speech.wait_for(rf"^{digit}\s*$") is None:
        check(False, f"Orca echoes the {digit} typed")


def fill_column(speech, digits):
    """Types a column from its first cell down, with the arrow key between the cells."""
    for i, digit in enumerate(digits):
        if i:
            move(speech, "Down")
        type_digit(speech, digit)


def answer_by_keys(speech, number, formula, arguments, in_first_cell=False):
    """Answers a question right with the keys of a pupil who cannot see, from the first
    argument cell to Check, and hears the verdict. Tab goes on from the last cell of an argument
    column to the first of the next."""
    a, b, *c, r = answer_columns(formula, arguments)
    if not in_first_cell:
        move(speech, "F5")
    fill_column(speech, a)
    for column in [b, *c]:
        for _ in range(8 - len(column) + 1):
            move(speech, "Tab")
        fill_column(speech, column)
    arguments_of_row_1 = "а 0, бэ 0" + (", цэ 0" if c else "")  # C only where it is used
    said = move(speech, "F7")
    if not said.startswith(f"результат, строка 1, {arguments_of_row_1} {TEXT}"):
        check(False, f"the first result cell says its row's arguments: {said!r}")
    fill_column(speech, r)
    key("F8")
    said = speech.wait_for(told(r"(Правильно|Ошибка)\. "))
    check(said is not None and re.search(told(r"Правильно\. Ошибок \d+\. Ответ " +
                                               " ".join(r) + r"\.$"), said),
          f"question {number} answered right by keys: {said!r}")


def move_to(speech, pattern, step):
    """Presses step (Tab or shift+Tab) until Orca names a control that matches."""
    for _ in range(20):
        focused = focus_heard(speech, step)
        if focused is None:
            return False
        if re.search(pattern, focused):
            return True
    return False


def press_and_hear(speech, pattern, what, name="space"):
    key(name)
    said = speech.wait_for(pattern)
    check(said is not None, f"{what}: {said!r}")
    return said


def question_heard(number, said):
    """The formula in words and the number of arguments of a question as it was said."""
    heard = re.search(question(number), said)
    formula = heard.group(1).strip()
    return formula, 3 if "цэ" in formula.replace(",", " ").split() else 2


def settings(home, braille=False):
    """A private home: a silent sound card, speech-dispatcher with the Russian espeak-ng voice,
    and Orca with speech on and braille as asked (braille is off for the speech alone: without a
    braille display Orca 43 and 48 would wait for one). Up to Orca 48, Orca reads them from
    orca/user-settings.conf in the home's data folder; Orca 51 from GSettings alone, here a key
    file in the home's configuration folder, which orca_command() has GLib read."""
    with open(os.path.join(home, ".asoundrc"), "w") as f:
        f.write("pcm.!default { type null }\n")
    speechd = os.path.join(home, "speech-dispatcher")
    shutil.copytree("/etc/speech-dispatcher", speechd)
    with open(os.path.join(speechd, "speechd.conf"), "a") as f:
        f.write('AudioOutputMethod "alsa"\nDefaultLanguage "ru"\nDefaultModule espeak-ng\n'
                'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n')
    orca = os.path.join(home, "orca")
    os.mkdir(orca)
    with open(os.path.join(orca, "user-settings.conf"), "w") as f:
        json.dump({"general": {"enableBraille": braille, "enableSpeech": True},
                   "profiles": {"default": {"profile": ["Default", "default"]}},
                   "pronunciations": {}, "keybindings": {}}, f)
    keyfile = os.path.join(home, "glib-2.0", "settings", "keyfile")
    os.makedirs(os.path.dirname(keyfile))
    with open(keyfile, "w") as f:
        f.write(f"[org/gnome/orca/default/braille]\nenabled={str(braille).lower()}\n"
                "[org/gnome/orca/default/speech]\nenable=true\n")
    return speechd


def take_question_by_keys(speech, number, said):
    """Takes a question that has just been heard with the keys of a pupil who cannot see, as
    one would: hears it again, answers, and hears the verdict; counts the keys. Then tries the
    keys that change nothing of the answer."""
    formula, arguments = question_heard(number, said)
    first = Keys.pressed
    press_and_hear(speech, question(number), "F2 says the question again", "F2")
    answer_by_keys(speech, number, formula, arguments)
    keys = Keys.pressed - first
    print(f"KEYS   : {keys} keys for question {number} ({arguments} arguments), from hearing it "
          f"to hearing its verdict")
    check(keys <= MOST_KEYS, f"at most {MOST_KEYS} keys for a question")
    press_and_hear(speech, told(r"Уже проверено\. Правильно\. Ошибок \d+\. Ответ "),
                   "Check pressed again says the verdict that stands", "F8")
    press_and_hear(speech, told(r"Время, \d+ минут[аы]? \d+ секунд[аы]?\.$"),
                   "F3 says the time", "F3")
    row = 7 if arguments == 3 else 3
    press_and_hear(speech, rf"^результат, строка {row}, а \d, бэ \d(, цэ \d)? {TEXT}",
                   "Up moves up the result column, whose cells say their row's arguments", "Up")


def take_whole_test(speech):
    """Takes all 30 questions by the keys of a pupil who cannot see, answering each from what
    was heard, and tells how many questions were heard as they were shown."""
    heard = 0
    keys = []
    for number in range(1, 31):
        first_utterance = len(speech.utterances())
        key("space" if number == 1 else "F9")
        said = speech.wait_for(question(number))
        if said is None:
            print(f"UNHEARD: question {number}; F2 asks for it again")
            key("F2")
            said = speech.wait_for(question(number))
            check(said is not None, f"F2 says question {number}")
        else:
            heard += 1
        first = Keys.pressed
        formula, arguments = question_heard(number, said)
        if number == 1:
            started_in_first_cell(speech, first_utterance)
        answer_by_keys(speech, number, formula, arguments, in_first_cell=number == 1)
        keys.append((arguments, Keys.pressed - first))
    for arguments in (3, 2):
        counts = [k for a, k in keys if a == arguments]
        if counts:
            print(f"KEYS   : {arguments} arguments, {len(counts)} questions, {min(counts)} to "
                  f"{max(counts)} keys each from hearing the question to hearing its verdict")
    print(f"KEYS   : {Keys.pressed} keys in all, from the opening to the last verdict")
    check(heard == 30, f"{heard} of 30 questions heard as they were shown")
    check(move_to(speech, rf"^Выход {BUTTON}", "Tab"), "Tab reaches Exit")
    press_and_hear(speech, told(r"Ваша оценка, 5\.?$"), "Exit speaks the grade")


def started_in_first_cell(speech, first_utterance):
    """Start has put the focus in the first argument cell, which Orca names before the
    question it then speaks."""
    check(speech.said_since(first_utterance, rf"^аргумент а, строка 1 {TEXT}"),
          "Start puts the focus in the first cell, which names its column and row: "
          "'аргумент а, строка 1'")


def fill_table_by_tab(speech, in_first_cell=lambda: None):
    """Fills every argument and result cell and the first draft column from the first argument
    cell on as Tab goes through them, as a pupil with no other key would: the whole table is
    emptied on Next. in_first_cell checks what the first cell shows once it holds its digit,
    before the focus leaves it."""
    for column in range(9):  # A, B, C, D1 to D5, R
        for row in range(8):
            if column in (0, 1, 2, 3, 8):
                type_digit(speech, "1")
            if column == 0 and row == 0:
                in_first_cell()
            said = move(speech, "Tab")
    check(said.startswith(f"заголовок столбца, черновик 1 {TEXT}"),
          "Tab goes on from the last result cell to the draft headers")
    check(move_to(speech, rf"^Проверить {BUTTON}", "Tab"), "Tab reaches Check")
    press_and_hear(speech, told(r"Ошибка\. Ошибок 1\. Ответ 1 1 1 1 1 1 1 1\.$"),
                   "Check speaks the verdict, the error count and the answer")


def orca_command(log):
    """Orca with the settings that settings() wrote into the private home (XDG_DATA_HOME and
    XDG_CONFIG_HOME), writing its debug log to log. No folder of settings is given on its command
    line, which Orca 51 no longer takes. Orca is started so that no other Orca on the machine stops
    it: Orca refuses to start while another of the same user runs (another test, a maintainer's
    own screen reader, a run in a root of another release), so it runs in a process namespace of
    its own, where it sees no other. Where namespaces cannot be had, it runs as it is, and says
    so."""
    alone = ["unshare", "--pid", "--mount-proc", "--kill-child=SIGTERM"]
    if os.getuid() != 0:
        alone.insert(1, "--map-current-user")
    if subprocess.run(alone + ["true"], stderr=subprocess.DEVNULL).returncode != 0:
        print("NOTE   : no process namespace here; Orca fails to start if another one runs")
        alone = []
    return alone + ["env", "GSETTINGS_BACKEND=keyfile", "orca", "--debug-file", log]


class Programs:
    """The programs a check starts, with the environment it gives them; ended last first. Each
    runs in a process group of its own with whatever it starts (speech-dispatcher's voice, Orca in
    its namespace), and a program has ended once nothing of its group is left, so that no process
    writes into the private home while it is being removed."""

    def __init__(self, env):
        self.env = env
        self.started = []
        self.outputs = []  # the files that keep what a program wrote

    def start(self, command, keep_output=False, **extra):
        """keep_output keeps what the program writes, to be told after a failure: the program
        under test, whose warnings (Qt's, say) tell what it met."""
        output = subprocess.DEVNULL
        if keep_output:
            path = os.path.join(self.env["HOME"], os.path.basename(command[0]) + ".output")
            output = open(path, "w")
            self.outputs.append(path)
        self.started.append(subprocess.Popen(command, env=dict(self.env, **extra),
                                             stdout=output, stderr=output,
                                             start_new_session=True))
        if keep_output:
            output.close()
        return self.started[-1]

    def tell_outputs(self):
        for path in self.outputs:
            with open(path, errors="replace") as f:
                print(f"What {os.path.basename(path)} held:\n" + f.read()[-6000:])

    @staticmethod
    def signal(process, number):
        try:
            os.killpg(process.pid, number)
            return True
        except ProcessLookupError:
            return False

    def stop(self):
        for process in reversed(self.started):
            self.signal(process, signal.SIGTERM)
        for process in reversed(self.started):
            for last in (signal.SIGKILL, None):
                deadline = time.time() + 10
                while self.signal(process, 0) and time.time() < deadline:
                    process.poll()  # reaps the group's leader once it ends
                    time.sleep(0.05)
                if last:
                    self.signal(process, last)
            process.wait()


def run(program, home, whole_test):
    speechd_config = settings(home)
    socket = os.path.join(home, "speechd.sock")
    runtime = os.path.join(home, "runtime")
    os.mkdir(runtime, 0o700)
    # Orca speaks English in the C locale: its own words in the log do not depend on the machine.
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home, XDG_DATA_HOME=home,
               XDG_CACHE_HOME=home, XDG_RUNTIME_DIR=runtime, LC_ALL="C.UTF-8",
               SPEECHD_ADDRESS=f"unix_socket:{socket}")
    speech = Speech()
    programs = Programs(env)
    start = programs.start

    try:
        start(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir",
               speechd_config, "--communication-method", "unix_socket", "--socket-path", socket,
               "--log-dir", home])
        start(orca_command(speech.path))
        check(speech.wait_for(r"^Screen reader on\.$") is not None, "Orca has started")
        Stall.listen(start([program], keep_output=True, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
        check(speech.wait_for(told(r"Тест не начат\. Shift Tab 4 раза, пробел\. .* F2, вопрос, "))
              is not None,
              "the window says how to start, and the keys, once Orca has named the focused "
              "button")

        check(move_to(speech, rf"^Порядок действий {BUTTON}", "shift+Tab"),
              "Shift+Tab reaches the precedence button")
        press_and_hear(speech, r"^Логические операции имеют следующий приоритет\b",
                       "the precedence window reads its first line as it opens")
        key("Tab")
        check(speech.wait_for(r"^действия в скобках, инверсия, конъюнкция\b") is not None,
              "Tab reads the precedence window's next line")
        key("alt+F4")
        check(speech.wait_for(rf"^Порядок действий {BUTTON}") is not None,
              "closing it gives the focus back to its button")

        check(move_to(speech, rf"^Начать тест {BUTTON}", "shift+Tab"),
              "Shift+Tab reaches Start")
        if whole_test:
            take_whole_test(speech)
            return
        first_utterance = len(speech.utterances())
        press_and_hear(speech, question(1), "Start speaks question 1 in words")
        started_in_first_cell(speech, first_utterance)
        # F5 where the focus already is moves nothing; the cell is told all the same.
        press_and_hear(speech, told(r"аргумент а, строка 1, пусто\.$"),
                       "F5 in the first argument cell tells the cell", "F5")
        fill_table_by_tab(speech)
        check(move_to(speech, rf"^Проверить черновик {BUTTON}", "shift+Tab"),
              "Shift+Tab reaches Check draft")
        press_and_hear(speech, told(r"Черновик\. Ошибка\.$"),
                       "Check draft speaks its verdict")

        check(move_to(speech, rf"^Следующий вопрос {BUTTON}", "Tab"), "Tab reaches Next")
        said = press_and_hear(speech, question(2),
                              "Next speaks question 2 in words after a whole table was filled")
        take_question_by_keys(speech, 2, said)

        check(move_to(speech, rf"^Выход {BUTTON}", "Tab"), "Tab reaches Exit")
        press_and_hear(speech, told(r"Ваша оценка, 3\.?$"), "Exit speaks the grade")
    except Stop:
        pass
    finally:
        programs.stop()
        if failures:
            print("What Orca said:\n  " + "\n  ".join(speech.utterances()))
            speech.tell_the_end()
            programs.tell_outputs()
        speech.close()


if __name__ == "__main__":  # check_braille.py takes its steps from here
    with tempfile.TemporaryDirectory() as home:
        run(sys.argv[1], home, "--whole-test" in sys.argv[2:])
    print("all checks passed" if not failures else f"{len(failures)} checks failed")
    sys.exit(1 if failures else 0)

#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The truth-tables authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Takes one question and the grade by keyboard while the Orca screen reader runs, and checks
what Orca says: the greeting, a reference window's lines, the question at Start and at Next, a
cell's name, the verdicts of Check and Check draft, and the grade. Orca speaks through speech-dispatcher into a silent sound
card and writes each utterance to its debug log as a "SPEECH OUTPUT" line, which this reads.
Usage: check_screen_reader.py PROGRAM (on a display, inside a session bus that runs the
accessibility bus)."""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import tty

PATIENCE = 30  # seconds to wait for one utterance; a slow machine waits longer, it does not fail
# The words of a formula read aloud, and nothing else: no Latin letters, no signs.
FORMULA_WORDS = r"(?:(?:не|и|или|из|следует|равносильно|в скобках|а|бэ|цэ),? ?)+"
QUESTION = r"notification Вопрос {}\. Формула: " + FORMULA_WORDS + r"\. (Два|Три) аргумента"

failures = []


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
        threading.Thread(target=self.drain, daemon=True).start()

    def drain(self):
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            with self.lock:
                self.text += chunk.decode("utf-8", errors="replace")

    def close(self):
        os.close(self.terminal)
        os.close(self.master)

    def utterances(self):
        with self.lock:
            return re.findall(r"SPEECH OUTPUT: '(.*?)' ?\{", self.text)

    def wait_for(self, pattern):
        """The first new utterance that matches, or None when none comes in time."""
        deadline = time.time() + PATIENCE
        while time.time() < deadline:
            said = self.utterances()
            for i in range(self.heard, len(said)):
                if re.search(pattern, said[i]):
                    self.heard = i + 1
                    return said[i]
            time.sleep(0.05)
        return None

    def wait_for_focus(self):
        """The next control that Orca names as it takes the focus."""
        return self.wait_for(r"(push button|text)\.?$")


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def move_to(speech, pattern, step):
    """Presses step (Tab or shift+Tab) until Orca names a control that matches."""
    for _ in range(20):
        key(step)
        focused = speech.wait_for_focus()
        if focused is None:
            return False
        if re.search(pattern, focused):
            return True
    return False


def press_and_hear(speech, pattern, what):
    key("space")
    said = speech.wait_for(pattern)
    check(said is not None, f"{what}: {said!r}")


def settings(home):
    """A private home: a silent sound card, speech-dispatcher with the Russian espeak-ng voice,
    and Orca with braille off (without a braille display it would wait for one)."""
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
        json.dump({"general": {"enableBraille": False, "enableSpeech": True},
                   "profiles": {"default": {"profile": ["Default", "default"]}},
                   "pronunciations": {}, "keybindings": {}}, f)
    return speechd, orca


def take_question(speech, number):
    """Fills A1 alone, so that the answer is wrong, and checks it."""
    check(move_to(speech, r"^аргумент а, строка 1 text", "Tab"),
          "a cell names its column and row: 'аргумент а, строка 1'")
    key("1")
    check(move_to(speech, r"^Проверить push button", "shift+Tab"), "Shift+Tab reaches Check")
    press_and_hear(speech, rf"^notification Ошибка\. Был дан ответ: ничего\. Ошибок: {number}\.$",
                   "Check speaks the verdict, the answer and the error count")


def run(program, home):
    speechd_config, orca_prefs = settings(home)
    socket = os.path.join(home, "speechd.sock")
    runtime = os.path.join(home, "runtime")
    os.mkdir(runtime, 0o700)
    # Orca speaks English in the C locale: its own words in the log do not depend on the machine.
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home, XDG_DATA_HOME=home,
               XDG_CACHE_HOME=home, XDG_RUNTIME_DIR=runtime, LC_ALL="C.UTF-8",
               SPEECHD_ADDRESS=f"unix_socket:{socket}")
    speech = Speech()
    started = []

    def start(command, **extra):
        started.append(subprocess.Popen(command, env=dict(env, **extra),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))

    try:
        start(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir",
               speechd_config, "--communication-method", "unix_socket", "--socket-path", socket,
               "--log-dir", home])
        start(["orca", "--user-prefs", orca_prefs, "--debug-file", speech.path])
        check(speech.wait_for(r"^Screen reader on\.$") is not None, "Orca has started")
        start([program], QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        check(speech.wait_for(r"^notification Тест ещё не начат\. Чтобы начать, нажмите "
                              r"Shift\+Tab четыре раза") is not None,
              "the window says how to start once Orca has named the focused button")

        check(move_to(speech, r"^Порядок действий push button", "shift+Tab"),
              "Shift+Tab reaches the precedence button")
        press_and_hear(speech, r"^Логические операции имеют следующий приоритет: label",
                       "the precedence window reads its first line as it opens")
        key("Tab")
        check(speech.wait_for(r"^действия в скобках, инверсия, конъюнкция, label") is not None,
              "Tab reads the precedence window's next line")
        key("alt+F4")
        check(speech.wait_for(r"^Порядок действий push button") is not None,
              "closing it gives the focus back to its button")

        check(move_to(speech, r"^Начать тест push button", "shift+Tab"),
              "Shift+Tab reaches Start")
        press_and_hear(speech, QUESTION.format(1), "Start speaks question 1 in words")
        take_question(speech, 1)
        check(move_to(speech, r"^Проверить черновик push button", "shift+Tab"),
              "Shift+Tab reaches Check draft")
        press_and_hear(speech, r"^notification Черновик: Ошибка\.$",
                       "Check draft speaks its verdict")

        check(move_to(speech, r"^Следующий вопрос push button", "Tab"), "Tab reaches Next")
        press_and_hear(speech, QUESTION.format(2), "Next speaks question 2 in words")
        take_question(speech, 2)
        check(move_to(speech, r"^Выход push button", "Tab"), "Tab reaches Exit")
        press_and_hear(speech, r"^notification Ваша оценка: 2\.?$", "Exit speaks the grade")
    except Stop:
        pass
    finally:
        for process in reversed(started):
            process.terminate()
        for process in reversed(started):
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        if failures:
            print("What Orca said:\n  " + "\n  ".join(speech.utterances()))
        speech.close()


with tempfile.TemporaryDirectory() as home:
    run(sys.argv[1], home)
print("all checks passed" if not failures else f"{len(failures)} checks failed")
sys.exit(1 if failures else 0)

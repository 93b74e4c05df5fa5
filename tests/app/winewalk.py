#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The kanjiaid developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows installer as a student meets it, under Wine, in a fresh Wine
# prefix on a private Xvfb: a silent install (twice: the second upgrades the
# first in place), the Start-menu shortcut pointing at the installed
# program, that program started as the shortcut starts it; while it runs, an
# install over it and an uninstall must both stop with status 2 and change
# nothing. Each window is read through UI Automation (what Wine answers of
# it) and walked with the keyboard: the dictionary window, Shift+Tab and
# Space on "Check Expression", Shift+Tab and Space on "Back to Main", Alt
# and Return for the help text, Return on its OK, "bright" typed and searched
# for and Ctrl+K, which must open the writing window, Escape, which must
# close it, then Exit from the keyboard (Shift+Tab from the search button,
# Space), which must end the program with status 0. Each window is found
# by its title through X11 and screenshot. Then a silent uninstall, which
# must leave no file, shortcut or Uninstall key.
#   winewalk.py SETUP.EXE GRABWINDOW UIAREAD.EXE OUTPUT_DIR
#   winewalk.py --automation PROGRAM.EXE UIAREAD.EXE OUTPUT_DIR
#       only what a UI Automation client reads and does under this machine's
#       Wine (Debian 13's Wine 10 reads more than Debian 12's Wine 8):
#       automation_walk() below
# The window titles are the ones tests/support/walking.py gives (English).
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.dont_write_bytecode = True  # no cache of the walk's modules in the source tree
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from walking import (EXPRESSION_CAPTION, MAIN_CAPTION, MESSAGE_TITLE, WRITING_CAPTION,  # noqa: E402
                     Session, WalkFailed, catalogue, end_with_this_process, expect_end, poll,
                     screenshot)

UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\kanjiaid"
SHORTCUT = "Kanji Learning Program.lnk"


class Wine:
    """A Wine prefix of the walk's own, on the session's display."""

    def __init__(self, session):
        self.session = session
        self.prefix = tempfile.mkdtemp(prefix="kanjiaid-wine-")
        self.env = dict(session.env, WINEPREFIX=self.prefix, WINEDEBUG="-all",
                        WINEARCH="win64", WINEDLLOVERRIDES="mscoree,mshtml=")
        user = os.environ.get("USER") or subprocess.run(
            ["id", "-un"], capture_output=True, text=True).stdout.strip()
        self.home = Path(self.prefix) / "drive_c" / "users" / user

    def run(self, *arguments, check=True):
        # Right after the prefix's programs were killed, Wine's loader now and
        # then fails to start the next one at all ("ShellExecuteEx failed:
        # Internal error"): the program never ran, so it is started again,
        # twice at most, and a program that ran is never run twice.
        for attempt in range(3):
            result = subprocess.run(["wine", *arguments], env=self.env, capture_output=True,
                                    text=True, errors="replace")
            if result.returncode == 0 or "ShellExecuteEx failed" not in result.stdout + result.stderr:
                break
            print(f"(Wine could not start {arguments[0]}; attempt {attempt + 2})")
            self.settle()
            time.sleep(2)
        if check and result.returncode != 0:
            raise WalkFailed(f"wine {' '.join(arguments)} ended with status {result.returncode}:"
                             f" {result.stdout}{result.stderr}")
        return result

    def start(self, program, log=None, env=None):
        """Starts the program in its own folder, as a shortcut does; its output
        goes to the log, or nowhere."""
        with open(log or os.devnull, "wb") as output:
            return subprocess.Popen(["wine", str(program)], env=env or self.env,
                                    cwd=Path(program).parent, stdout=output,
                                    stderr=subprocess.STDOUT, preexec_fn=end_with_this_process)

    def windows_path(self, path):
        return subprocess.run(["winepath", "-w", str(path)], env=self.env, capture_output=True,
                              text=True, check=True).stdout.strip()

    def boot(self):
        """Makes the prefix. No window manager runs on the walk's display:
        Wine manages its windows itself, or it would wait two seconds on one
        for each window hidden."""
        self.run("wineboot", "-i")
        self.run("reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Managed", "/t", "REG_SZ",
                 "/d", "N", "/f")
        self.settle()

    def settle(self):
        """Waits until every program of the prefix has ended."""
        subprocess.run(["wineserver", "-w"], env=self.env, check=True)

    def kill(self):
        subprocess.run(["wineserver", "-k"], env=self.env, capture_output=True)

    def stop_all(self):
        """Ends every program of the prefix, and waits until they have."""
        self.kill()
        self.settle()

    def end(self):
        self.kill()
        shutil.rmtree(self.prefix, ignore_errors=True)


def xdotool(env, *arguments):
    return subprocess.run(["xdotool", *arguments], env=env, capture_output=True, text=True)


def titled(env, words):
    """The visible X windows whose title holds the words (a pattern), oldest
    first."""
    return xdotool(env, "search", "--onlyvisible", "--name", words).stdout.split()


def windows_titled(env, words, seconds=30, besides=()):
    """The visible windows whose title holds the words, other than those
    given, once there is one."""
    found = poll(lambda: [w for w in titled(env, words) if w not in besides], seconds)
    if not found:
        raise WalkFailed(f"no window titled '{words}' within {seconds} s")
    return found


def window(env, title, seconds=30):
    """The id of the visible X window with exactly this title."""
    return windows_titled(env, f"^{title}$", seconds)[0]


def keys(env, target, *names):
    """Gives the window the keyboard, then presses the keys, one after the other."""
    for arguments in (["windowfocus", "--sync", target],
                      *(["key", "--clearmodifiers", name] for name in names)):
        if xdotool(env, *arguments).returncode != 0:
            raise WalkFailed(f"xdotool {' '.join(arguments)} failed")
        time.sleep(0.3)


def automation(wine, uiaread, title, path, depth, invoke=None, seconds=8):
    """What a UI Automation client reads of the window, DEPTH levels deep (-1:
    all), as lines of fields, also written to the path; and its status. Wine
    8 answers for the window itself; asked for its elements, which Qt
    provides across the process, it stops answering (status 3), and the
    program's own UI Automation with it. With INVOKE, the element of that
    name is pressed through its Invoke pattern: the last line says how.
    SECONDS bounds the wait for the window, then for its elements."""
    result = subprocess.run(["wine", uiaread, title, str(seconds), str(depth),
                             *([invoke] if invoke else [])],
                            env=wine.env, capture_output=True, text=True, errors="replace")
    path.write_text(result.stdout + result.stderr)
    lines = [line.split("\t") for line in result.stdout.splitlines()]
    if result.returncode not in (0, 3) or not lines or lines[0][:3] != ["0", "window", title]:
        raise WalkFailed(f"UI Automation read of '{title}' (status {result.returncode}):"
                         f" {result.stdout}{result.stderr}")
    return lines, result.returncode


# What the dictionary window shows at start, by UI Automation's control type
# and name (English), and what the value labels hold after "bright" is
# searched for.
DICTIONARY_CONTROLS = {
    "button": ["English to Japanese", "Japanese to English", "Browse Up", "Browse Down",
               "Check Expression", "Search for the word", "Show/hide Onyomi, Kunyomi, Example",
               "Exit"],
    "edit": ["Word to search"],
    "text": ["English-Japanese Kanji Dictionary", "Version 1.01 (245 kanji of level 3 and 4)",
             "JLPT", "Enter the English word:", "The Kunyomi:", "Record number:", "The Kanji and its onyomi:",
             "Kanji level:", "Example(s) on Onyomi:",
             "NOTE: ( ) on kunyomi indicates intransitif verb/jidoushi", "Record number", "Kanji",
             "Kanji level"],
    "menu item": ["Help"],
}
FOUND_VALUES = {"Kanji": "明", "Record number": " 182", "Kanji level": "3", "Word to search": "bright"}
CELL, CELL_ANSWER = "Character 1", "That kanji isn't in this dictionary yet."
# Wine answers an element at a time across the process: a whole window takes
# seconds, more on a busy machine.
READING_SECONDS = 40
ANSWER_NAME = "Kunyomi, onyomi and meaning"


def check_reading(lines, status, what, expected=None):
    """Checks what was read, whether the reading ended or stopped: every
    element a control of the window, each of the given names there when the
    reading ended; returns a line saying how far it got."""
    known = {name for names in DICTIONARY_CONTROLS.values() for name in names}
    read = [line for line in lines[1:] if line[0] != "invoke"]
    for line in read:
        if len(line) < 6 or not line[0].isdigit():
            raise WalkFailed(f"{what}: a line that is no element: {line}")
    if expected and status == 0:
        for kind, names in expected.items():
            for name in names:
                if not any(line[1] == kind and line[2] == name for line in read):
                    raise WalkFailed(f"{what}: no {kind} named '{name}' in what was read")
    named = [line[2] for line in read if line[2]]
    unknown = [name for name in named if expected and name not in known]
    if unknown:
        raise WalkFailed(f"{what}: elements the window does not have: {unknown}")
    return (f"{what}: {len(read) + 1} elements read"
            + (" in all" if status == 0 else f", then it stopped answering after '{(named or ['the window'])[-1]}'"))


def automation_walk(program, uiaread, out):
    """What a UI Automation client reads of the installed program under this
    machine's Wine, and what it can do: the dictionary window's tree at
    start and after a search for "bright", each value label by name and
    value, and a cell of the expression window pressed through Invoke. What
    Wine cannot do is recorded, never taken as done: a stopped reading is
    checked for what it read, and a value or an Invoke that Wine gives must
    be right."""
    version = subprocess.run(["wine", "--version"], capture_output=True, text=True).stdout.strip()
    text = catalogue("en")
    session = Session(out, "wine-uia")
    wine = None
    step = "start the display server"
    report = [f"UI Automation under {version}"]
    try:
        Session.need("xdotool", "xdotool")
        session.start_xvfb("1280x1024x24")
        step = "make a fresh Wine prefix"
        wine = Wine(session)
        wine.boot()
        step = "the dictionary window's tree at start"
        program_copy = Path(wine.prefix) / "drive_c" / "kanjiaid.exe"
        shutil.copyfile(program, program_copy)
        process = wine.start(program_copy, out / "kanjiaid-wine-uia.log")
        main_window = window(wine.env, text(MAIN_CAPTION), 60)
        lines, status = automation(wine, uiaread, text(MAIN_CAPTION), out / "uia-start.txt", -1,
                                   seconds=READING_SECONDS)
        report.append(check_reading(lines, status, "at start", DICTIONARY_CONTROLS))

        step = "the dictionary window's tree after a search for 'bright'"
        keys(wine.env, main_window, "Tab", "Tab")
        if xdotool(wine.env, "type", "--delay", "50", "bright").returncode != 0:
            raise WalkFailed("xdotool could not type")
        keys(wine.env, main_window, "shift+Tab", "space")
        time.sleep(1)
        lines, status = automation(wine, uiaread, text(MAIN_CAPTION), out / "uia-found.txt", -1,
                                   seconds=READING_SECONDS)
        report.append(check_reading(lines, status, "after the search", DICTIONARY_CONTROLS))
        values = []
        for name, value in FOUND_VALUES.items():
            line = next((line for line in lines[1:] if len(line) > 3 and line[2] == name), None)
            if line is None:
                values.append(f"'{name}' not read")
            elif not line[3]:
                values.append(f"'{name}' read by its name, with no value")
            elif line[3] != value:
                raise WalkFailed(f"'{name}' reads '{line[3]}', not '{value}'")
            else:
                values.append(f"'{name}' = '{value}'")
        report.append("values: " + "; ".join(values))

        step = "a cell of the expression window pressed through Invoke"
        # From the search button: Shift+Tab twice is Check Expression; in
        # the expression window, Tab twice is the expression box.
        keys(wine.env, main_window, "shift+Tab", "shift+Tab", "space")
        expression = window(wine.env, text(EXPRESSION_CAPTION))
        keys(wine.env, expression, "Tab", "Tab")
        if xdotool(wine.env, "type", "--delay", "50", "abc").returncode != 0:
            raise WalkFailed("xdotool could not type")
        keys(wine.env, expression, "shift+Tab", "space")
        time.sleep(1)
        lines, status = automation(wine, uiaread, text(EXPRESSION_CAPTION), out / "uia-invoke.txt",
                                   -1, CELL, READING_SECONDS)
        outcome = next((line for line in lines if line[0] == "invoke"), None)
        if outcome is None:
            report.append(f"Invoke: the reading stopped before '{CELL}' ({len(lines)} elements read)")
        elif outcome[2] != "invoked":
            report.append(f"Invoke of '{CELL}': {outcome[2]}")
        else:
            time.sleep(1)
            lines, status = automation(wine, uiaread, text(EXPRESSION_CAPTION),
                                       out / "uia-answer.txt", -1, seconds=READING_SECONDS)
            answer = next((line for line in lines if len(line) > 3 and line[2] == ANSWER_NAME), None)
            if answer is not None and answer[3] and answer[3] != CELL_ANSWER:
                raise WalkFailed(f"after Invoke, '{ANSWER_NAME}' reads '{answer[3]}'")
            report.append(f"Invoke of '{CELL}': invoked; '{ANSWER_NAME}' then reads"
                          f" '{answer[3] if answer else '(not read)'}'")
        wine.stop_all()
        process.wait(timeout=30)
    except Exception as error:  # whatever fails, the step is named
        print(f"FAIL (Wine UI Automation) at step '{step}': {error}")
        return 1
    finally:
        if wine is not None:
            wine.end()
        session.end()
    (out / "uia-report.txt").write_text("\n".join(report) + "\n")
    print("PASS (Wine UI Automation): " + "; ".join(report))
    return 0


def set_dpi(wine, dpi):
    wine.run("reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
             "/d", str(dpi), "/f")
    wine.settle()


def png_size(path):
    header = path.read_bytes()[16:24]
    return int.from_bytes(header[:4], "big"), int.from_bytes(header[4:], "big")


def digest(path):
    return hashlib.sha256(path.read_bytes()).hexdigest() if path.exists() else None


def main():
    if len(sys.argv) == 5 and sys.argv[1] == "--automation":
        out = Path(sys.argv[4])
        out.mkdir(parents=True, exist_ok=True)
        return automation_walk(Path(sys.argv[2]).resolve(), str(Path(sys.argv[3]).resolve()), out)
    if len(sys.argv) != 5:
        print("usage: winewalk.py SETUP.EXE GRABWINDOW UIAREAD.EXE OUTPUT_DIR\n"
              "       winewalk.py --automation PROGRAM.EXE UIAREAD.EXE OUTPUT_DIR")
        return 2
    # Programs are started from their own folders, as a shortcut starts them:
    # a path given relative to this one would name nothing there.
    setup, grab, uiaread = (str(Path(argument).resolve()) for argument in sys.argv[1:4])
    out = Path(sys.argv[4])
    out.mkdir(parents=True, exist_ok=True)
    text = catalogue("en")
    session = Session(out, "wine")
    wine = None
    step = "start the display server"
    try:
        for tool, package in (("wine", "wine"), ("xdotool", "xdotool")):
            Session.need(tool, package)
        session.start_xvfb("1920x1200x24")  # room for a window at 192 dpi
        step = "make a fresh Wine prefix"
        wine = Wine(session)
        wine.boot()
        installed = wine.home / "AppData" / "Local" / "Programs" / "kanjiaid"
        shortcut = wine.home / "AppData" / "Roaming" / "Microsoft" / "Windows" / "Start Menu" \
            / "Programs" / SHORTCUT

        for attempt in ("install", "install again, over the first"):
            step = attempt
            wine.run(setup, "/S")
            wine.settle()
            files = sorted(p.name for p in installed.iterdir()) if installed.is_dir() else []
            if files != ["kanjiaid.exe", "uninstall.exe"]:
                raise WalkFailed(f"{installed} holds {files}")
            link = shortcut.read_bytes() if shortcut.exists() else b""
            target = "kanjiaid\\kanjiaid.exe"
            if target.encode("utf-16-le") not in link and target.encode() not in link:
                raise WalkFailed(f"no shortcut to {target} at {shortcut}")
            listing = wine.run("reg", "query", UNINSTALL_KEY).stdout
            for value in ("DisplayName", "DisplayVersion", "Publisher", "DisplayIcon",
                          "UninstallString", "EstimatedSize"):
                if value not in listing:
                    raise WalkFailed(f"the Uninstall key has no {value}: {listing}")

        # Wine's start does not wait for a program a shortcut starts: the
        # program the shortcut points at is started as it starts it, in its
        # own folder, so that its status can be read.
        step = "start the program the Start-menu shortcut points at"
        program = wine.start(installed / "kanjiaid.exe", out / "kanjiaid-wine.log")

        def shot(target, name):
            screenshot(session.env, grab, target, out / f"windows-{name}.png")

        def gone(target):
            if not poll(lambda: not titled(wine.env, f"^{text(target)}$"), 10):
                raise WalkFailed(f"the window '{text(target)}' stayed on screen")

        main_window = window(wine.env, text(MAIN_CAPTION), 60)
        shot(main_window, "dictionary")
        automation(wine, uiaread, text(MAIN_CAPTION), out / "uia-dictionary.txt", 0)

        # The running program is neither replaced nor removed under it.
        before = {name: digest(installed / name) for name in ("kanjiaid.exe", "uninstall.exe")}
        for attempt, arguments in (
                ("install over the running program", [setup, "/S"]),
                ("uninstall the running program",
                 [str(installed / "uninstall.exe"), "/S", f"_?={wine.windows_path(installed)}"])):
            step = attempt
            status = wine.run(*arguments, check=False).returncode
            if status != 2:
                raise WalkFailed(f"it ended with status {status}, not 2 (stopped)")
            after = {name: digest(installed / name) for name in before}
            if after != before or "DisplayName" not in wine.run("reg", "query", UNINSTALL_KEY,
                                                                  check=False).stdout:
                raise WalkFailed(f"the install changed: {before} became {after}")
        step = "Check Expression (Shift+Tab from Exit, Space)"
        keys(wine.env, main_window, "shift+Tab", "space")
        expression = window(wine.env, text(EXPRESSION_CAPTION))
        gone(MAIN_CAPTION)
        shot(expression, "expression")
        automation(wine, uiaread, text(EXPRESSION_CAPTION), out / "uia-expression.txt", 0)
        step = "Back to Main (Shift+Tab from the paste button, Space)"
        keys(wine.env, expression, "shift+Tab", "space")
        main_window = window(wine.env, text(MAIN_CAPTION))
        gone(EXPRESSION_CAPTION)
        step = "Help (Alt, Return)"
        keys(wine.env, main_window, "alt", "Return")
        message = window(wine.env, text(MESSAGE_TITLE))
        shot(message, "help")
        step = "OK in the help text's message box (Return)"
        keys(wine.env, message, "Return")
        gone(MESSAGE_TITLE)
        # The keyboard is back where it left the window, on Check Expression,
        # whose next stop is Exit (the window's first focus), then the search
        # button and the search box.
        step = "a search typed, then Ctrl+K: the writing window"
        keys(wine.env, main_window, "Tab", "Tab", "Tab")
        if xdotool(wine.env, "type", "--delay", "50", "bright").returncode != 0:
            raise WalkFailed("xdotool could not type")
        keys(wine.env, main_window, "shift+Tab", "space", "ctrl+k")
        writing = window(wine.env, text(WRITING_CAPTION), 30)
        shot(writing, "writing")
        step = "Escape closes the writing window"
        keys(wine.env, writing, "Escape")
        gone(WRITING_CAPTION)
        step = "Exit (Shift+Tab from the search button, Space)"
        keys(wine.env, main_window, "shift+Tab", "space")
        expect_end(program, 15, 0, "Exit (see windows-at-failure.png on a timeout)",
                   lambda: shot(main_window, "at-failure"))
        wine.settle()

        # The whole element tree, as far as Wine answers; the program is then
        # ended, as a tree Wine stopped reading leaves it waiting.
        step = "read the whole element tree through UI Automation"
        wine.start(installed / "kanjiaid.exe", out / "kanjiaid-wine-tree.log")
        window(wine.env, text(MAIN_CAPTION), 60)
        tree, answered = automation(wine, uiaread, text(MAIN_CAPTION), out / "uia-tree.txt", -1)
        wine.stop_all()

        # At 144 and 192 dpi (Wine's LogPixels) the windows grow by the scale.
        for dpi in (144, 192):
            step = f"both windows at {dpi} dpi"
            set_dpi(wine, dpi)
            wine.start(installed / "kanjiaid.exe")
            main_window = window(wine.env, text(MAIN_CAPTION), 60)
            shot(main_window, f"dictionary-{dpi}dpi")
            keys(wine.env, main_window, "shift+Tab", "space")
            shot(window(wine.env, text(EXPRESSION_CAPTION)), f"expression-{dpi}dpi")
            wine.stop_all()
            for name in ("dictionary", "expression"):
                small = png_size(out / f"windows-{name}.png")[0]
                large = png_size(out / f"windows-{name}-{dpi}dpi.png")[0]
                if abs(large - small * dpi / 96) > small * 0.1:
                    raise WalkFailed(f"the {name} window is {large} pixels wide at {dpi} dpi,"
                                     f" {small} at 96")
        set_dpi(wine, 96)

        step = "uninstall"
        wine.run(str(installed / "uninstall.exe"), "/S")
        wine.settle()
        left = [str(p) for p in (installed, shortcut) if p.exists()]
        if left:
            raise WalkFailed(f"left behind: {left}")
        if wine.run("reg", "query", UNINSTALL_KEY, check=False).returncode == 0:
            raise WalkFailed("the Uninstall key is left behind")

        # The installer as a student whose Windows speaks Indonesian meets
        # it: each page, then the question it asks while the program runs.
        step = "the installer in Indonesian"
        indonesian = dict(wine.env, LANG="id_ID.UTF-8", LC_ALL="id_ID.UTF-8")
        installer = wine.start(setup, env=indonesian)
        page = windows_titled(indonesian, "Kanji Learning Program")[0]
        title = xdotool(indonesian, "getwindowname", page).stdout.strip()
        if title == "Kanji Learning Program Setup":
            raise WalkFailed(f"the installer is titled in English: {title}")
        shot(page, "installer-id-1-folder")
        keys(indonesian, page, "Return")
        if not poll(lambda: installed.joinpath("uninstall.exe").exists(), 30):
            raise WalkFailed("the Indonesian installer installed nothing")
        time.sleep(2)  # the last page follows the copying
        shot(page, "installer-id-2-finished")
        keys(indonesian, page, "Return")  # Finish, which starts the program, in Indonesian
        window(wine.env, catalogue("id")(MAIN_CAPTION), 60)
        installer.wait(timeout=30)
        installer = wine.start(setup, env=indonesian)
        page = windows_titled(indonesian, title)[0]
        keys(indonesian, page, "Return")
        question = windows_titled(indonesian, title, 15, besides=(page,))[-1]
        shot(question, "installer-id-3-running")
        keys(indonesian, question, "Escape")
        expect_end(installer, 15, 2, "Cancel on the question")
        wine.stop_all()
    except Exception as error:  # whatever fails, the step is named
        print(f"FAIL (Wine) at step '{step}': {error}")
        return 1
    finally:
        if wine is not None:
            wine.end()
        session.end()
    print("PASS (Wine): installed silently, twice, with its shortcut and Uninstall key; the"
          " program the shortcut points at started; an install over it and an uninstall while it"
          " ran both stopped (status 2), changing nothing; both windows shown, named by UI"
          " Automation, switched and screenshot, the help text opened and closed; a search and"
          " Ctrl+K opened the writing window, Escape closed it; Exit (Shift+Tab, Space)"
          " ended it with status 0; both windows at 144 and 192 dpi, scaled and screenshot;"
          " uninstalled, leaving nothing; the installer's pages in Indonesian, and its question"
          " while the program ran, screenshot; cancelled, it stopped with status 2")
    print(f"UI Automation read {len(tree)} element(s) of the whole tree"
          f"{'' if answered == 0 else ' before it stopped answering'}: "
          + "; ".join(" ".join(field for field in line[1:4] if field) for line in tree))
    return 0


if __name__ == "__main__":
    sys.exit(main())

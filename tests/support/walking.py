#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The kanjiaid developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the walks of the real program share: its window titles, the texts
it shows in a language, waiting, a session of display server, bus and
programs that all end with the walk, and screenshots.

Imported by tests/app/realwindow.py (over AT-SPI) and tests/app/winewalk.py
(under Wine)."""
import ctypes
import os
import random
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

SOURCE_DIR = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(SOURCE_DIR / "translations"))
import catalogue as catalogues  # noqa: E402

# The windows' titles, as the program's sources write them.
MAIN_CAPTION = ("kanjiaid::Form1", "Velmora University: Online Kanji Learning Program")
EXPRESSION_CAPTION = ("kanjiaid::Form2", "Velmora University, Japan")
MESSAGE_TITLE = ("kanjiaid", "Kanji Learning Program")
WRITING_CAPTION = ("kanjiaid::WritingWindow", "Velmora University: Kanji Writing Practice")


class WalkFailed(Exception):
    pass


def catalogue(language):
    """The text the program shows for each (context, source) in this language."""
    if language == "en":
        return lambda text: text[1]
    texts = catalogues.read(language)

    def translate(text):
        translation = texts.get(text)
        if not isinstance(translation, str):
            raise WalkFailed(f"{catalogues.path(language).name} has no translation of {text}")
        return translation
    return translate


def plural(language, text, count):
    """A text with %n, in this language, for the count."""
    forms = catalogues.read(language).get(text)
    if not isinstance(forms, list):
        raise WalkFailed(f"{catalogues.path(language).name} has no plural forms of {text}")
    return catalogues.plural(forms, count)


# A walk whose events arrive through a main loop (AT-SPI's) sets this to a
# function that hands the waiting ones on; polling calls it between looks.
pump = None


def poll(find, seconds):
    """What find returns once it is something, or None after so many seconds."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if pump is not None:
            pump()
        found = find()
        if found:
            return found
        time.sleep(0.05)
    return None


def expect_end(process, seconds, expected, what, on_timeout=None):
    """Waits for the process to end with the expected status; what ended it
    is named when it does not."""
    try:
        status = process.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        if on_timeout:
            on_timeout()
        raise WalkFailed(f"{what} did not end it within {seconds} s") from None
    if status != expected:
        raise WalkFailed(f"after {what} it ended with status {status}, not {expected}")


def wait_for(what, find, seconds=10):
    found = poll(find, seconds)
    if not found:
        raise WalkFailed(f"no {what} within {seconds} s")
    return found


def end_with_this_process():
    """Run in each child before it starts: the kernel stops it (SIGTERM) when
    the walk's process ends, however it ends, even by SIGKILL."""
    ctypes.CDLL(None, use_errno=True).prctl(1, 15)  # PR_SET_PDEATHSIG, SIGTERM


class Session:
    """A display server, a session bus and the program, each ended on exit."""

    def __init__(self, out, tag):
        # Walks run side by side, each writing logs of its own.
        self.out = out
        self.logs = {name: f"{name}-{tag}.log" for name in ("xvfb", "weston", "bus")}
        self.processes = []
        self.runtime = tempfile.mkdtemp(prefix="kanjiaid-walk-")
        # The environment every program of the walk starts from: no platform,
        # display or bus of the caller's.
        self.env = {k: v for k, v in os.environ.items()
                    if k not in ("QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY",
                                 "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS")}
        self.env["XDG_RUNTIME_DIR"] = self.runtime
        # Under the sanitizers: the leaks Qt's X11 platform keeps show the Qt
        # frame their suppression names only to the slow unwinder.
        if "ASAN_OPTIONS" in self.env:
            self.env["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"

    def start(self, arguments, log_name, env=None, **options):
        with open(self.out / log_name, "wb") as log:
            process = subprocess.Popen(arguments, env=env or self.env, stdout=log,
                                       preexec_fn=end_with_this_process,
                                       stderr=subprocess.STDOUT, **options)
        self.processes.append(process)
        return process

    def log(self, name):
        return (self.out / name).read_text(errors="replace")

    @staticmethod
    def need(tool, package):
        if shutil.which(tool) is None:
            raise WalkFailed(f"{tool} is missing (Debian package {package})")

    def start_xvfb(self, screen="1024x768x24"):
        self.need("Xvfb", "xvfb")
        self.need("xwininfo", "x11-utils")
        # Xvfb writes its display number to the pipe once it is ready, and
        # again each time it resets, when its last client leaves; as a write
        # to a closed pipe ends it, it never resets. The number is drawn at
        # random, as a server in another root or mount namespace holds its
        # display without a lock file this one can see; a server that cannot
        # have it, or takes no client, is replaced.
        for attempt in range(1, 6):
            display = f":{random.randrange(100, 1000)}"
            read, write = os.pipe()
            server = self.start(["Xvfb", display, "-displayfd", str(write), "-noreset", "-screen",
                                 "0", screen, "-nolisten", "tcp"], self.logs["xvfb"],
                                pass_fds=(write,))
            os.close(write)
            # The number and its line end come in two writes: the pipe stays
            # open for both, as a write to a closed pipe ends the server.
            reported = b""
            while not reported.endswith(b"\n") and select.select([read], [], [], 10)[0]:
                chunk = os.read(read, 16)
                if not chunk:
                    break
                reported += chunk
            os.close(read)
            connects = lambda: subprocess.run(  # noqa: E731
                ["xwininfo", "-root", "-display", display], capture_output=True).returncode == 0
            if reported and poll(lambda: server.poll() is not None or connects(), 5) \
                    and server.poll() is None:
                self.env["DISPLAY"] = display
                return
            print(f"Xvfb on {display} (attempt {attempt}) did not start or took no client:")
            print(self.log(self.logs["xvfb"]))
            server.kill()
            server.wait()
        raise WalkFailed("no X server")

    def start_weston(self):
        self.need("weston", "weston")
        version = subprocess.run(["weston", "--version"], capture_output=True, text=True).stdout
        # The renderer option is --use-pixman up to weston 11, --renderer since.
        old = int(re.search(r"(\d+)\.", version).group(1)) < 12
        socket = "kanjiaid-walk"
        self.start(["weston", "--backend=headless-backend.so",
                    "--use-pixman" if old else "--renderer=pixman", f"--socket={socket}",
                    "--idle-time=0", "--width=1024", "--height=768"], self.logs["weston"])
        if not poll(lambda: os.path.exists(os.path.join(self.runtime, socket)), 5):
            print(self.log(self.logs["weston"]))
            raise WalkFailed("weston did not start")
        self.env["WAYLAND_DISPLAY"] = socket

    def start_bus(self):
        """A session bus, which starts the accessibility bus when asked."""
        self.need("dbus-daemon", "dbus-daemon")
        with open(self.out / self.logs["bus"], "wb") as log:
            daemon = subprocess.Popen(
                ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                env=self.env, stdout=subprocess.PIPE, stderr=log, text=True,
                preexec_fn=end_with_this_process)
        self.processes.append(daemon)
        address = daemon.stdout.readline().strip()
        if not address:
            raise WalkFailed("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        # The bus library of this process reads the address from there.
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address

    def end(self):
        # Asked first, so that Xvfb and weston remove their sockets and locks.
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(self.runtime, ignore_errors=True)


def screenshot(env, grab, window, path):
    """Saves the X window as PNG with the screenshot tool, on X11 explicitly."""
    time.sleep(0.5)  # let the first paint land
    subprocess.run([grab, window, str(path)], env=dict(env, QT_QPA_PLATFORM="xcb"), check=False)
    if not path.exists() or path.stat().st_size == 0:
        raise WalkFailed(f"no screenshot {path.name}")



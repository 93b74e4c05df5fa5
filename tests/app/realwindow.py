#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The kanjiaid developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Walks the real program on a real display server of its own, through its
# accessibility interface (AT-SPI), as a screen reader would: the dictionary
# window, a word searched for and the kanji found read from its label, the
# kanji pressed to open the writing window (on X11 the kanji is written there
# with the mouse, one stroke the wrong way round first, and each verdict must
# be heard; on Wayland the next stroke is described), "Close",
# "Check Expression" to the expression window, an expression laid out, one
# of its characters read and pressed and the answer read, "Back to Main",
# the help text's message box closed with OK, and "Exit". The kanji and the
# answer must be announced as they change. The program must end
# with status 0 and print nothing. On X11 each window is screenshot too.
#   realwindow.py PLATFORM LANGUAGE PROGRAM OUTPUT_DIR [GRABWINDOW]
#     PLATFORM    xcb (a private Xvfb) or wayland (a private headless weston)
#     LANGUAGE    en, or id: the walk expects the texts the Indonesian
#                 catalogue gives (translations/kanjiaid_id.ts)
#     GRABWINDOW  the screenshot tool, for xcb
# Each step is named as it starts; a failing step says what failed and what
# the program's window tree held.
import json
import subprocess
import sys
import warnings
from pathlib import Path

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

sys.dont_write_bytecode = True  # no cache of the walk's modules in the source tree
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
import walking  # noqa: E402
from walking import (EXPRESSION_CAPTION, MAIN_CAPTION, MESSAGE_TITLE, WRITING_CAPTION,  # noqa: E402
                     Session, WalkFailed, catalogue, expect_end, plural, poll, screenshot,
                     wait_for)


def pump():
    """Events from the accessibility bus arrive through the main loop."""
    while GLib.MainContext.default().iteration(False):
        pass


walking.pump = pump

# The texts the walk looks for, as the program's sources write them.
CHECK_EXPRESSION = ("kanjiaid::Form1", "Check Expression")
BACK_TO_MAIN = ("kanjiaid::Form2", "Back to Main")
HELP = ("kanjiaid::Form1", "Help")
EXIT = ("kanjiaid::Form1", "Exit")
OK = ("QPlatformTheme", "OK")
WORD_TO_SEARCH = ("kanjiaid::Form1", "Word to search")
SEARCH = ("kanjiaid::Form1", "Search for the word")
KANJI = ("kanjiaid::Form1", "Kanji")
EXPRESSION = ("kanjiaid::Form2", "Kanji expression")
RUN = ("kanjiaid::Form2", "RUN and click on any kanji below:")
CHARACTER = ("kanjiaid::Form2", "Character %1")
ANSWER = ("kanjiaid::Form2", "Kunyomi, onyomi and meaning")
WRITING_SQUARE = ("kanjiaid::WritingWindow", "Writing square")
FEEDBACK = ("kanjiaid::WritingWindow", "Feedback")
DESCRIBE = ("kanjiaid::WritingWindow", "Describe the next stroke")
CLOSE = ("kanjiaid::WritingWindow", "Close")
GOOD = ("kanjiaid::WritingWindow", "Stroke %1 of %2: good.")
OTHER_WAY = ("kanjiaid::WritingWindow", "Stroke %1: it goes the other way.")
WRITE_START = ("kanjiaid::WritingWindow", "Write %1 in the square, stroke by stroke.")
WELL_DONE = ("kanjiaid::WritingWindow", "Well done: you wrote %1 in %n stroke(s).")
# Where each stroke of the kanji searched for starts and ends (0 to 255 across
# and down), from the data the program's own are prepared from.
STROKES = Path(__file__).resolve().parents[1] / "writing" / "bright.json"
# What the records give for the walk's word and expression.
SEARCHED_WORD, SEARCHED_KANJI = "bright", "明"
EXPRESSION_TEXT, PRESSED_CELL, ANSWER_TEXT = "今日明", 3, "akarui; mei/myou; bright"

def strokes_of(kanji):
    if kanji != "明":
        raise WalkFailed(f"the walk knows the strokes of 明 only, not of {kanji}")
    return json.loads(STROKES.read_text(encoding="utf-8"))


def showing(node):
    states = node.get_state_set()
    return states.contains(Atspi.StateType.SHOWING) and states.contains(Atspi.StateType.VISIBLE)


def children(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child


def descendant(node, role, name):
    """The first descendant with this role and name, depth first."""
    for child in children(node):
        if child.get_role() == role and child.get_name() == name:
            return child
        found = descendant(child, role, name)
        if found is not None:
            return found
    return None


def top_level(app, name):
    """The showing top-level window of the program with this name."""
    return next((w for w in children(app) if w.get_name() == name and showing(w)), None)


def tree(node, depth=0, lines=None):
    """The node and its descendants, one line each: role, name, whether showing."""
    lines = [] if lines is None else lines
    try:
        lines.append(f"{'  ' * depth}{node.get_role_name()} '{node.get_name()}'"
                     f"{' showing' if showing(node) else ''}")
        for child in children(node):
            tree(child, depth + 1, lines)
    except GLib.Error as error:
        lines.append(f"{'  ' * depth}(gone: {error.message})")
    return lines


def accessibility_bus():
    """What a screen reader does when it starts: the toolkits then publish
    their widgets on the accessibility bus, which this connection reaches."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    session.call_sync(
        "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
        GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
        None, Gio.DBusCallFlags.NONE, 5000, None)
    address = session.call_sync(
        "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
        GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
    return Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)


def read(node):
    """The text the node offers a screen reader through its Text interface."""
    if "Text" not in node.get_interfaces():
        raise WalkFailed(f"'{node.get_name()}' offers no text")
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def press(bus, node, what):
    """Runs the node's first action (a button's or menu item's press).

    The call expects no reply: the program answers only when the handler
    returns, and a handler that opens a modal dialog returns when the dialog
    closes."""
    if "Action" not in node.get_interfaces() or node.get_n_actions() < 1:
        raise WalkFailed(f"{what} offers no action")
    message = Gio.DBusMessage.new_method_call(
        node.app.bus_name, node.path, "org.a11y.atspi.Action", "DoAction")
    message.set_body(GLib.Variant("(i)", (0,)))
    message.set_flags(Gio.DBusMessageFlags.NO_REPLY_EXPECTED)
    bus.send_message(message, Gio.DBusSendMessageFlags.NONE)


def walk(platform, language, program, out, grab):
    text = catalogue(language)
    session = Session(out, f"{platform}-{language}")
    app = None
    step = "start the display server"
    try:
        if platform == "xcb":
            session.start_xvfb()
        else:
            session.start_weston()
        step = "start the session bus"
        session.start_bus()
        bus = accessibility_bus()

        def x11_screenshot(caption, name):
            if platform != "xcb":
                return
            listing = subprocess.run(["xwininfo", "-root", "-tree"], env=session.env,
                                     capture_output=True, text=True).stdout
            window = next((line.split()[0] for line in listing.splitlines()
                           if f'"{caption}"' in line), None)
            if window is None:
                raise WalkFailed(f"no X window captioned '{caption}' to screenshot")
            screenshot(session.env, grab, window, out / f"{name}-{platform}-{language}.png")

        step = "start the program"
        program_log = f"kanjiaid-{platform}-{language}.log"
        process = session.start([program], program_log, env=dict(
            session.env, QT_QPA_PLATFORM=platform, LC_ALL="C.UTF-8",
            LANGUAGE="" if language == "en" else language))

        def application():
            desktop = Atspi.get_desktop(0)
            return next((a for a in children(desktop) if a.get_name() == "kanjiaid"), None)
        # A first start on a busy machine builds fontconfig's caches.
        app = wait_for("program on the accessibility bus", application, 20)
        # Every question goes to the program, which answers for the widgets it
        # has now: a cached child may be one it has since destroyed.
        app.set_cache_mask(Atspi.Cache.NONE)

        def window(caption):
            return wait_for(f"window named '{text(caption)}'", lambda: top_level(app, text(caption)))

        def hidden(caption):
            wait_for(f"window '{text(caption)}' hidden",
                     lambda: not top_level(app, text(caption)))

        def button(parent, name, role=Atspi.Role.PUSH_BUTTON, name_text=None):
            name_text = name_text or text(name)
            return wait_for(f"{role.value_nick} '{name_text}'",
                            lambda: descendant(parent, role, name_text))

        # What a screen reader hears announced: the text changes of each object.
        changes = []
        listener = Atspi.EventListener.new(
            lambda event: changes.append((event.source.get_name(), event.type)))
        listener.register("object:text-changed")

        def announced(name):
            wait_for(f"text change announced by '{name}'",
                     lambda: any(source == name for source, _ in changes))

        step = "the dictionary window"
        main_window = window(MAIN_CAPTION)
        x11_screenshot(text(MAIN_CAPTION), "dictionary")

        step = "search, and read the kanji"
        entry = button(main_window, WORD_TO_SEARCH, Atspi.Role.TEXT)
        Atspi.EditableText.set_text_contents(entry, SEARCHED_WORD)
        changes.clear()
        press(bus, button(main_window, SEARCH), text(SEARCH))
        kanji = button(main_window, KANJI, Atspi.Role.LABEL)
        wait_for(f"'{SEARCHED_KANJI}' in '{text(KANJI)}'", lambda: read(kanji) == SEARCHED_KANJI)
        announced(text(KANJI))

        def switch(parent, name, shown, left):
            """Presses the button that takes the student from one window to the other."""
            press(bus, button(parent, name), text(name))
            found = window(shown)
            hidden(left)
            return found

        step = "the kanji pressed: the writing window"
        press(bus, kanji, text(KANJI))
        writing = window(WRITING_CAPTION)
        feedback = button(writing, FEEDBACK, Atspi.Role.LABEL)
        started = text(WRITE_START).replace("%1", SEARCHED_KANJI)
        wait_for(f"'{started}' in '{text(FEEDBACK)}'", lambda: read(feedback) == started)
        x11_screenshot(text(WRITING_CAPTION), "writing")
        strokes = strokes_of(SEARCHED_KANJI)

        def heard(said):
            if not poll(lambda: any(source == text(FEEDBACK) for source, _ in changes)
                        and read(feedback) == said, 10):
                raise WalkFailed(f"'{said}' not heard from '{text(FEEDBACK)}' within 10 s: it"
                                 f" reads '{read(feedback)}'")
            changes.clear()

        if platform == "xcb":
            step = f"{SEARCHED_KANJI} written with the mouse, each verdict heard"
            Session.need("xdotool", "xdotool")
            square = next((node for node in children(writing)
                           if node.get_name() == text(WRITING_SQUARE)), None)
            if square is None:
                raise WalkFailed(f"no '{text(WRITING_SQUARE)}' in the writing window")
            box = square.get_extents(Atspi.CoordType.SCREEN)
            side = min(box.width, box.height) - 2
            left, top = box.x + (box.width - side) / 2, box.y + (box.height - side) / 2

            def draw(x1, y1, x2, y2):
                """A stroke with the mouse, in five moves, on the square's middle 80 %."""
                at = [(left + side * (0.1 + 0.8 * (x1 + (x2 - x1) * t / 5) / 255),
                       top + side * (0.1 + 0.8 * (y1 + (y2 - y1) * t / 5) / 255)) for t in range(6)]
                command = ["xdotool", "mousemove", str(round(at[0][0])), str(round(at[0][1])),
                           "mousedown", "1"]
                for x, y in at[1:]:
                    command += ["mousemove", str(round(x)), str(round(y))]
                command += ["mouseup", "1"]
                subprocess.run(command, env=session.env, check=True, capture_output=True)

            changes.clear()
            x1, y1, x2, y2 = strokes[0]
            draw(x2, y2, x1, y1)  # the first stroke written the wrong way round
            for number, (x1, y1, x2, y2) in enumerate(strokes, start=1):
                if number == 1:
                    heard(text(OTHER_WAY).replace("%1", "1"))
                draw(x1, y1, x2, y2)
                if number < len(strokes):
                    heard(text(GOOD).replace("%1", str(number)).replace("%2", str(len(strokes))))
            heard(plural(language, WELL_DONE, len(strokes)).replace("%1", SEARCHED_KANJI)
                  + " " + text(("kanjiaid::WritingWindow", "Mistakes: %1.")).replace("%1", "1"))
            x11_screenshot(text(WRITING_CAPTION), "writing-done")
        else:
            step = "the next stroke described, and heard"
            changes.clear()
            press(bus, button(writing, DESCRIBE), text(DESCRIBE))
            wait_for(f"a description from '{text(FEEDBACK)}'",
                     lambda: any(source == text(FEEDBACK) for source, _ in changes)
                     and read(feedback) not in ("", started))

        step = "Close the writing window"
        press(bus, button(writing, CLOSE), text(CLOSE))
        hidden(WRITING_CAPTION)

        step = "Check Expression"
        expression = switch(main_window, CHECK_EXPRESSION, EXPRESSION_CAPTION, MAIN_CAPTION)
        x11_screenshot(text(EXPRESSION_CAPTION), "expression")

        step = "analyse an expression, press a character, read the answer"
        entry = button(expression, EXPRESSION, Atspi.Role.TEXT)
        Atspi.EditableText.set_text_contents(entry, EXPRESSION_TEXT)
        press(bus, button(expression, RUN), text(RUN))
        cell_name = text(CHARACTER).replace("%1", str(PRESSED_CELL))
        cell = button(expression, None, Atspi.Role.LABEL, cell_name)
        wait_for(f"'{EXPRESSION_TEXT[PRESSED_CELL - 1]}' in '{cell_name}'",
                 lambda: read(cell) == EXPRESSION_TEXT[PRESSED_CELL - 1])
        with warnings.catch_warnings():  # the name's newer call is not in Debian 12's libatspi
            warnings.simplefilter("ignore", DeprecationWarning)
            pressable = cell.get_n_actions() > 0 and cell.get_action_name(0) == "Press"
        if not pressable:
            raise WalkFailed(f"'{cell_name}' offers no Press action")
        changes.clear()
        press(bus, cell, cell_name)
        answer = button(expression, ANSWER, Atspi.Role.LABEL)
        wait_for(f"'{ANSWER_TEXT}' in '{text(ANSWER)}'", lambda: read(answer) == ANSWER_TEXT)
        announced(text(ANSWER))

        step = "Back to Main"
        main_window = switch(expression, BACK_TO_MAIN, MAIN_CAPTION, EXPRESSION_CAPTION)

        step = "Help"
        windows = app.get_child_count()
        press(bus, button(main_window, HELP, Atspi.Role.MENU_ITEM), text(HELP))
        message = window(MESSAGE_TITLE)
        x11_screenshot(text(MESSAGE_TITLE), "help")
        step = "OK in the help text's message box"
        press(bus, button(message, OK), text(OK))
        # The box is destroyed once closed: counted, not asked for again.
        wait_for("message box closed", lambda: app.get_child_count() == windows)

        step = "Exit"
        press(bus, button(main_window, EXIT), text(EXIT))
        expect_end(process, 10, 0, "Exit")
        if session.log(program_log):
            raise WalkFailed("the program printed the above, where nothing is expected")
    except Exception as error:  # whatever fails, the step is named
        message = error.message if isinstance(error, GLib.Error) else str(error)
        if app is not None:
            print("the program's windows held:")
            print("\n".join(tree(app)))
        log = out / f"kanjiaid-{platform}-{language}.log"
        if log.exists() and log.stat().st_size:
            print(f"the program printed:\n{log.read_text(errors='replace')}")
        print(f"FAIL ({platform}, {language}) at step '{step}': {message}")
        return 1
    finally:
        session.end()
    print(f"PASS ({platform}, {language}): both windows shown and switched"
          f"{' and screenshot' if platform == 'xcb' else ''}; a search read and announced;"
          " the kanji pressed, the writing window shown, "
          f"{'the kanji written with the mouse, each verdict heard' if platform == 'xcb' else 'the next stroke described and heard'};"
          " an expression's character read and pressed, its answer read and announced;"
          " the help text's message box closed with OK; Exit ended the program with"
          " status 0, printing nothing")
    return 0


def main():
    if len(sys.argv) not in (5, 6) or sys.argv[1] not in ("xcb", "wayland") \
            or sys.argv[2] not in ("en", "id") or (sys.argv[1] == "xcb" and len(sys.argv) != 6):
        print("usage: realwindow.py xcb|wayland en|id PROGRAM OUTPUT_DIR [GRABWINDOW]")
        return 2
    platform, language, program = sys.argv[1:4]
    out = Path(sys.argv[4])
    out.mkdir(parents=True, exist_ok=True)
    return walk(platform, language, program, out, sys.argv[5] if len(sys.argv) == 6 else None)


if __name__ == "__main__":
    sys.exit(main())

"""The window from the keyboard alone: Tab (and Shift+Tab) moves through every control in the
order of the screen and comes round again (no trap); Enter does what a click does. The focus is
followed as a screen reader follows it, over AT-SPI; the keys are typed with xdotool.

Usage (inside a session bus, with the test sound server): check_keyboard_walk.py TALVIO_BINARY
"""

import os
import subprocess
import sys
import wave

import pyatspi

from talvio_atspi import (Display, Events, FakeRelay, Failure, Talvio, application, check,
                          describe, log, pump, run, showing, skip, sound_server_ready,
                          speak_into_microphone, wait_for, wait_node, walk)


class Keyboard:
    """Keys typed into the window (sent to it: with no window manager on the display, the
    server's own keyboard focus does not reach it)."""

    def __init__(self, display, pid):
        self.env = dict(os.environ, DISPLAY=display.name)
        self.window = wait_for("the window on the display", lambda: self._window(pid),
                               timeout=60)
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window], env=self.env,
                       check=True, timeout=30)

    def _window(self, pid):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                               env=self.env, capture_output=True, text=True, timeout=30)
        ids = found.stdout.split()
        return ids[-1] if ids else None

    def press(self, key):
        subprocess.run(["xdotool", "key", "--window", self.window, key], env=self.env,
                       check=True, timeout=30)


def focused(app):
    """The node that has the keyboard, as the tree says: the innermost of those that say they
    have it (Qt says so of every focus scope around it too)."""
    found = None
    for node in walk(app):
        if node.getState().contains(pyatspi.STATE_FOCUSED) and node.getRoleName() != "frame":
            found = node
    return found


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


class Walker:
    def __init__(self, app, keyboard):
        self.app = app
        self.keyboard = keyboard

    def step(self, key="Tab"):
        """Presses the key; returns the node that has the keyboard after it."""
        before = focused(self.app)
        before_key = (describe(before), extents(before)) if before else None
        self.keyboard.press(key)

        def moved():
            now = focused(self.app)
            if now is None:
                return None
            return now if (describe(now), extents(now)) != before_key else None
        return wait_for(f"the keyboard to move on {key} from {describe(before) if before else 'nothing'}",
                        moved, timeout=20)

    def cycle(self, screen, limit=60):
        """Tab until the first stop comes round again: the stops of one round, in order, each
        with where it was when it had the keyboard."""
        first = self.step()
        stops = [(first, extents(first))]
        for _ in range(limit):
            node = self.step()
            place = extents(node)
            # The same control (a scrolled form moves it: its name, not its place).
            if describe(node) == describe(first):
                log(f"{screen}: {len(stops)} stops:", ", ".join(describe(n) for n, _ in stops))
                return stops
            stops.append((node, place))
        raise Failure(f"{screen}: Tab did not come round in {limit} presses: "
                      + ", ".join(describe(n) for n, _ in stops))

    def to(self, what, name=None, role=None, contains=None, limit=60, key="Tab"):
        """Tabs until the named control has the keyboard."""
        for _ in range(limit):
            node = focused(self.app)
            if node is not None and showing(node) \
                    and (name is None or node.name == name) \
                    and (role is None or node.getRoleName() == role) \
                    and (contains is None or contains in (node.name or "")):
                return node
            self.step(key)
        raise Failure(f"Tab never reached {what}")

    def enter(self):
        self.keyboard.press("Return")
        pump(0.3)


def check_order(stops, screen):
    """Each stop lies below the one before, or on the same line further right (a little
    leeway for controls of different heights on one line)."""
    previous = None
    for node, (x, y, width, height) in stops:
        centre = y + height / 2
        if previous is not None:
            px, py, pw, ph, pnode = previous
            same_line = abs(centre - (py + ph / 2)) < max(height, ph) / 2
            check(centre >= py + ph / 2 - 2 if not same_line else x >= px - 2,
                  f"{screen}: {describe(node)} at {x},{y} comes after {describe(pnode)} at {px},{py}")
        previous = (x, y, width, height, node)


def tone_file(folder):
    path = os.path.join(folder, "tone.wav")
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(16000)
        out.writeframes(b"\x00\x10\x00\xf0" * 16000)
    return path


def main():
    binary = sys.argv[1]
    if not sound_server_ready():
        skip("needs the test sound server (tools/sound-server.sh start)")
    display = Display()
    relay = FakeRelay()
    events = Events()
    talvio = Talvio(binary, display, relay)
    try:
        # A note with its recording, and a kept recording, made headless beforehand.
        talvio.command("settings", "set", "isFirstLaunch", "false")
        tone = tone_file(talvio.home)
        relay.answer(200, "Water the plants")
        talvio.command("transcribe", tone)
        relay.answer(500)
        talvio.command("transcribe", tone, check_status=False)
        check(talvio.command("notes", "pending").stdout.strip(), "no kept recording")

        talvio.start()
        app = application(talvio.window.pid)
        wait_node(app, "the note", role="list item", contains="Water the plants")
        keyboard = Keyboard(display, talvio.window.pid)
        walker = Walker(app, keyboard)

        stops = walker.cycle("main screen")
        names = [node.name for node, _ in stops]
        for expected in ("Search", "Import audio…", "Settings", "Retry", "Discard", "Copy",
                         "Play", "Delete", "Record"):
            check(expected in names, f"main screen: Tab never reaches {expected!r}: {names}")
        check(any(node.getRoleName() == "list item" and "Water the plants" in node.name
                  for node, _ in stops), "main screen: Tab never reaches the note")
        check(all((node.name or "").strip() for node, _ in stops),
              "main screen: a stop has no name: " + ", ".join(describe(n) for n, _ in stops))
        check_order(stops, "main screen")

        # Enter: a failed retry brings a message, which Enter on its Dismiss takes away.
        relay.answer(500)
        walker.to("Retry", name="Retry")
        walker.enter()
        wait_node(app, "the failure message's Dismiss", name="Dismiss", role="push button")
        walker.to("Dismiss", name="Dismiss")
        walker.enter()
        wait_for("the failure message gone", lambda: not dismiss_showing(app))

        # The note's own actions.
        walker.to("the note", role="list item", contains="Water the plants")
        walker.to("Copy", name="Copy")
        walker.enter()
        wait_node(app, "Copy saying Copied", name="Copied")
        walker.to("Delete", name="Delete")
        walker.enter()
        wait_node(app, "the undo bar", name="Undo", role="push button")
        walker.to("Undo", name="Undo", limit=30)
        walker.enter()
        wait_node(app, "the note back", role="list item", contains="Water the plants")

        walker.to("Discard", name="Discard")
        walker.enter()
        wait_for("the kept recording gone", lambda: not any(
            node.name == "Retry" for node in walk(app)))

        # Search opens with Enter and closes with Escape.
        walker.to("Search", name="Search")
        walker.enter()
        wait_node(app, "the search field", name="Search notes")
        keyboard.press("Escape")
        wait_for("the search closed", lambda: not any(
            node.name == "Search notes" for node in walk(app)))

        # Settings: every control in a round of Tab, and Back with Enter.
        walker.to("Settings", name="Settings")
        walker.enter()
        wait_node(app, "the settings' Back", name="Back", role="push button")
        # From Back, the first control of the page: a round from there.
        walker.to("Back", name="Back")
        settings = walker.cycle("Settings", limit=80)
        names = [node.name for node, _ in settings]
        for expected in ("Back", "Play Sound", "Archive Sound", "Copy new notes to the clipboard",
                         "Clear All", "Hashtag", "Expression Polish", "Auto Translate",
                         "Simultaneous Interpretation", "Play the spoken sample",
                         "Export notes…"):
            check(expected in names, f"Settings: Tab never reaches {expected!r}: {names}")
        check(any(name.startswith("Language: ") for name in names),
              f"Settings: Tab never reaches the language: {names}")
        # (The form scrolls as the keyboard moves down it: places on screen do not compare.)
        # A switch toggles with Enter.
        play_sound = walker.to("Play Sound", name="Play Sound")
        was = play_sound.getState().contains(pyatspi.STATE_CHECKED)
        walker.enter()
        wait_for("Play Sound toggled", lambda: wait_node(app, "Play Sound", name="Play Sound")
                 .getState().contains(pyatspi.STATE_CHECKED) != was)
        walker.to("Back", name="Back")
        walker.enter()
        wait_node(app, "the main screen again", name="Record", role="push button")

        # Recording from the keyboard.
        walker.to("Record", name="Record")
        relay.answer(200, "Said from the keyboard")
        walker.enter()
        wait_node(app, "the recording", name="Stop recording")
        speak_into_microphone(2.0).join(30)
        walker.enter()
        wait_node(app, "the new note", role="list item", contains="Said from the keyboard",
                  timeout=60)

        focus_names = [name for role, name in events.focused()]
        log(f"{len(focus_names)} focus changes heard")
        warnings = talvio.qml_warnings()
        check(not warnings, "QML warnings: " + "\n".join(warnings))
    finally:
        events.stop()
        talvio.stop()
        relay.stop()
        display.stop()


def dismiss_showing(app):
    return any(node.name == "Dismiss" for node in walk(app))


if __name__ == "__main__":
    run(main)

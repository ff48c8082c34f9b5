"""The real Talvio window as a screen reader meets it: a private X server, the app with its
accessibility bridge on (AT-SPI over the session bus this test runs in), a fake relay, and
helpers that read the accessibility tree and the events the app sends.

Everything waits for conditions, polling the tree, with generous timeouts: the machine may be
busy with other builds and tests.
"""

import json
import math
import os
import queue
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

SKIP = 77


def skip(reason):
    print(f"SKIP: {reason}")
    sys.exit(SKIP)


def log(*parts):
    print(time.strftime("%H:%M:%S"), *parts, flush=True)


class Failure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def pump(seconds=0.05):
    """Lets the GLib main context deliver AT-SPI events for a moment."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def wait_for(what, condition, timeout=30.0):
    """Polls condition (pumping events) until it returns something true; fails after timeout."""
    end = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < end:
        try:
            value = condition()
            if value:
                return value
        except Exception as error:  # the tree changes under us: a node may go while read
            last_error = error
        pump(0.1)
    raise Failure(f"timed out waiting for {what}" + (f" (last error: {last_error})" if last_error else ""))


# --- The fake relay ----------------------------------------------------------------------------


class FakeRelay:
    """Answers the app's transcription requests from a queue of (status, text); everything else
    404. Records the services asked for."""

    def __init__(self):
        self.replies = queue.Queue()
        self.services = []
        relay = self

        class Handler(BaseHTTPRequestHandler):
            def log_message(self, *args):
                pass

            def _answer(self, status, body):
                data = json.dumps(body).encode()
                self.send_response(status)
                self.send_header("Content-Type", "application/json")
                self.send_header("Content-Length", str(len(data)))
                self.end_headers()
                self.wfile.write(data)

            def do_GET(self):
                self._answer(404, {"error": "not here"})

            def do_POST(self):
                length = int(self.headers.get("Content-Length") or 0)
                if length:
                    self.rfile.read(length)
                service = self.headers.get("X-API-Service", "")
                relay.services.append(service)
                if service != "openai-whisper":
                    self._answer(404, {"error": "not here"})
                    return
                try:
                    status, text = relay.replies.get_nowait()
                except queue.Empty:
                    status, text = 503, None
                self._answer(status, {"text": text} if status == 200 else {"error": "scripted"})

        self.server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    @property
    def url(self):
        return f"http://127.0.0.1:{self.server.server_address[1]}/"

    def answer(self, status, text=None):
        self.replies.put((status, text))

    def stop(self):
        self.server.shutdown()


# --- The display and the app -------------------------------------------------------------------


class Display:
    def __init__(self):
        if not shutil.which("Xvfb"):
            skip("Xvfb is not installed")
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1100x800x24", "-nolisten", "tcp"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        with os.fdopen(read, "rb") as pipe:
            while not number.endswith(b"\n"):
                byte = pipe.read(1)
                if not byte:
                    break
                number += byte
        check(number.strip(), "Xvfb did not say its display")
        self.name = ":" + number.decode().strip()

    def stop(self):
        self.process.terminate()
        self.process.wait(10)


def sound_server_ready():
    fifo = os.environ.get("TALVIO_TEST_MIC_FIFO")
    return bool(fifo) and os.path.exists(fifo) and subprocess.run(
        ["pactl", "info"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0


def speak_into_microphone(seconds=2.0):
    """A 440 Hz tone into the test microphone, from a thread (the pipe takes it at its pace)."""
    def write():
        samples = int(16000 * seconds)
        pcm = b"".join(struct.pack("<h", int(8000 * math.sin(2 * math.pi * 440 * i / 16000)))
                       for i in range(samples))
        with open(os.environ["TALVIO_TEST_MIC_FIFO"], "wb") as fifo:
            fifo.write(pcm)
    thread = threading.Thread(target=write, daemon=True)
    thread.start()
    return thread


class Talvio:
    """One home, the fake relay, and the window on the display."""

    def __init__(self, binary, display, relay, home=None):
        self.binary = binary
        self.display = display
        self.relay = relay
        self.home = home or tempfile.mkdtemp(prefix="talvio-a11y-")
        self.window = None
        self.env = dict(os.environ)
        self.env.update({
            "DISPLAY": display.name,
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
            "QT_MEDIA_BACKEND": "ffmpeg",
            "TALVIO_HOME": self.home,
            "TALVIO_RELAY_URL": relay.url,
            "QT_QUICK_BACKEND": "software",
        })
        self.env.pop("WAYLAND_DISPLAY", None)

    def command(self, *arguments, check_status=True):
        run = subprocess.run([self.binary, *arguments], env=self.env, capture_output=True,
                             text=True, timeout=120)
        if check_status and run.returncode != 0:
            raise Failure(f"talvio {' '.join(arguments)}: {run.returncode} {run.stderr}")
        return run

    def start(self):
        if not getattr(self, "_reports", False):
            ON_FAILURE.append(lambda: log("the window's console:\n" + self.console()))
            self._reports = True
        self.log = open(os.path.join(self.home, "window.log"), "w")
        self.window = subprocess.Popen([self.binary], env=self.env, stdout=self.log,
                                       stderr=subprocess.STDOUT)
        return self

    def stop(self):
        if self.window and self.window.poll() is None:
            self.window.terminate()
            try:
                self.window.wait(20)
            except subprocess.TimeoutExpired:
                self.window.kill()
                self.window.wait()
        self.window = None

    def console(self):
        with open(os.path.join(self.home, "window.log")) as log_file:
            return log_file.read()

    def qml_warnings(self):
        return [line for line in self.console().splitlines()
                if ".qml:" in line and ("warning" in line.lower() or "error" in line.lower()
                                        or "TypeError" in line or "ReferenceError" in line)]


# --- The accessibility tree --------------------------------------------------------------------


def application(pid, timeout=60.0):
    """The app's root in the AT-SPI tree, with its window in it."""
    def found():
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.get_process_id() == pid and app.childCount > 0:
                return app
        return None
    return wait_for("the app in the accessibility tree", found, timeout)


def role_of(node):
    return node.getRoleName()


def states_of(node):
    return node.getState()


def showing(node):
    """Shown by the app: visible, though maybe scrolled out of view (not SHOWING then)."""
    return states_of(node).contains(pyatspi.STATE_VISIBLE)


def action_names(node):
    try:
        actions = node.queryAction()
    except NotImplementedError:
        return []
    return [actions.getName(i) for i in range(actions.nActions)]


def do_action(node, name):
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) == name:
            check(actions.doAction(i), f"{describe(node)}: action {name} refused")
            return
    raise Failure(f"{describe(node)} has no action {name}: {action_names(node)}")


def describe(node):
    try:
        return f"{role_of(node)} \"{node.name}\""
    except Exception:
        return "(gone)"


def walk(root, only_showing=True):
    """Every node under root (depth first, in the tree's order)."""
    nodes = []

    def visit(node, depth):
        if node is None or depth > 60:
            return
        if only_showing and depth > 1 and not showing(node):
            return
        nodes.append(node)
        for index in range(node.childCount):
            visit(node.getChildAtIndex(index), depth + 1)

    visit(root, 0)
    return nodes


def find(root, name=None, role=None, contains=None):
    for node in walk(root):
        if role is not None and role_of(node) != role:
            continue
        if name is not None and node.name != name:
            continue
        if contains is not None and contains not in (node.name or ""):
            continue
        return node
    return None


def wait_node(root, what, timeout=30.0, **criteria):
    return wait_for(what, lambda: find(root, **criteria), timeout)


# What assistive technology may call a control that can be focused or acted upon.
CONTROL_ROLES = {
    "push button", "toggle button", "check box", "radio button", "combo box", "text", "entry",
    "password text", "list item", "link", "menu item", "check menu item", "slider",
    "spin button", "page tab", "switch", "scroll bar",
}


READ_ONLY_ROLES = {"label", "static", "heading", "notification", "alert", "panel", "filler",
                   "page tab list", "layered pane", "frame", "application", "tool bar"}
TEXT_FIELD_ROLES = {"text", "entry", "password text"}


def controls(root, only_showing=True):
    """(node, problem) for every node (shown, or every one) that takes the keyboard or offers an
    action."""
    found = []
    for node in walk(root, only_showing):
        states = states_of(node)
        role = role_of(node)
        acts = [name for name in action_names(node) if name != "SetFocus"]
        # Qt calls every item focusable; texts shown to be read are not controls, nor is a
        # read-only field (the text of a combo box).
        takes_keyboard = states.contains(pyatspi.STATE_FOCUSABLE) and role not in READ_ONLY_ROLES
        if role in TEXT_FIELD_ROLES and not states.contains(pyatspi.STATE_EDITABLE):
            takes_keyboard = False
        if not (takes_keyboard or acts):
            continue
        problem = None
        # Qt's bridge gives a password field no name whatever it is told (so that nothing of
        # it is read out); screen readers take the label before it.
        if not (node.name or "").strip() and role != "password text":
            problem = "has no name"
        elif role_of(node) not in CONTROL_ROLES:
            problem = f"has the role {role_of(node)!r}"
        found.append((node, problem))
    return found


def assert_controls_named(root, screen, only_showing=True):
    """Every control of the screen has a name and a control's role; returns them."""
    found = controls(root, only_showing)
    problems = [f"{describe(node)} {problem}" for node, problem in found if problem]
    check(not problems, f"{screen}: " + "; ".join(problems))
    check(found, f"{screen}: no control found")
    log(f"{screen}: {len(found)} controls:",
        ", ".join(f"{role_of(n)} '{n.name}'" for n, _ in found))
    return [node for node, _ in found]


class Events:
    """The events the app sends, kept as (type, role, name) from the moment of listening."""

    TYPES = ("object:state-changed:showing", "object:property-change:accessible-name",
             "object:state-changed:focused")

    def __init__(self):
        self.seen = []
        pyatspi.Registry.registerEventListener(self._on_event, *self.TYPES)
        ON_FAILURE.append(lambda: log("announcements heard:", self.announcements()))

    def _on_event(self, event):
        try:
            source = event.source
            self.seen.append((event.type, source.getRoleName(), source.name or "",
                              event.detail1))
        except Exception:
            pass

    def announcements(self):
        """What the live element said, in order (it shows again with each announcement)."""
        said = []
        for kind, role, name, detail in self.seen:
            if role == "notification" and kind.endswith("showing") and detail == 1 and name:
                said.append(name)
        return said

    def focused(self):
        return [(role, name) for kind, role, name, detail in self.seen
                if kind.endswith("focused") and detail == 1]

    def stop(self):
        pyatspi.Registry.deregisterEventListener(self._on_event, *self.TYPES)


# Called with no argument when a check fails, to print what helps to see why.
ON_FAILURE = []


def run(main):
    """Runs a test body; prints the outcome; exits 0, 1 or 77."""
    try:
        main()
    except Failure as failure:
        log("FAIL:", failure)
        for report in ON_FAILURE:
            try:
                report()
            except Exception as error:
                log("(no report:", error, ")")
        sys.exit(1)
    log("PASS")
    sys.exit(0)

"""The window as a screen reader sees it, over AT-SPI: the introduction, the main screen with a
note, a kept recording and a failure message, Settings, and the undo bar. Every control has a
name and a control's role; the record control is pressed through its accessible action, and
the announcements of the recording and of the new note are heard.

Usage (inside a session bus, with the test sound server): check_atspi_walk.py TALVIO_BINARY
"""

import sys

import pyatspi

from talvio_atspi import (Display, Events, FakeRelay, Talvio, action_names, application,
                          assert_controls_named, check, describe, do_action, find, log, run, skip,
                          sound_server_ready, speak_into_microphone, states_of, wait_for,
                          wait_node)


def introduction(talvio):
    """First launch: three pages, each a pane named by its title with one named button."""
    talvio.command("settings", "set", "isFirstLaunch", "true")
    talvio.start()
    app = application(talvio.window.pid)
    for title, button in (("Voice to Text", "Enable Microphone"),
                          ("Expression Polish", "Next"),
                          ("Auto Translate", "Get Started")):
        page = wait_node(app, f"the page {title}", name=title, role="panel")
        pressable = wait_node(page, f"the button {button}", name=button, role="push button")
        check(states_of(pressable).contains(pyatspi.STATE_FOCUSED),
              f"{describe(pressable)} does not have the keyboard")
        assert_controls_named(page, f"introduction page '{title}'")
        do_action(pressable, "Press")
    wait_node(app, "the main screen after the introduction", name="Record", role="push button")
    talvio.stop()


def record(app, relay_reply, events, expect):
    """One recording through the record control's accessible action."""
    status, text = relay_reply
    talvio_relay.answer(status, text)
    before = len(events.announcements())

    def heard(piece):
        return [said for said in events.announcements()[before:] if piece in said]

    button = wait_node(app, "the record control", name="Record", role="push button")
    do_action(button, "Press")
    recording = wait_node(app, "the record control saying it stops", name="Stop recording",
                          role="push button")
    states = states_of(recording)
    check(states.contains(pyatspi.STATE_PRESSED) or states.contains(pyatspi.STATE_CHECKED),
          "the record control does not read as pressed while recording")
    wait_for("'Recording started' said", lambda: heard("Recording started"))
    speak_into_microphone(2.0).join(30)
    do_action(recording, "Press")
    wait_node(app, "the record control back to Record", name="Record", role="push button")
    wait_for("'Transcribing…' said", lambda: heard("Transcribing…"), timeout=60)
    if expect:
        wait_for(f"the announcement {expect!r}", lambda: heard(expect), timeout=60)
    return events.announcements()[before:]


def main():
    binary = sys.argv[1]
    if not sound_server_ready():
        skip("needs the test sound server (tools/sound-server.sh start)")
    display = Display()
    global talvio_relay
    talvio_relay = FakeRelay()
    events = Events()
    talvio = Talvio(binary, display, talvio_relay)
    try:
        introduction(talvio)

        talvio.start()
        app = application(talvio.window.pid)
        assert_controls_named(app, "main screen, empty")

        said = record(app, (200, "Buy oat milk"), events, "New note: Buy oat milk")
        log("announced:", said)
        note = wait_node(app, "the note", role="list item", contains="Buy oat milk")
        parts = [note.getChildAtIndex(i) for i in range(note.childCount)]
        check(all(part.getRoleName() == "push button"
                  and part.name in ("Copy", "Copied", "Play", "Delete") for part in parts),
              "the note is not one item with its buttons: " + ", ".join(map(describe, parts)))
        for action in ("copy", "play", "open", "delete"):
            check(action in action_names(note), f"the note lacks the action {action}: "
                  f"{action_names(note)}")
        check("20" in note.name, f"the note's time is not read: {note.name!r}")

        failed = record(app, (500, None), events, "")
        retry = wait_node(app, "the kept recording's Retry", name="Retry", role="push button")
        wait_node(app, "the kept recording's Discard", name="Discard", role="push button")
        check(retry.description, "Retry does not say which recording")
        alert = wait_node(app, "the failure message", role="alert")
        check(alert.name.strip(), "the failure message reads as nothing")
        wait_for("the failure said", lambda: any(
            alert.name.rstrip(".") in said for said in events.announcements()))
        log("announced:", failed)
        wait_node(app, "the failure's Dismiss", name="Dismiss", role="push button")
        assert_controls_named(app, "main screen with a note, a kept recording and a failure")

        events_before = len(events.announcements())
        do_action(note, "delete")
        undo = wait_node(app, "the undo bar's Undo", name="Undo", role="push button")
        wait_node(app, "the undo bar", role="alert", name="Note deleted")
        wait_for("the undo offered", lambda: any(
            "Undo" in said for said in events.announcements()[events_before:]))
        assert_controls_named(app, "main screen with the undo bar")
        do_action(undo, "Press")
        wait_node(app, "the note back", role="list item", contains="Buy oat milk")

        do_action(wait_node(app, "Settings", name="Settings", role="push button"), "Press")
        wait_node(app, "the settings' Back", name="Back", role="push button")
        wait_for("the main screen gone behind Settings",
                 lambda: find(app, name="Record", role="push button") is None)
        # The whole form, what is scrolled out of view and what shows only with a mode on
        # included.
        form = wait_node(app, "the settings page", name="Settings", role="page tab")
        settings = assert_controls_named(form, "Settings", only_showing=False)
        names = {node.name for node in settings}
        for expected in ("Play Sound", "Archive Sound", "Hashtag", "Expression Polish",
                         "Auto Translate", "Clear All", "Export notes…"):
            check(expected in names, f"Settings lacks {expected!r}: {sorted(names)}")
        switches = [node for node in settings if node.name == "Play Sound"]
        check(role_ok(switches[0]), f"{describe(switches[0])} is not a switch")
        pickers = [node for node in settings if node.name.startswith("Language: ")]
        check(pickers and pickers[0].getRoleName() == "combo box",
              f"the language picker is missing or not a combo box: {[describe(n) for n in pickers]}")

        warnings = talvio.qml_warnings()
        check(not warnings, "QML warnings: " + "\n".join(warnings))
        log("every announcement:", events.announcements())
    finally:
        events.stop()
        talvio.stop()
        talvio_relay.stop()
        display.stop()


def role_ok(node):
    return node.getRoleName() in ("check box", "toggle button", "switch")


talvio_relay = None

if __name__ == "__main__":
    run(main)

#!/usr/bin/python3
"""Both programs as a screen reader reads them over the accessibility bus: every control that can be used has a
name and a role, the window is a frame named by its title, the options dialog's controls are named, and the batch
gauge tells its percent while a batch runs; the batch is started and its end box answered through the bus alone.

Run inside a session bus and an X server: dbus-run-session -- xvfb-run -a accessibilitywalk.py PROGRAM_DIR; the walk
starts openbox as the window manager.
"""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

INTERACTIVE = {"push button", "toggle button", "check box", "radio button", "combo box", "slider",
               "spin button", "text", "tree", "tree table", "table", "list", "menu item", "page tab"}
TIMEOUT = 30

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
    return condition


def wait_for(find, what, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            found = find()
            if found:
                return found
        except Exception:  # the tree changes under a walk while the window is built
            pass
        time.sleep(0.1)
    raise SystemExit(f"FAIL: timed out waiting for {what}")


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        # A list's cells are its rows: reading them all is the list's matter, not the walk's.
        if child.getRoleName() not in ("tree", "tree table", "table"):
            yield from descendants(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def named(node, name):
    """A list's name carries its count after a comma: "Files to encode, 2 files"."""
    return node.name == name or (node.getRoleName() == "tree" and node.name.split(", ")[0] == name)


def find(root, role, name=None):
    for node in descendants(root):
        if node.getRoleName() == role and (name is None or named(node, name)) and showing(node):
            return node
    return None


def labels_of(node):
    """What labels the control: on Linux a combo box's name is its current item, its label a relation."""
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def walk_names(root, where):
    """Every showing control that can be used has a name; returns what was read, for the report."""
    read = []
    for node in descendants(root):
        role = node.getRoleName()
        if role in INTERACTIVE and showing(node):
            labels = labels_of(node)
            read.append(f"{role} {node.name!r}" + (f" labelled {labels}" if labels else ""))
            check(node.name.strip() != "", f"{where}: a {role} without a name")
            if role == "combo box":
                check(any(label.strip() for label in labels), f"{where}: the combo box {node.name!r} has no label")
    return read


def labelled(root, role, label):
    return next((node for node in descendants(root)
                 if node.getRoleName() == role and label in labels_of(node) and showing(node)), None)


def focused(root):
    return next((node for node in descendants(root) if node.getState().contains(pyatspi.STATE_FOCUSED)), None)


def focus_on(root, role, name, what):
    """Where the keyboard is: the named control, as a screen reader hears it when a window or dialog is done."""
    def there():
        node = focused(root)
        return node if node is not None and node.getRoleName() == role and named(node, name) else None

    return wait_for(there, what, 10)


def press_return():
    """The key itself, through the X server, as a keyboard sends it to the window that has the focus."""
    subprocess.run(["xdotool", "key", "Return"], check=True)


def press(node):
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) in ("Press", "press", "click"):
            actions.doAction(i)
            return
    actions.doAction(0)


def start(program_dir, name, arguments):
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    process = subprocess.Popen([os.path.join(program_dir, name)] + arguments, env=environment)

    def application():
        if process.poll() is not None:
            raise SystemExit(f"FAIL: {name} ended with status {process.returncode} before it was on the bus")
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name and app.childCount > 0:
                return app
        return None

    # A sanitizer build beside other tests can take its time to come up.
    try:
        return process, wait_for(application, f"{name} on the accessibility bus", 3 * TIMEOUT)
    except SystemExit:
        names = [(app.name, app.childCount) for app in pyatspi.Registry.getDesktop(0) if app is not None]
        print(f"on the bus: {names}")
        raise


def program_copy(source_dir, name, folder):
    """The program with the real LAME and settings of its own, so a run leaves nothing in the build."""
    os.makedirs(folder)
    subprocess.run(["cp", "-r", os.path.join(source_dir, name), os.path.join(source_dir, name + ".help"),
                    os.path.join(source_dir, "skin"), folder], check=True)
    for converter in ("Lame", "utils"):
        os.symlink(os.path.realpath(os.path.join(source_dir, "Lame")), os.path.join(folder, converter))
    with open(os.path.join(folder, name + ".ini"), "w") as ini:
        ini.write("[General]\r\nPlaySound=0\r\n")
    return folder


def walk_encoder(source_dir, work):
    folder = program_copy(source_dir, "tolvane", os.path.join(work, "tolvane"))
    song = os.path.join(work, "song.wav")
    subprocess.run(["sox", "-q", "-n", "-r", "44100", "-c", "2", "-b", "16", song, "synth", "300", "pinknoise"],
                   check=True)
    bad = os.path.join(work, "notes.wav")
    with open(bad, "w") as notes:
        notes.write("notes of a rehearsal, not a recording\n")
    process, app = start(folder, "tolvane", [song, bad])
    try:
        frame = wait_for(lambda: find(app, "frame", "Tolvane 2.0"), "the window as a frame named by its title")
        read = walk_names(frame, "main window")
        for role, name in (("tree", "Files to encode"), ("progress bar", "Batch progress"), ("push button", "Help")):
            check(find(frame, role, name) is not None, f"main window: no {role} {name!r}")
        tray = [n for n in descendants(frame) if n.getRoleName() == "push button" and
                n.name in ("Send to tray", "Minimize (this desktop has no tray)")]
        check(len(tray) == 1, "main window: the send-to-tray picture is no named button")

        # The keyboard starts on the list, never on the tray button, which Space would press to hide the window.
        focus_on(frame, "tree", "Files to encode", "the focus on the list at start")

        press(find(frame, "push button", "Options"))
        dialog = wait_for(lambda: find(app, "dialog", "Options"), "the options dialog")
        read += walk_names(dialog, "options dialog")
        # The slider tells the bitrate itself, 128 kbit/s by default, not its position among the bitrates.
        slider = find(dialog, "slider", "Bitrate in kbit/s")
        check(slider is not None and slider.queryValue().currentValue == 128,
              "options dialog: the bitrate slider does not tell 128 kbit/s")
        for role, name in (("spin button", "Files converted at once:"),
                           ("text", "Output folder"), ("push button", "Browse for folder")):
            check(find(dialog, role, name) is not None, f"options dialog: no {role} {name!r}")
        check(labelled(dialog, "combo box", "Channel Mode:") is not None, "options dialog: the channel mode's "
              "list is not labelled by its label")
        press(find(dialog, "push button", "Cancel"))
        wait_for(lambda: find(app, "dialog", "Options") is None, "the options dialog to close")
        focus_on(frame, "tree", "Files to encode", "the focus back on the list once the options closed")

        # Return on the focused OK presses it, as Space does.
        press(find(frame, "push button", "Options"))
        dialog = wait_for(lambda: find(app, "dialog", "Options"), "the options dialog again")
        ok = find(dialog, "push button", "OK")
        ok.queryComponent().grabFocus()
        wait_for(lambda: ok.getState().contains(pyatspi.STATE_FOCUSED), "the focus on OK")
        press_return()
        wait_for(lambda: find(app, "dialog", "Options") is None, "Return on OK to close the options dialog")

        press(find(frame, "push button", "Encode"))
        gauge = find(frame, "progress bar", "Batch progress")
        seen = wait_for(lambda: (lambda v: v if 0 < v.currentValue < 100 else None)(gauge.queryValue()),
                        "the gauge to tell a percent between 0 and 100")
        check(seen.maximumValue == 100, f"the gauge's maximum is {seen.maximumValue}, not 100")
        value_text = gauge.queryText().getText(0, -1) if "Text" in pyatspi.utils.listInterfaces(gauge) else None
        check(find(frame, "label") is not None and any(
            n.name.startswith("Working on file") for n in descendants(frame) if n.getRoleName() == "label"),
            "the status line does not say which file is converted")
        # What the status line says reaches a screen reader as a notification, which it speaks as it appears. The
        # one notification carries the latest news, paced: on a slow run it may already tell the second file.
        def told():
            return any(n.getRoleName() == "notification" and n.name.startswith(("Working on file 1 of 2",
                                                                                  "Working on file 2 of 2"))
                       for n in descendants(frame))
        try:
            wait_for(told, "the status line's news as a notification", timeout=10)
        except SystemExit:
            check(False, "the status line's news is not told as a notification")

        # The batch ends with a failed file: the log offer is answered through the bus, as a screen reader does.
        box = wait_for(lambda: next((c for c in app if c is not None and c.getRoleName() in ("alert", "dialog")
                                     and find(c, "push button", "No")), None), "the box at the batch's end", 120)
        check(any("error occurred" in n.name for n in descendants(box) if n.getRoleName() == "label"),
              "the end box's question is not read")
        press(find(box, "push button", "No"))
        wait_for(lambda: not any(c is not None and c.getRoleName() == "alert" for c in app), "the end box to close")
        check(os.path.getsize(os.path.join(work, "song.mp3")) > 0, "the file was not converted")
        # The failed row is told by its words: its name and its description say it failed, and why.
        tree = find(frame, "tree", "Files to encode")
        failed = wait_for(lambda: next((cell for cell in tree if cell is not None and "failed: " in cell.name), None),
                          "a failed row that says so")
        check(failed.name.startswith("notes.wav, failed: not a WAV file"), f"the failed row reads {failed.name!r}")
        check(any(cell is not None and cell.description.startswith("failed: ") for cell in tree),
              "the failed row's cells have no description")
        print("tolvane:", value_text if value_text else "", "\n  " + "\n  ".join(read))
    finally:
        process.kill()
        process.wait()


def walk_decoder(source_dir, work):
    folder = program_copy(source_dir, "mirrosk", os.path.join(work, "mirrosk"))
    process, app = start(folder, "mirrosk", [])
    try:
        frame = wait_for(lambda: find(app, "frame", "Mirrosk 2.0"), "the window as a frame named by its title")
        read = walk_names(frame, "decoder's window")
        check(find(frame, "tree", "Files to decode") is not None, "decoder's window: no tree 'Files to decode'")
        print("mirrosk:\n  " + "\n  ".join(read))
    finally:
        process.kill()
        process.wait()


def main():
    source_dir = os.path.abspath(sys.argv[1])
    # A window manager makes the window active, as on a desktop: only an active window has a focused control.
    window_manager = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        with tempfile.TemporaryDirectory() as work:
            walk_encoder(source_dir, work)
            walk_decoder(source_dir, work)
    finally:
        window_manager.kill()
        window_manager.wait()
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""A blind user's whole session with both programs, with the real screen reader Orca and the keyboard alone, and
what Orca spoke at each step: the lines its debug log calls SPEECH OUTPUT.

Run through tools/orcawalk.sh, which gives the walk a session bus and a display of its own. The walk starts the
window manager (openbox), a notification area (trayer), a speech server whose only module says nothing, and Orca
with a debug log; then it goes through start, list, options, a batch of five files (one fails, two are short), the
end question, the log, the failed row, help, the Add dialog ten times, and the tray and back, for tolvane; and a
shorter walk of mirrosk. A step that Orca met with silence, or after which the keys say nothing, fails the walk.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

SETTLE = 6.0
"""Speech that stops for this long is taken as the end of what a step says."""

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'")
VOICE_TAIL = re.compile(r"'(?: voice=\w+)?(?:ACSS|\{).*$")


class Walk:
    def __init__(self, work, transcript):
        self.work = work
        self.log_path = os.path.join(work, "orca-debug.log")
        self.transcript = transcript
        self.failures = []
        self.processes = []
        self.environment = dict(os.environ)

    # The desktop -----------------------------------------------------------------------------------------------

    def prepare_home(self):
        home = os.path.join(self.work, "home")
        runtime = os.path.join(self.work, "runtime")
        for folder in (home, runtime):
            os.makedirs(folder, mode=0o700)
        config = os.path.join(home, ".config")
        self.environment.update(HOME=home, XDG_CONFIG_HOME=config, XDG_DATA_HOME=os.path.join(home, ".local/share"),
                                XDG_CACHE_HOME=os.path.join(home, ".cache"), XDG_RUNTIME_DIR=runtime,
                                QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb",
                                GTK_MODULES="gail:atk-bridge", NO_AT_BRIDGE="0")
        # Speech goes to a module that runs "true" for every text, into ALSA's null device: the speech server works
        # as ever, nothing is heard and no sound card is needed.
        speechd = os.path.join(config, "speech-dispatcher")
        os.makedirs(os.path.join(speechd, "modules"))
        with open(os.path.join(speechd, "speechd.conf"), "w") as conf:
            conf.write('AddModule "silent" "sd_generic" "silent.conf"\nDefaultModule silent\n'
                       'AudioOutputMethod "alsa"\nAudioALSADevice "null"\n')
        with open(os.path.join(speechd, "modules", "silent.conf"), "w") as conf:
            conf.write('GenericExecuteSynth "true"\nAddVoice "en" "MALE1" "silent"\n'
                       'GenericLanguage "en" "en" "utf-8"\n')
        # Orca's defaults, but keys are not echoed: the transcript is what the programs made Orca say.
        prefs = os.path.join(self.work, "orca-prefs")
        os.makedirs(prefs)
        with open(os.path.join(prefs, "user-settings.conf"), "w") as conf:
            json.dump({"general": {"enableKeyEcho": False, "enableTutorialMessages": False},
                       "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {},
                                                "keybindings": {}}},
                       "pronunciations": {}, "keybindings": {}}, conf)
        return prefs

    def start_desktop(self):
        prefs = self.prepare_home()
        self.spawn(["openbox", "--sm-disable"])
        time.sleep(1)
        self.spawn(["trayer", "--edge", "top", "--align", "right", "--widthtype", "pixel", "--width", "120",
                    "--height", "24"])
        self.spawn(["orca", "--replace", "-u", prefs, "--debug-file", self.log_path])
        deadline = time.monotonic() + 180
        while time.monotonic() < deadline:
            if self.spoken_since(0):
                break
            time.sleep(0.5)
        else:
            raise SystemExit("FAIL: Orca said nothing within three minutes of its start")
        self.settle(0)

    def spawn(self, command, **kwargs):
        process = subprocess.Popen(command, env=self.environment, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, **kwargs)
        self.processes.append(process)
        return process

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    # What Orca said ---------------------------------------------------------------------------------------------

    def log_size(self):
        return os.path.getsize(self.log_path) if os.path.exists(self.log_path) else 0

    def log_since(self, offset):
        if not os.path.exists(self.log_path):
            return ""
        with open(self.log_path, "rb") as log:
            log.seek(offset)
            return log.read().decode("utf-8", "replace")

    def spoken_since(self, offset):
        said = []
        for line in self.log_since(offset).splitlines():
            found = SPOKEN.search(line)
            if found:
                said.append(VOICE_TAIL.sub("", "'" + found.group(1) + "'")[1:].rstrip("'"))
        return said

    def settle(self, offset, timeout=20.0, least=0.0):
        """Waits until Orca has been quiet for a moment after it said something, at most timeout seconds."""
        begun = time.monotonic()
        count = -1
        quiet_since = time.monotonic()
        while time.monotonic() - begun < timeout:
            now = len(self.spoken_since(offset))
            if now != count:
                count = now
                quiet_since = time.monotonic()
            elif now > 0 and time.monotonic() - quiet_since >= SETTLE and time.monotonic() - begun >= least:
                break
            time.sleep(0.2)
        return self.spoken_since(offset)

    # Steps -----------------------------------------------------------------------------------------------------

    def out(self, text):
        print(text, flush=True)
        if self.transcript:
            self.transcript.write(text + "\n")
            self.transcript.flush()

    def step(self, name, action, expect=(), forbid=(), timeout=20.0, least=0.0, until=None):
        """Runs what the user does, then prints what Orca said; expect and forbid are texts looked for in it."""
        offset = self.log_size()
        action()
        if until:
            deadline = time.monotonic() + timeout
            while time.monotonic() < deadline and not any(until in s for s in self.spoken_since(offset)):
                time.sleep(0.3)
        said = self.settle(offset, timeout=timeout if not until else 10.0, least=least)
        raw = self.log_since(offset)
        self.out(f"== {name}")
        for line in said:
            self.out(f"   {line}")
        problems = []
        if not said:
            problems.append("silent")
        if "Unable to find active window" in raw:
            problems.append("Orca found no active window")
        for text in expect:
            if not any(text in line for line in said):
                problems.append(f"not said: {text!r}")
        for text in forbid:
            if any(text in line for line in said):
                problems.append(f"said: {text!r}")
        for problem in problems:
            self.out(f"   !! {problem}")
            self.failures.append(f"{name}: {problem}")
        return said


def key(*keys):
    return lambda: subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "120", *keys], check=True)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "25", text], check=True)


def program_copy(source_dir, name, folder):
    """The program with the real LAME and settings of its own, so the walk leaves nothing in the build."""
    os.makedirs(folder)
    for part in (name, name + ".help", "skin"):
        source = os.path.join(source_dir, part)
        if os.path.isdir(source):
            shutil.copytree(source, os.path.join(folder, part))
        else:
            shutil.copy2(source, folder)
    for converter in ("Lame", "utils"):
        os.symlink(os.path.realpath(os.path.join(source_dir, "Lame")), os.path.join(folder, converter))
    with open(os.path.join(folder, name + ".ini"), "w") as ini:
        ini.write("[General]\r\nPlaySound=0\r\n")
    return folder


def sox(path, seconds):
    subprocess.run(["sox", "-q", "-n", "-r", "44100", "-c", "2", "-b", "16", path, "synth", str(seconds),
                    "pinknoise", "vol", "0.3"], check=True)


def wait_gone(process, seconds=15):
    try:
        process.wait(seconds)
    except subprocess.TimeoutExpired:
        pass


def walk_encoder(walk, source_dir):
    work = walk.work
    folder = program_copy(source_dir, "tolvane", os.path.join(work, "tolvane"))
    music = os.path.join(work, "music")
    os.makedirs(music)
    # Two long files about the short ones and the one that fails: the short ones start within a moment. LAME encodes
    # some hundred times as fast as the sound plays: twenty minutes each keep the batch long enough for the
    # remaining time to settle and be told.
    files = []
    for name, seconds in (("first.wav", 1200), ("short one.wav", 1), ("notes.wav", None), ("short two.wav", 1),
                          ("last.wav", 1200)):
        path = os.path.join(music, name)
        if seconds is None:
            with open(path, "w") as notes:
                notes.write("notes of a rehearsal, not a recording\n")
        else:
            sox(path, seconds)
        files.append(path)
    for i in range(10):
        sox(os.path.join(music, f"added {i + 1}.wav"), 1)
    program = os.path.join(folder, "tolvane")
    main = walk.spawn([program] + files)

    walk.step("start", lambda: None, expect=("Tolvane 2.0", "first.wav", "5 files"), timeout=40, least=3)
    walk.step("list: Down", key("Down"), expect=("short one.wav",))
    walk.step("list: End", key("End"), expect=("last.wav",))
    walk.step("list: Home", key("Home"), expect=("first.wav",))
    walk.step("options: Alt+O", key("alt+o"), expect=("Options",), forbid=("Each file keeps its own name",))
    for i in range(14):
        walk.step(f"options: Tab {i + 1}", key("Tab"))
    walk.step("options: Escape", key("Escape"), expect=("first.wav",))
    walk.step("batch: Ctrl+D", key("ctrl+d"), expect=("file 1 of 5", "file 2 of 5", "file 3 of 5", "file 4 of 5",
                                                      "file 5 of 5", "notes.wav failed: not a WAV file",
                                                      "Remaining time"),
              forbid=("to encode...",), timeout=300, until="error occurred")
    walk.step("end question: Tab", key("Tab"))
    walk.step("end question: Yes", key("alt+y"), expect=("Log",))
    walk.step("log: Down", key("Down"))
    walk.step("log: Escape", key("Escape"), expect=("notes.wav",))
    walk.step("failed row: Shift+Tab", key("shift+Tab"))
    said = walk.step("failed row: Tab", key("Tab"), expect=("notes.wav", "failed: not a WAV file", "1 file"))
    reason_told = sum(line.count("not a WAV file") for line in said)
    if reason_told > 1:
        walk.out(f"   !! the reason was said {reason_told} times")
        walk.failures.append("failed row: the reason said more than once")
    walk.step("help: F1", key("F1"), expect=("Help",), timeout=25)
    walk.step("help: Down", key("Down"))
    walk.step("help: Escape", key("Escape"), expect=("notes.wav",))
    for i in range(10):
        path = os.path.join(music, f"added {i + 1}.wav")
        walk.step(f"add {i + 1}: Ctrl+O", key("ctrl+o"), expect=("Open",) if i == 0 else ())
        walk.step(f"add {i + 1}: type the name, Return", lambda path=path: (typed(path), key("Return")()),
                  expect=(f"{i + 2} files",))
        walk.step(f"add {i + 1}: End", key("End"), expect=(f"added {i + 1}.wav",))
    walk.step("tray: Shift+Tab to the tray button", key("shift+Tab"), expect=("Send to tray",))
    walk.step("tray: Space", key("space"), timeout=8)
    walk.step("tray: second start", lambda: wait_gone(walk.spawn([program])), expect=("Tolvane 2.0",))
    walk.step("tray: Down after the second start", key("Down"))
    walk.step("tray: Shift+Tab to the tray button", key("shift+Tab"), expect=("Send to tray",))
    walk.step("tray: Space", key("space"), timeout=8)
    walk.step("tray: desktop action with a file",
              lambda: wait_gone(walk.spawn([program, os.path.join(music, "added 1.wav")])), expect=("Tolvane 2.0",))
    walk.step("tray: Down after the desktop action", key("Down"))
    walk.step("tray: Shift+Tab to the tray button", key("shift+Tab"), expect=("Send to tray",))
    walk.step("tray: Space", key("space"), timeout=8)
    walk.step("tray: the tray menu, then S", lambda: (tray_menu(walk), key("s")()), expect=("Tolvane 2.0",))
    walk.step("tray: Down after the tray menu", key("Down"))
    walk.step("close: Alt+F4", key("alt+F4"), timeout=8)
    wait_gone(main)
    if main.poll() is None:
        main.kill()


def tray_menu(walk):
    """The tray icon's menu: a desktop opens it by its own keys; here the icon's right button stands in for them."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "trayer"], capture_output=True,
                           text=True, env=walk.environment)
    window = found.stdout.split()[0] if found.stdout.split() else None
    if window is None:
        walk.failures.append("tray: no notification area")
        return
    geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], capture_output=True, text=True)
    values = dict(line.split("=", 1) for line in geometry.stdout.split())
    x, y = int(values["X"]) + 12, int(values["Y"]) + 12
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "3"], check=True)
    time.sleep(1)


def walk_decoder(walk, source_dir):
    work = walk.work
    folder = program_copy(source_dir, "mirrosk", os.path.join(work, "mirrosk"))
    mp3 = os.path.join(work, "music", "first.mp3")
    program = os.path.join(folder, "mirrosk")
    main = walk.spawn([program, mp3, os.path.join(work, "music", "notes.wav")])
    walk.step("mirrosk: start", lambda: None, expect=("Mirrosk 2.0", "first.mp3", "2 files"), timeout=40, least=3)
    walk.step("mirrosk: options: Alt+O", key("alt+o"), expect=("Options",),
              forbid=("Each file keeps its own name",))
    walk.step("mirrosk: options: Escape", key("Escape"), expect=("first.mp3",))
    walk.step("mirrosk: batch: Ctrl+D", key("ctrl+d"), expect=("file 1 of 2", "file 2 of 2", "failed"),
              forbid=("to decode...",), timeout=120, until="error occurred")
    walk.step("mirrosk: end question: No", key("alt+n"))
    walk.step("mirrosk: failed row: Shift+Tab", key("shift+Tab"))
    walk.step("mirrosk: failed row: Tab", key("Tab"), expect=("notes.wav", "failed: "))
    walk.step("mirrosk: Ctrl+O", key("ctrl+o"), expect=("Open",))
    walk.step("mirrosk: Escape", key("Escape"))
    walk.step("mirrosk: Down after the Add dialog", key("Down"))
    walk.step("mirrosk: Shift+Tab to the tray button", key("shift+Tab"), expect=("Send to tray",))
    walk.step("mirrosk: Space", key("space"), timeout=8)
    walk.step("mirrosk: second start", lambda: wait_gone(walk.spawn([program])), expect=("Mirrosk 2.0",))
    walk.step("mirrosk: close: Alt+F4", key("alt+F4"), timeout=8)
    wait_gone(main)
    if main.poll() is None:
        main.kill()


def main():
    source_dir = os.path.abspath(sys.argv[1])
    transcript = open(sys.argv[2], "w") if len(sys.argv) > 2 else None
    with tempfile.TemporaryDirectory() as work:
        walk = Walk(work, transcript)
        try:
            walk.start_desktop()
            walk_encoder(walk, source_dir)
            walk_decoder(walk, source_dir)
        finally:
            walk.stop()
    walk.out(f"== {len(walk.failures)} problems")
    for failure in walk.failures:
        walk.out(f"FAIL: {failure}")
    return 1 if walk.failures else 0


if __name__ == "__main__":
    sys.exit(main())

# SPDX-FileCopyrightText: 2026 The addquiz developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A desktop of the test's own, as a user of the program has it: Xvfb with openbox, a private
session bus with the accessibility bus, PulseAudio with a sink that plays nowhere,
speech-dispatcher with espeak-ng, Orca, and an input method, all under zh_CN.UTF-8 and a home
of their own. Everything is stopped, by its pid, when the desktop closes."""

import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from display import Display, DisplayError  # noqa: E402
from says import FORM  # noqa: E402  the window, as the build read its description

# The main window's title.
MAIN = FORM["Form1"]["Caption"]
# What Orca says of the keys themselves, before what a key did.
KEY_ECHOES = ("空格", "制表符", "左 Shift", "返回键")


def wait_until(predicate, timeout, interval=0.05):
    """Polls predicate until it returns something true; that value, or None after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(interval)


class Desktop:
    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="addquiz-access-")
        self.home = os.path.join(self.root, "home")
        self.logs = os.path.join(self.root, "logs")
        runtime = os.path.join(self.root, "run")
        for path in (self.home, self.logs, runtime):
            os.makedirs(path, mode=0o700)
        self.processes = []
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.home,
            "USER": os.environ.get("USER", "root"),
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_DATA_HOME": os.path.join(self.home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
            "LANG": "zh_CN.UTF-8",
            "LANGUAGE": "zh_CN",
            "LC_ALL": "zh_CN.UTF-8",
        }

    # --- processes ---------------------------------------------------------------------

    def start(self, name, argv, env=None, **kwargs):
        log = open(os.path.join(self.logs, name + ".log"), "ab")
        process = subprocess.Popen(argv, env=env or self.env, stdout=log, stderr=log,
                                   stdin=subprocess.DEVNULL, start_new_session=True, **kwargs)
        log.close()
        self.processes.append((name, process))
        return process

    def run(self, argv, env=None, check=True, timeout=30):
        return subprocess.run(argv, env=env or self.env, check=check, timeout=timeout,
                              stdin=subprocess.DEVNULL, capture_output=True, text=True)

    def log(self, name):
        try:
            with open(os.path.join(self.logs, name + ".log"), encoding="utf-8",
                      errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def close(self):
        for name, process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    os.killpg(process.pid, signal.SIGKILL)
                    process.wait()
        self.processes.clear()
        if os.environ.get("ADDQUIZ_KEEP_DESKTOP"):
            print("desktop kept in", self.root)
        else:
            shutil.rmtree(self.root, ignore_errors=True)

    # --- the session ---------------------------------------------------------------------

    def start_display(self):
        try:
            self.display = Display("1280x1024", start=self.start)
        except DisplayError as error:
            raise RuntimeError(f"{error}:\n{self.log(error.name)}") from None
        self.env["DISPLAY"] = self.display.name

    def start_session_bus(self):
        read, write = os.pipe()
        self.start("dbus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                            "--print-address=%d" % write], pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as f:
            address = f.readline().strip()
        if not address:
            raise RuntimeError("dbus-daemon did not start:\n" + self.log("dbus"))
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def start_window_manager(self):
        try:
            self.display.start_window_manager(env=self.env)
        except DisplayError as error:
            raise RuntimeError(f"{error}:\n{self.log(error.name)}") from None
        # A fresh display if openbox could not open the first.
        self.env["DISPLAY"] = self.display.name

    def start_sound(self):
        # A sink that plays nowhere; the speech still goes through PulseAudio as on a desktop.
        self.start("pulseaudio", ["pulseaudio", "--daemonize=no", "--exit-idle-time=-1",
                                  "--disallow-exit", "-n",
                                  "--load=module-native-protocol-unix",
                                  "--load=module-null-sink sink_name=nowhere",
                                  "--load=module-always-sink"])
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], "pulse", "native")
        if not wait_until(lambda: os.path.exists(socket), 10):
            raise RuntimeError("pulseaudio did not start:\n" + self.log("pulseaudio"))

    def start_speech(self):
        config = os.path.join(self.env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(os.path.join(config, "modules"), exist_ok=True)
        with open(os.path.join(config, "speechd.conf"), "w") as f:
            f.write('LogLevel 5\nLogDir "%s"\nAudioOutputMethod "pulse"\n'
                    'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                    'DefaultModule espeak-ng\nDefaultLanguage "zh"\n'
                    'SymbolsPreproc "char"\nSymbolsPreprocFile "symbols.dic"\n'
                    'SymbolsPreprocFile "orca.dic"\nSymbolsPreprocFile "orca-chars.dic"\n'
                    'Include "clients/*.conf"\n' % self.logs)
        shutil.copy("/etc/speech-dispatcher/modules/espeak-ng.conf",
                    os.path.join(config, "modules"))
        os.makedirs(os.path.join(config, "clients"), exist_ok=True)
        self.start("speechd-main", ["speech-dispatcher", "--run-single", "--timeout", "0",
                                    "--config-dir", config, "--log-dir", self.logs,
                                    "--log-level", "5"])
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        if not wait_until(lambda: os.path.exists(socket), 10):
            raise RuntimeError("speech-dispatcher did not start:\n" + self.log("speechd-main"))

    def start_screen_reader(self):
        # Orca will not start beside another Orca of the same user, and --replace kills every
        # one it finds: another test's on the same machine. A process namespace of its own
        # shows it none; root needs no user namespace for it, as the chroot tools do.
        user = [] if os.geteuid() == 0 else ["--user", "--map-current-user"]
        self.start("orca", ["unshare", *user, "--pid", "--fork", "--mount-proc", "orca",
                            "--debug-file", os.path.join(self.logs, "orca-debug.txt")])

    def start_with_screen_reader(self):
        """The whole session a user of Orca has, once Orca says it is on."""
        self.start_display()
        self.start_session_bus()
        self.start_window_manager()
        self.start_sound()
        self.start_speech()
        self.start_screen_reader()
        if not self.wait_until_spoken("屏幕阅读器启用", 30):
            raise RuntimeError("Orca did not start:\n" + self.log("orca"))

    def spoken(self):
        """What speech-dispatcher has been asked to say, in order, as plain text."""
        log = os.path.join(self.logs, "speech-dispatcher.log")
        try:
            with open(log, encoding="utf-8", errors="replace") as f:
                text = f.read()
        except FileNotFoundError:
            return []
        messages = re.findall(r"Queueing message \|(.*?)\| with priority", text, re.S)
        return [re.sub(r"<[^>]*>", "", m).strip() for m in messages]

    def wait_until_spoken(self, fragment, timeout):
        return wait_until(lambda: any(fragment in line for line in self.spoken()), timeout, 0.2)

    def wait_for_quiet(self, since, quiet=1.2, timeout=15):
        """What has been said after the first since utterances, once nothing more has been said
        for quiet seconds."""
        deadline = time.monotonic() + timeout
        count, last_change = len(self.spoken()), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.1)
            now = len(self.spoken())
            if now != count:
                count, last_change = now, time.monotonic()
            elif time.monotonic() - last_change >= quiet:
                break
        return self.spoken()[since:]

    # --- input methods -----------------------------------------------------------------

    def start_ibus(self):
        self.start("ibus", ["ibus-daemon", "--xim", "--panel", "disable", "--replace"])
        # The command may say it failed while the engine still starts: ask again what is set.
        def engine_set():
            self.run(["ibus", "engine", "libpinyin"], check=False)
            return self.run(["ibus", "engine"], check=False).stdout.strip() == "libpinyin"

        if not wait_until(engine_set, 20, 0.3):
            raise RuntimeError("ibus did not take libpinyin:\n" + self.log("ibus"))
        return "ibus"

    def start_fcitx5(self):
        config = os.path.join(self.env["XDG_CONFIG_HOME"], "fcitx5")
        os.makedirs(config, exist_ok=True)
        # Pinyin is the only input method besides the keyboard, on from the start.
        with open(os.path.join(config, "profile"), "w") as f:
            f.write("[Groups/0]\nName=Default\nDefault Layout=us\nDefaultIM=pinyin\n\n"
                    "[Groups/0/Items/0]\nName=keyboard-us\nLayout=\n\n"
                    "[Groups/0/Items/1]\nName=pinyin\nLayout=\n\n"
                    "[GroupOrder]\n0=Default\n")
        with open(os.path.join(config, "config"), "w") as f:
            f.write("[Behavior]\nActiveByDefault=True\n")
        self.start("fcitx5", ["fcitx5", "--replace", "--disable=wayland,waylandim"])
        # It answers with its state once it is on the session bus.
        if not wait_until(lambda: self.run(["fcitx5-remote"], check=False).stdout.strip()
                          .isdigit(), 20, 0.3):
            raise RuntimeError("fcitx5 did not start:\n" + self.log("fcitx5"))
        return "fcitx"

    # --- the program -------------------------------------------------------------------

    def start_program(self, binary, input_method=None, always_accessible=False):
        env = dict(self.env, QT_QPA_PLATFORM="xcb")
        if input_method:
            env["QT_IM_MODULE"] = input_method
        if always_accessible:
            # Without a screen reader Qt leaves its AT-SPI bridge off; the test reads the fields.
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.program = self.start("addquiz", [binary], env=env)
        if not wait_until(lambda: self.windows(MAIN), 20):
            raise RuntimeError("the window did not open:\n" + self.log("addquiz"))
        return self.program

    def windows(self, title):
        """The visible windows with exactly that title."""
        found = self.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
                         check=False).stdout.split()
        return found

    def keys(self, *keys):
        for key in keys:
            self.run(["xdotool", "key", "--delay", "60", key])
            time.sleep(0.15)

    def type(self, text):
        self.run(["xdotool", "type", "--delay", "120", text])

    def field_text(self, name):
        """The text of the program's field with that accessible name, as AT-SPI tells it."""
        script = ("import pyatspi, sys\n"
                  "def find(o):\n"
                  "    if o is None: return None\n"
                  "    if o.getRoleName() == 'text' and o.name == sys.argv[1]: return o\n"
                  "    for c in o:\n"
                  "        f = find(c)\n"
                  "        if f: return f\n"
                  "for app in pyatspi.Registry.getDesktop(0):\n"
                  "    if app and app.name == 'addquiz':\n"
                  "        t = find(app).queryText()\n"
                  "        print(t.getText(0, -1))\n")
        return self.run([sys.executable, "-c", script, name]).stdout.rstrip("\n")

    def window_tree(self, name):
        """The program's top-level object with that accessible name and all inside it, as
        AT-SPI tells them: a dict of role, name, description, states and children; None
        when there is none."""
        script = ("import json, pyatspi, sys\n"
                  "def tree(o):\n"
                  "    return {'role': o.getRoleName(), 'name': o.name,\n"
                  "            'description': o.description,\n"
                  "            'states': sorted(pyatspi.stateToString(s)\n"
                  "                             for s in o.getState().getStates()),\n"
                  "            'children': [tree(c) for c in o]}\n"
                  "for app in pyatspi.Registry.getDesktop(0):\n"
                  "    if app and app.name == 'addquiz':\n"
                  "        for window in app:\n"
                  "            if window.name == sys.argv[1]:\n"
                  "                print(json.dumps(tree(window)))\n")
        out = self.run([sys.executable, "-c", script, name]).stdout.strip()
        return json.loads(out.splitlines()[-1]) if out else None

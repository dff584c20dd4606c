# SPDX-FileCopyrightText: 2026 The addquiz developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""An X server of the caller's own: Xvfb, with a window manager on it when asked, for the
scripts that drive a program on a screen; tools/with-display runs a shell command on one.
The C++ suites have theirs in xserver.cpp."""

import os
import select
import signal
import subprocess
import time

OPENBOX = ("openbox", "--sm-disable")


def start_quietly(name, argv, env=None, pass_fds=()):
    """Starts argv in a session of its own, its output discarded; name is for callers that
    log what they start."""
    return subprocess.Popen(argv, env=env, pass_fds=pass_fds, stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            start_new_session=True)


class DisplayError(RuntimeError):
    """What did not start: its command line, and name, what start was given for it."""

    def __init__(self, name, argv):
        super().__init__(" ".join(argv) + " did not start")
        self.name = name


class Display:
    """Xvfb with one screen of size "WxH", 24 bits deep, and no TCP, on the display that it
    picks itself and names on a pipe (-displayfd): no race with other servers for a number,
    and no wait but for the number. start(name, argv, env=, pass_fds=) starts each of its
    programs in a session of its own and returns the Popen; a caller may log them under name.
    stop() ends them and what they started, by their process groups."""

    def __init__(self, size, start=start_quietly):
        self.size = size
        self.start = start
        self.processes = []
        try:
            self.start_server()
        except BaseException:
            self.stop()
            raise

    def start_server(self):
        read, write = os.pipe()
        argv = ["Xvfb", "-displayfd", str(write), "-screen", "0", self.size + "x24", "-nolisten",
                "tcp"]
        try:
            self.processes.append(self.start("xvfb", argv, pass_fds=(write,)))
        finally:
            os.close(write)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip() if select.select([pipe], [], [], 30)[0] else ""
        if not number:
            raise DisplayError("xvfb", argv)
        self.name = ":" + number

    def start_window_manager(self, argv=OPENBOX, env=None):
        """Starts argv with env (or this process's) on the display, and waits until it manages
        windows: it marks the root window then (_NET_SUPPORTING_WM_CHECK). A window manager
        that needs a session bus may start with one, "dbus-run-session -- kwin_x11": the bus
        and what it starts then know the display, and end with the window manager."""
        name = os.path.basename(argv[0])
        # Once in a CI run openbox could not open the display it was given, while other
        # targets started display servers of their own: it is given a new display once.
        for attempt in range(2):
            manager = self.start(name, list(argv),
                                 env=dict(os.environ if env is None else env, DISPLAY=self.name))
            self.processes.append(manager)
            # KWin takes seconds on a busy machine.
            deadline = time.monotonic() + 30
            while manager.poll() is None and time.monotonic() < deadline:
                if self.managed():
                    return
                time.sleep(0.05)
            if attempt == 0:
                # Started before the failed one ends, the new server takes another number.
                failed, self.processes = self.processes, []
                try:
                    self.start_server()
                finally:
                    stop(failed)
        raise DisplayError(name, argv)

    def managed(self):
        mark = subprocess.run(["xprop", "-display", self.name, "-root", "_NET_SUPPORTING_WM_CHECK"],
                              stdin=subprocess.DEVNULL, capture_output=True, text=True)
        return mark.returncode == 0 and "window id" in mark.stdout

    def stop(self):
        stop(self.processes)
        self.processes.clear()


def stop(processes):
    """Ends each process and what it started, last first, by its process group."""
    for process in reversed(processes):
        if process.poll() is None:
            os.killpg(process.pid, signal.SIGTERM)
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()

# SPDX-FileCopyrightText: 2026 The addquiz developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The browsers that the site's tests drive, each engine through its own WebDriver, and the
site's server: what web/test-site and web/test-app share."""

import base64
import glob
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time

import websocket
from selenium import webdriver
from selenium.webdriver.chrome.service import Service as ChromeService
from selenium.webdriver.remote.command import Command

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "support"))
from display import Display  # noqa: E402

DESKTOP_WINDOW = (1280, 800)

# Marks when the window's canvas first holds pixels, from the start of the navigation.
FIRST_PAINT_PROBE = """
(function probe() {
    const root = document.getElementById('qt-shadow-container')?.shadowRoot;
    const canvas = root?.querySelector('.qt-window-canvas');
    if (canvas && canvas.width > 0) {
        const pixel = canvas.getContext('2d').getImageData(canvas.width >> 1, canvas.height >> 1,
                                                            1, 1).data;
        if (pixel[3] > 0) {
            window.firstPaint = performance.now();
            return;
        }
    }
    requestAnimationFrame(probe);
})();
"""

class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)
    print(f"ok: {what}")


def wait(condition, what, seconds=15):
    end = time.monotonic() + seconds
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > end:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.05)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class SeleniumBrowser:
    """Chromium through chromedriver, or WebKitGTK through WebKitWebDriver: the same
    WebDriver commands."""

    def __init__(self, driver, profile=None):
        self.driver = driver
        self.profile = profile

    def run(self, body):
        return json.loads(self.driver.execute_script(
            f"return JSON.stringify((() => {{ {body} }})());"))

    def perform(self, actions):
        self.driver.execute(Command.W3C_ACTIONS, {"actions": actions})

    def screenshot(self, path):
        self.driver.save_screenshot(path)

    def close(self):
        self.driver.quit()
        if self.profile:
            shutil.rmtree(self.profile, ignore_errors=True)


class Chromium(SeleniumBrowser):
    def __init__(self, url, device, hide=""):
        profile = tempfile.mkdtemp(prefix="addquiz-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for argument in ("--headless", "--disable-gpu", "--no-first-run",
                         "--disable-background-networking", "--disable-component-update",
                         "--disable-sync", f"--user-data-dir={profile}",
                         "--window-size={},{}".format(*DESKTOP_WINDOW)):
            options.add_argument(argument)
        if device:
            width, height, ratio = device
            options.add_experimental_option("mobileEmulation", {"deviceMetrics": {
                "width": width, "height": height, "pixelRatio": ratio, "touch": True,
                "mobile": True}})
        # Chromium refuses to run as root inside its own sandbox.
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        driver = webdriver.Chrome(service=ChromeService("/usr/bin/chromedriver"),
                                  options=options)
        super().__init__(driver, profile)
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                               {"source": hide + FIRST_PAINT_PROBE})
        if url:
            self.go(url)

    def go(self, url):
        self.driver.get(url)

    def cdp(self, method, params=None):
        return self.driver.execute_cdp_cmd(method, params or {})

    def turn(self, device):
        """The emulated device turned to the given size."""
        width, height, ratio = device
        orientation = ({"type": "portraitPrimary", "angle": 0} if height > width
                       else {"type": "landscapePrimary", "angle": 90})
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": True,
            "screenOrientation": orientation})


class WebKitGTK(SeleniumBrowser):
    """MiniBrowser on an Xvfb of its own. WebKitWebDriver has no way to run a script before
    the page's own, so the first paint is probed from as early as the page answers."""

    def __init__(self, url, device, hide=""):
        minibrowser = (glob.glob("/usr/lib/*/webkitgtk-6.0/MiniBrowser")
                       + glob.glob("/usr/lib/*/webkit2gtk-4.*/MiniBrowser"))
        if not minibrowser:
            raise Failure("no MiniBrowser of WebKitGTK")
        self.display = Display("1600x1200")
        options = webdriver.WebKitGTKOptions()
        options.binary_location = minibrowser[0]
        options.add_argument("--automation")
        options.set_capability("pageLoadStrategy", "none")
        os.environ["DISPLAY"] = self.display.name
        try:
            driver = webdriver.WebKitGTK(executable_path="WebKitWebDriver", options=options)
        except Exception:
            self.display.stop()
            raise
        super().__init__(driver)
        driver.set_window_rect(0, 0, *DESKTOP_WINDOW)
        driver.get(url)
        probe = f"if (location.href !== {json.dumps(url)}) return false; {FIRST_PAINT_PROBE}" \
                "; return true;"
        wait(lambda: self.run(probe), "the page to answer")

    def close(self):
        try:
            super().close()
        finally:
            self.display.stop()


class Firefox:
    """Firefox ESR through the WebDriver BiDi it speaks itself, over a WebSocket."""

    def __init__(self, url, device, hide=""):
        self.profile = tempfile.mkdtemp(prefix="addquiz-firefox-")
        port = free_port()
        self.process = subprocess.Popen(
            ["firefox-esr", "--headless", "--no-remote", "--profile", self.profile,
             f"--remote-debugging-port={port}", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            self.socket = wait(lambda: self.connect(port), "Firefox's WebDriver BiDi", 60)
        except Failure:
            self.process.kill()
            self.process.wait()
            shutil.rmtree(self.profile, ignore_errors=True)
            raise
        self.next_id = 0
        self.command("session.new", {"capabilities": {}})
        self.context = self.command("browsingContext.getTree", {})["contexts"][0]["context"]
        width, height = DESKTOP_WINDOW
        self.command("browsingContext.setViewport",
                     {"context": self.context, "viewport": {"width": width, "height": height}})
        self.command("script.addPreloadScript",
                     {"functionDeclaration": f"() => {{ {FIRST_PAINT_PROBE} }}"})
        if url:
            self.go(url)

    def go(self, url):
        """Opens url in the browser's tab, without waiting for the page to load."""
        self.command("browsingContext.navigate",
                     {"context": self.context, "url": url, "wait": "none"})

    @staticmethod
    def connect(port):
        # Firefox refuses a connection that names an origin, as a web page's would.
        try:
            return websocket.create_connection(f"ws://127.0.0.1:{port}/session", timeout=30,
                                               suppress_origin=True)
        except (OSError, websocket.WebSocketException):
            return None

    def command(self, method, params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            answer = json.loads(self.socket.recv())
            if answer.get("id") != self.next_id:
                continue  # an event
            if answer.get("type") == "error":
                raise Failure(f"Firefox: {method}: {answer.get('message')}")
            return answer["result"]

    def run(self, body):
        result = self.command("script.evaluate", {
            "expression": f"JSON.stringify((() => {{ {body} }})())",
            "target": {"context": self.context}, "awaitPromise": False})
        if result["type"] == "exception":
            raise Failure(f"Firefox: {result['exceptionDetails'].get('text')}")
        return json.loads(result["result"]["value"])

    def perform(self, actions):
        self.command("input.performActions", {"context": self.context, "actions": actions})

    def screenshot(self, path):
        data = self.command("browsingContext.captureScreenshot", {"context": self.context})
        with open(path, "wb") as png:
            png.write(base64.b64decode(data["data"]))

    def close(self):
        try:
            self.command("browser.close", {})
        except (Failure, OSError, websocket.WebSocketException):
            pass
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)


ENGINES = {"chromium": Chromium, "firefox": Firefox, "webkitgtk": WebKitGTK}


class Server:
    """web/serve on a free port, and what it sent."""

    def __init__(self, site, port=0):
        """On a free port unless given one: a site's second server keeps its first's origin."""
        self.process = subprocess.Popen([os.path.join(HERE, "serve"), site, str(port)],
                                        stdout=subprocess.PIPE, text=True)
        self.url = self.process.stdout.readline().strip()
        self.sent = []
        self.lock = threading.Lock()
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        for line in self.process.stdout:
            _, path, encoding, size = line.split()
            with self.lock:
                self.sent.append((path, encoding, int(size)))

    def take(self):
        with self.lock:
            sent, self.sent = self.sent, []
        return sent

    def stop(self):
        self.process.kill()
        self.process.wait()

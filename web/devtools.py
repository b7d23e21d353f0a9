"""Headless Chromium, spoken to over its DevTools pipe, for the page's tests.

    browser = Browser(CHROMIUM, PROFILE)   # a new browser, its profile a folder
    browser.open_page()                    # one page, with its console watched
    browser.navigate("file://...")         # waits for the load event; the page
                                           # must have started by then
    browser.evaluate(EXPRESSION)           # the value of a script in the page
    browser.key(...), browser.accessible(ID), browser.call(METHOD, ...)
    browser.console                        # what the page logged as a warning
                                           # or an error, and its exceptions
    browser.close()

Every wait has a time limit: a page that does not start is reported, never
waited for.
"""

import json
import os
import select
import subprocess
import time
import urllib.parse

WAIT_SECONDS = 30

# Before the page's own scripts: whether it had started when its load event
# fired.
AT_LOAD = """addEventListener('load', () => {
  window.card24AtLoad = document.documentElement.getAttribute('data-card24');
});"""

def printable(text):
    return "".join(c if c.isprintable() else "\\x%02x" % ord(c) for c in text)


def address(search):
    pairs = urllib.parse.parse_qsl(search[1:], keep_blank_values=True)
    return "&".join("%s=%s" % (printable(name), printable(value)) for name, value in pairs)


class Browser:
    def __init__(self, chromium, profile):
        to_browser_read, self.to_browser = os.pipe()
        self.from_browser, from_browser_write = os.pipe()
        flags = [
            "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--hide-scrollbars", "--user-data-dir=" + profile, "--remote-debugging-pipe",
            # Hundreds of cards a second, each putting its address into the
            # history, are more than a person sends; Chromium would drop some.
            "--disable-ipc-flooding-protection",
        ]
        # Chromium's sandbox refuses to start as root.
        if os.geteuid() == 0:
            flags.append("--no-sandbox")

        # The pipe is the browser's descriptors 3 (commands in) and 4
        # (answers out); they are moved above 4 first, so that neither
        # overwrites the other.
        def descriptors():
            reading = os.dup(to_browser_read)
            writing = os.dup(from_browser_write)
            high_reading = os.dup2(reading, 10)
            high_writing = os.dup2(writing, 11)
            os.dup2(high_reading, 3)
            os.dup2(high_writing, 4)

        self.process = subprocess.Popen(
            [chromium] + flags + ["about:blank"], stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=open(os.path.join(profile, "log"), "w"),
            preexec_fn=descriptors, pass_fds=(3, 4))
        os.close(to_browser_read)
        os.close(from_browser_write)
        self.buffer = b""
        self.next_id = 0
        self.events = []
        self.session = None
        self.console = []

    def close(self):
        try:
            self.call("Browser.close", browser_level=True)
        except (OSError, RuntimeError):
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()

    def message(self, deadline):
        while b"\0" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.from_browser], [], [], left)[0]:
                raise RuntimeError("Chromium did not answer in time")
            chunk = os.read(self.from_browser, 1 << 16)
            if not chunk:
                raise RuntimeError("Chromium closed its pipe")
            self.buffer += chunk
        text, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(text)

    def note(self, message):
        method = message.get("method", "")
        params = message.get("params", {})
        if method == "Runtime.exceptionThrown":
            details = params["exceptionDetails"]
            self.console.append(details.get("exception", {}).get("description", details["text"]))
        elif method == "Runtime.consoleAPICalled" and params["type"] in ("error", "warning"):
            self.console.append(" ".join(str(arg.get("value", arg.get("description", "")))
                                         for arg in params["args"]))
        elif method == "Log.entryAdded" and params["entry"]["level"] in ("error", "warning"):
            self.console.append(params["entry"]["text"])
        else:
            self.events.append(message)

    def call(self, method, browser_level=False, **params):
        self.next_id += 1
        command = {"id": self.next_id, "method": method, "params": params}
        if not browser_level:
            command["sessionId"] = self.session
        os.write(self.to_browser, json.dumps(command).encode() + b"\0")
        deadline = time.monotonic() + WAIT_SECONDS
        while True:
            message = self.message(deadline)
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError("%s: %s" % (method, message["error"]))
                return message["result"]
            self.note(message)

    def open_page(self):
        target = self.call("Target.createTarget", browser_level=True, url="about:blank")
        self.session = self.call("Target.attachToTarget", browser_level=True,
                                 targetId=target["targetId"], flatten=True)["sessionId"]
        for domain in ("Page", "Runtime", "Log"):
            self.call(domain + ".enable")
        self.call("Page.addScriptToEvaluateOnNewDocument", source=AT_LOAD)

    def evaluate(self, expression, user_gesture=False):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True, userGesture=user_gesture)
        if "exceptionDetails" in result:
            raise RuntimeError("the test's script failed: %s" % result["exceptionDetails"])
        return result["result"].get("value")

    def accessible(self, element_id):
        """The role and the name of the element in the accessibility tree."""
        root = self.call("DOM.getDocument", depth=0)["root"]["nodeId"]
        node = self.call("DOM.querySelector", nodeId=root, selector="#" + element_id)["nodeId"]
        ax = self.call("Accessibility.getPartialAXTree", nodeId=node,
                       fetchRelatives=False)["nodes"][0]
        return "%s %s" % (ax.get("role", {}).get("value", "none"),
                          ax.get("name", {}).get("value", "(no name)"))

    def navigate(self, url):
        self.events = []
        self.call("Page.navigate", url=url)
        deadline = time.monotonic() + WAIT_SECONDS
        while not any(event.get("method") == "Page.loadEventFired" for event in self.events):
            self.note(self.message(deadline))
        if self.evaluate("window.card24AtLoad") != "ready":
            raise RuntimeError("the page had not started by its load event: %s" % "; ".join(
                self.console + [self.evaluate("document.getElementById('count').textContent")]))

    def key(self, key, code, key_code, text=None):
        for kind in ("keyDown", "keyUp"):
            params = {"type": kind, "key": key, "code": code, "windowsVirtualKeyCode": key_code}
            if text is not None and kind == "keyDown":
                params["text"] = text
            self.call("Input.dispatchKeyEvent", **params)

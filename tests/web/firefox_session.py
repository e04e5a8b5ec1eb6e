"""Debian's Firefox ESR, headless in a fresh profile, driven through the WebDriver BiDi server it
has built in: navigation that waits for the document's load, script through
script.callFunction, and input.performActions, which Firefox turns into its window's own
pointer and key events. Firefox and every process it started are ended by their ids."""
import json
import os
import shutil
import subprocess
import tempfile

from bidi_connection import BiDiConnection, BiDiError
from browser import Browser
from checking import Failure, within
from processes import descendants, kill_left

FIREFOX = "/usr/bin/firefox-esr"
LISTENS = 60.0
ENDS = 10.0

# Nothing of Firefox's own in the way of the page or the machine: no first-run or welcome
# pages, no default-browser question, no updates, telemetry, studies or safe-browsing lists
# fetched, no check for a captive portal, no session restored.
PREFERENCES = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.startup.page": 0,
    "startup.homepage_welcome_url": "",
    "startup.homepage_welcome_url.additional": "",
    "browser.aboutwelcome.enabled": False,
    "browser.sessionstore.resume_from_crash": False,
    "app.update.auto": False,
    "app.update.disabledForTesting": True,
    "extensions.update.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "datareporting.healthreport.uploadEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "app.shield.optoutstudies.enabled": False,
    "app.normandy.enabled": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "browser.safebrowsing.downloads.enabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    # WebDriver BiDi alone on the remote-debugging port.
    "remote.active-protocols": 1,
}

# The check's function body, given its arguments as JSON and giving back its value as JSON, as
# WebDriver's Execute Script gives plain data; as WebDriver's does, it waits for a document
# still loading (the page may load itself again).
CALL = """async function (serialised) {
  if (document.readyState !== "complete")
    await new Promise((loaded) => addEventListener("load", loaded, {once: true}));
  const value = await (function () { %BODY% }).apply(window, JSON.parse(serialised));
  return value === undefined ? null : JSON.stringify(value);
}"""


class FirefoxBrowser(Browser):
    def __init__(self, width=800, height=600):
        self.profile = tempfile.mkdtemp(prefix="zorbin-firefox-")
        self.bidi = None
        with open(os.path.join(self.profile, "user.js"), "w") as prefs:
            for name, value in PREFERENCES.items():
                prefs.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        self.proc = subprocess.Popen(
            [FIREFOX, "--headless", "--no-remote", "--profile", self.profile,
             "--remote-debugging-port=0", "about:blank"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            port = within(LISTENS, "Firefox to listen for WebDriver BiDi", self.listening)
            self.bidi = BiDiConnection(f"ws://127.0.0.1:{port}/session")
            self.bidi.call("session.new", capabilities={})
            # The window Firefox opens by itself never has the focus in headless mode, and
            # without it a key does not press a button; a window opened through BiDi has it.
            first = self.bidi.call("browsingContext.getTree")["contexts"][0]["context"]
            self.context = self.bidi.call("browsingContext.create", type="window")["context"]
            self.bidi.call("browsingContext.close", context=first)
            self.bidi.call("browsingContext.setViewport", context=self.context,
                           viewport={"width": width, "height": height})
        except Exception:
            self.close()
            raise

    def listening(self):
        """The port Firefox's BiDi server listens on, once it has said so in the profile."""
        if self.proc.poll() is not None:
            raise Failure(f"Firefox ended with status {self.proc.returncode} before listening")
        try:
            with open(os.path.join(self.profile, "WebDriverBiDiServer.json")) as server:
                return json.load(server)["ws_port"]
        except (OSError, ValueError, KeyError):
            return None

    # --- the page ----------------------------------------------------------------------------

    def navigate(self, url):
        self.bidi.call("browsingContext.navigate", context=self.context, url=url,
                       wait="complete")

    def reload(self):
        self.bidi.call("browsingContext.reload", context=self.context, wait="complete")

    def script(self, source, *arguments):
        answer = self.bidi.call(
            "script.callFunction", functionDeclaration=CALL.replace("%BODY%", source),
            arguments=[{"type": "string", "value": json.dumps(arguments)}],
            target={"context": self.context}, awaitPromise=True)
        if answer["type"] == "exception":
            details = answer["exceptionDetails"]
            raise Failure(f"the page's script threw {details['text']!r} at line "
                          f"{details['lineNumber']}")
        value = answer["result"]
        return json.loads(value["value"]) if value["type"] == "string" else None

    # --- input -------------------------------------------------------------------------------

    def click(self, x, y, times=1):
        actions = [{"type": "pointerMove", "x": int(x), "y": int(y), "duration": 0}]
        for _ in range(times):
            actions += [{"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]
        self.perform({"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
                      "actions": actions})

    def keys(self, *keys):
        self.perform({"type": "key", "id": "keyboard",
                      "actions": [press for key in keys for press in pressed(key)]})

    def chord(self, modifier, key):
        self.perform({"type": "key", "id": "keyboard",
                      "actions": [{"type": "keyDown", "value": modifier}, *pressed(key),
                                  {"type": "keyUp", "value": modifier}]})

    # A keyDown of a key already down is its repeat, in WebDriver's actions.
    repeats = True

    def hold(self, key, *between):
        self.perform({"type": "key", "id": "keyboard",
                      "actions": [{"type": "keyDown", "value": key},
                                  *[press for other in between for press in pressed(other)],
                                  {"type": "keyDown", "value": key},
                                  {"type": "keyUp", "value": key}]})

    def perform(self, source):
        self.bidi.call("input.performActions", context=self.context, actions=[source])

    # --- the end -----------------------------------------------------------------------------

    def close(self):
        helpers = descendants(self.proc.pid) if self.proc.poll() is None else []
        if self.bidi:
            try:
                self.bidi.call("browser.close")
            except BiDiError:
                pass
            self.bidi.close()
        try:
            self.proc.wait(ENDS)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        kill_left(helpers)
        shutil.rmtree(self.profile, ignore_errors=True)


def pressed(key):
    """Each character of `key` down and up, as WebDriver's Element Send Keys types a string."""
    return [{"type": kind, "value": character} for character in key
            for kind in ("keyDown", "keyUp")]

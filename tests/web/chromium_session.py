"""Headless Chromium in a fresh profile driven through chromedriver, with the Chrome DevTools
Protocol beside the WebDriver session. Chromium is chromedriver's child: kept by id, and ended
by it should chromedriver's quit not bring it down."""
import os
import shutil
import signal
import tempfile

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from urllib3.exceptions import HTTPError

from processes import descendants, end
from webdriver_browser import WebDriverBrowser

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
# The DevTools Protocol's key events for the keys a check holds down: chromedriver's actions
# never send a repeat, so the repeat goes as chromedriver sends a keydown, marked as one.
HELD = {Keys.ENTER: {"key": "Enter", "code": "Enter", "windowsVirtualKeyCode": 13}}


def alive(pid, profile):
    """The process `pid` is still the Chromium of this profile (not a later one of that id)."""
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
            return profile.encode() in cmdline.read()
    except OSError:
        return False


class ChromiumBrowser(WebDriverBrowser):
    """One headless Chromium on a screen of the given pixel ratio."""

    def __init__(self, ratio=1, width=800, height=600):
        self.profile = tempfile.mkdtemp(prefix="zorbin-chromium-")
        self.chromium = []
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for argument in ("--headless=new", "--no-sandbox", f"--user-data-dir={self.profile}",
                         f"--window-size={width},{height}", "--no-first-run",
                         f"--force-device-scale-factor={ratio}",
                         "--no-default-browser-check", "--disable-extensions"):
            options.add_argument(argument)
        self.service = Service(CHROMEDRIVER)
        try:
            self.driver = webdriver.Chrome(options=options, service=self.service)
        except Exception:
            self.close()
            raise
        self.chromium = [pid for pid, _ in descendants(self.service.process.pid)
                         if alive(pid, self.profile)]

    repeats = True

    def cdp(self, command, parameters=None):
        return self.driver.execute_cdp_cmd(command, parameters or {})

    def hold(self, key, *between):
        ActionChains(self.driver, duration=0).key_down(key).send_keys(*between).perform()
        self.cdp("Input.dispatchKeyEvent", {"type": "rawKeyDown", "autoRepeat": True, **HELD[key]})
        ActionChains(self.driver, duration=0).key_up(key).perform()

    def metrics(self, width, height):
        """The viewport's size in CSS pixels, at the screen's own pixel ratio."""
        self.cdp("Emulation.setDeviceMetricsOverride",
                 {"width": width, "height": height, "deviceScaleFactor": 0, "mobile": False})

    def close(self):
        try:
            if getattr(self, "driver", None):
                self.driver.quit()
        except (WebDriverException, HTTPError):
            pass
        if self.service.process and self.service.process.poll() is None:
            end(self.service.process)
        for pid in self.chromium:
            if alive(pid, self.profile):
                os.kill(pid, signal.SIGKILL)
        shutil.rmtree(self.profile, ignore_errors=True)

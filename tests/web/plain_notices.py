#!/usr/bin/python3
"""The page says what it needs instead of showing an empty table: without script, and in a
browser without WebAssembly, a notice in Japanese and English; with both, the table and no
notice. A file of the game that does not come whole (not found, damaged, cut short, of the
wrong type, or the site opened without its folder's slash on a host that does not redirect)
is named as a failure to load, with a way to try again, never blamed on the browser; so is a
program that stops before it waits for the player.

    plain_notices.py SITE_DIR
"""
import argparse
import contextlib
import functools
import http.server
import os
import sys
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    # (path, fault) of the file served wrongly, for a server that misbehaves
    fault = (None, None)

    def log_message(self, *args):
        pass

    def do_GET(self):
        path, fault = self.fault
        name = self.path.split("?")[0]
        if fault == "stops" and name == "/":
            # The program stops before its first wait: the page's pause throws when asked.
            with open(os.path.join(self.directory, "index.html"), encoding="utf-8") as page:
                data = page.read().replace("pauseMilliseconds() {",
                                           "pauseMilliseconds() { throw new Error('stops');",
                                           1).encode()
            self.send_response(200)
            self.send_header("Content-Type", "text/html; charset=utf-8")
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)
            return
        if fault == "no-slash":
            # The site under /games/zorbin/, its page also at /games/zorbin with no redirect.
            if name == "/games/zorbin":
                self.path = "/index.html"
            elif name.startswith("/games/zorbin/"):
                self.path = self.path[len("/games/zorbin"):]
            else:
                self.send_error(404)
                return
        elif name == "/" + str(path):
            with open(os.path.join(self.directory, path), "rb") as member:
                data = member.read()
            if fault == "missing":
                self.send_error(404)
                return
            kind = {"zorbin.js": "text/javascript", "zorbin.wasm": "application/wasm"}.get(
                path, "application/octet-stream")
            if fault == "text/plain":
                kind = "text/plain"
            elif fault == "cut":
                data = data[: len(data) // 2]
            elif fault == "damaged":
                data = bytes(len(data))
            self.send_response(200)
            self.send_header("Content-Type", kind)
            self.send_header("X-Content-Type-Options", "nosniff")
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)
            return
        super().do_GET()


@contextlib.contextmanager
def served(site, fault=(None, None)):
    handler = functools.partial(type("Faulty", (QuietHandler,), {"fault": fault}),
                                directory=site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    try:
        yield f"http://127.0.0.1:{server.server_address[1]}/"
    finally:
        server.shutdown()


@contextlib.contextmanager
def browser(script_on=True):
    options = webdriver.ChromeOptions()
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=900,600"):
        options.add_argument(argument)
    if not script_on:
        options.add_experimental_option(
            "prefs", {"profile.managed_default_content_settings.javascript": 2})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        yield driver
    finally:
        driver.quit()


def shown_text(driver, seconds=60, notice_only=False):
    """The page's visible text once the page has settled on a notice or on the table (on a
    notice alone when `notice_only`: a table may show before a file's failure is known)."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        text = driver.execute_script(
            "const shown = [...document.querySelectorAll('.notice')]"
            "  .filter(n => n.offsetParent !== null).map(n => n.innerText).join('\\n');"
            "const table = document.getElementById('window');"
            "return [shown, !!table && table.offsetParent !== null &&"
            "        getComputedStyle(table).visibility === 'visible'];")
        if text[0] or (text[1] and not notice_only):
            return text
        time.sleep(0.1)
    return ["", False]


def expect_notice(name, found, japanese, english):
    notice, table_shown = found
    failures = []
    if table_shown:
        failures.append(f"{name}: the table shows")
    for words in (japanese, english):
        if words not in notice:
            failures.append(f"{name}: the notice lacks {words!r}; it says {notice!r}")
    return failures


# Files served wrongly, one a page load, each on a first visit.
FAULTS = [("zorbin.wasm", "missing"), ("zorbin.js", "missing"), ("zorbin.wasm", "damaged"),
          ("zorbin.js", "cut"), ("zorbin.js", "text/plain"), ("ipagp-zorbin.woff2", "missing"),
          (None, "no-slash"), (None, "stops")]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site")
    site = parser.parse_args().site
    failures = []
    with served(site) as address:
        with browser(script_on=False) as driver:
            driver.get(address)
            failures += expect_notice("without script", shown_text(driver),
                                      "JavaScript が必要です", "Zorbin needs JavaScript")
        with browser() as driver:
            driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                   {"source": "delete globalThis.WebAssembly;"})
            driver.get(address)
            failures += expect_notice("without WebAssembly", shown_text(driver),
                                      "WebAssembly に対応した", "supports WebAssembly")
        with browser() as driver:
            driver.get(address)
            notice, table_shown = shown_text(driver)
            if not table_shown or notice:
                failures.append(f"with both: table shown {table_shown}, notice {notice!r}")
    for fault in FAULTS:
        with served(site, fault) as address, browser() as driver:
            driver.get(address + ("games/zorbin" if fault[1] == "no-slash" else ""))
            found = shown_text(driver, notice_only=True)
            failures += expect_notice(f"{fault[0] or 'the page'} {fault[1]}", found,
                                      "読み込めませんでした", "could not be loaded")
            if "try again" not in found[0].lower():
                failures.append(f"{fault}: no way to try again in {found[0]!r}")
            if "WebAssembly" in found[0]:
                failures.append(f"{fault}: the browser is blamed: {found[0]!r}")
    for failure in failures:
        print("FAIL", failure)
    print("notices: " + ("ok" if not failures else f"{len(failures)} failed"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

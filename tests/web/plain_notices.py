#!/usr/bin/python3
"""The page says what it needs instead of showing an empty table: without script, and in a
browser without WebAssembly, a notice in Japanese and English; with both, the table and no
notice.

    plain_notices.py SITE_DIR
"""
import argparse
import contextlib
import functools
import http.server
import sys
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


@contextlib.contextmanager
def served(site):
    handler = functools.partial(QuietHandler, directory=site)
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


def shown_text(driver, seconds=15):
    """The page's visible text once the page has settled on a notice or on the table."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        text = driver.execute_script(
            "const shown = [...document.querySelectorAll('.notice')]"
            "  .filter(n => n.offsetParent !== null).map(n => n.innerText).join('\\n');"
            "const table = document.getElementById('window');"
            "return [shown, !!table && table.offsetParent !== null &&"
            "        getComputedStyle(table).visibility === 'visible'];")
        if text[0] or text[1]:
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
    for failure in failures:
        print("FAIL", failure)
    print("notices: " + ("ok" if not failures else f"{len(failures)} failed"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

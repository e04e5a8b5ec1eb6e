#!/usr/bin/python3
"""The processor time headless Chromium spends while the site waits on the player, against the
same browser idling on about:blank. Each state is measured in a new browser, ROUNDS times in
turn, over SECONDS after a settling time: the user and system time of every process of the
browser (from /proc, in clock ticks), and the page's own task and script time (Chrome DevTools'
Performance.getMetrics).
    tools/measure/web_idle_cpu.py SITE_DIR [ROUNDS] [SECONDS]
States: about:blank; the site loaded, no game; a game dealt (Alt+S) with the human on turn."""
import os
import pathlib
import statistics
import sys
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import web_browser

SETTLE = 3  # seconds for the service worker's caching, the favicon and compiling to end
TICK = os.sysconf("SC_CLK_TCK")
TABLE_SHOWN = "return performance.getEntriesByName('zorbin-table-shown').length > 0"
# The narrator's sentence once the computer players have played, and no box open.
HUMAN_ON_TURN = """
return document.getElementById("voice").textContent.includes("あなたの番") &&
       !document.querySelector("dialog[open]") &&
       !document.documentElement.classList.contains("busy");
"""
BOX_OPEN = "return document.querySelector('dialog[open]') !== null"


def processes():
    """Every process's parent and its user + system time in ticks."""
    table = {}
    for entry in pathlib.Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            fields = (entry / "stat").read_text().rsplit(")", 1)[1].split()
        except OSError:
            continue  # ended meanwhile
        table[int(entry.name)] = (int(fields[1]), int(fields[11]) + int(fields[12]))
    return table


def descendants(root, table):
    children = {}
    for pid, (parent, _) in table.items():
        children.setdefault(parent, []).append(pid)
    found, waiting = [], list(children.get(root, []))
    while waiting:
        pid = waiting.pop()
        found.append(pid)
        waiting.extend(children.get(pid, []))
    return found


def page_metrics(browser):
    metrics = browser.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
    return {m["name"]: m["value"] for m in metrics}


def open_state(browser, base, state):
    if state == "about:blank":
        browser.get("about:blank")
        return
    browser.get(base + "index.html")
    WebDriverWait(browser, 30, poll_frequency=0.05).until(lambda b: b.execute_script(TABLE_SHOWN))
    if state == "dealt, human on turn":
        ActionChains(browser).key_down(Keys.ALT).send_keys("s").key_up(Keys.ALT).perform()
        WebDriverWait(browser, 60, poll_frequency=0.2).until(human_on_turn)


def human_on_turn(browser):
    """Whether the game waits on the human's move; a question put to the human meanwhile (a
    challenge of a draw four) gets its default answer."""
    if browser.execute_script(HUMAN_ON_TURN):
        return True
    if browser.execute_script(BOX_OPEN):
        ActionChains(browser).send_keys(Keys.ENTER).perform()
    return False


def measure(base, state, seconds):
    """CPU ms per second of the browser's processes and the page's task and script ms per
    second, over the window."""
    browser = web_browser.chromium()
    try:
        browser.execute_cdp_cmd("Performance.enable", {})
        open_state(browser, base, state)
        time.sleep(SETTLE)
        driver = browser.service.process.pid
        before_processes = processes()
        before_page = page_metrics(browser)
        started = time.monotonic()
        time.sleep(seconds)
        after_processes = processes()
        elapsed = time.monotonic() - started
        after_page = page_metrics(browser)
        if state == "dealt, human on turn" and not browser.execute_script(HUMAN_ON_TURN):
            sys.exit("the game moved on while it was to wait on the player")
        ticks = 0
        for pid in descendants(driver, after_processes):
            _, now = after_processes[pid]
            ticks += now - before_processes.get(pid, (0, 0))[1]
        per_second = lambda name: (after_page[name] - before_page[name]) * 1000 / elapsed
        return (ticks * 1000 / TICK / elapsed, per_second("TaskDuration"),
                per_second("ScriptDuration"),
                len(descendants(driver, after_processes)))
    finally:
        browser.quit()


def main():
    site = pathlib.Path(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 10
    states = ["about:blank", "site, no game", "dealt, human on turn"]
    results = {state: [] for state in states}
    with web_browser.served(site) as base:
        for round_ in range(rounds):
            for state in states:
                figures = measure(base, state, seconds)
                results[state].append(figures)
                print(f"round {round_ + 1} {state:<22} browser {figures[0]:6.1f} ms/s, "
                      f"page tasks {figures[1]:5.2f} ms/s, scripts {figures[2]:5.2f} ms/s "
                      f"({figures[3]} processes)")
    print(f"\nmedians over {rounds} rounds of {seconds:g} s, CPU ms per second:")
    print(f"{'state':<24}{'browser':>9}{'page tasks':>12}{'scripts':>9}")
    for state, runs in results.items():
        print(f"{state:<24}" + "".join(f"{statistics.median(r[i] for r in runs):{w}.2f}"
                                        for i, w in ((0, 9), (1, 12), (2, 9))))


if __name__ == "__main__":
    main()

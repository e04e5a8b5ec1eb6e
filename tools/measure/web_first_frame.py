#!/usr/bin/python3
"""Navigation start to the first frame of the site's table, against a floor page: one label in
the game's face, from the same server. The two pages load in turn, each in a new headless
Chromium with an empty profile, so that both fetch every file from the server and compile
everything anew, as on a first visit. The times are the pages' own marks (ms from navigation
start): the game's in the first frame after the table shows, the floor's in the first frame
after its face is ready.
    tools/measure/web_first_frame.py SITE_DIR [ROUNDS] [--detail] [--phone]
--detail prints, for each game load, when each file had arrived and when the program ran;
--phone loads both pages on a phone's screen (web_browser.PHONE), where the game shows its
touch layout."""
import pathlib
import shutil
import statistics
import sys
import tempfile

import web_browser

HERE = pathlib.Path(__file__).resolve().parent
PAGES = {"game": ("index.html", "zorbin-table-shown"),
         "floor": ("floor.html", "zorbin-floor-shown")}
# Resolves with the mark's time once it is set, and with the page's timeline for --detail.
WAIT_FOR_MARK = """
const [name, done] = arguments;
const report = (mark) => done({
  mark: mark.startTime,
  files: performance.getEntriesByType("resource").map((entry) => [
    entry.name.split("/").pop(), entry.startTime, entry.responseEnd]),
  html: performance.getEntriesByType("navigation")[0].responseEnd,
  paints: performance.getEntriesByType("paint").map((entry) => [entry.name, entry.startTime]),
});
const set = performance.getEntriesByName(name, "mark")[0];
if (set) report(set);
else new PerformanceObserver((list, observer) => {
  const mark = list.getEntriesByName(name)[0];
  if (mark) { observer.disconnect(); report(mark); }
}).observe({ type: "mark" });
"""


def load(url, mark):
    browser = web_browser.chromium(phone="--phone" in sys.argv)
    try:
        browser.set_script_timeout(30)
        browser.get(url)
        return browser.execute_async_script(WAIT_FOR_MARK, mark)
    finally:
        browser.quit()


def detail(timeline):
    files = ", ".join(f"{name} {start:.0f}–{end:.0f}" for name, start, end in timeline["files"])
    paints = ", ".join(f"{name} {at:.0f}" for name, at in timeline["paints"])
    print(f"    html {timeline['html']:.0f}; {files}; {paints}; mark {timeline['mark']:.0f}")


def main():
    arguments = [a for a in sys.argv[1:] if a not in ("--detail", "--phone")]
    site = pathlib.Path(arguments[0])
    rounds = int(arguments[1]) if len(arguments) > 1 else 20
    times = {name: [] for name in PAGES}
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder) / "site"
        shutil.copytree(site, root)
        shutil.copyfile(HERE / "web_floor.html", root / "floor.html")
        with web_browser.served(root) as base:
            # Uncounted: the first Chromium of a run reads its files from the disk.
            load(base + "floor.html", PAGES["floor"][1])
            for round_ in range(rounds):
                # Which goes first alternates, so that neither always follows the other.
                order = list(PAGES) if round_ % 2 == 0 else list(reversed(PAGES))
                for name in order:
                    page, mark = PAGES[name]
                    timeline = load(base + page, mark)
                    times[name].append(timeline["mark"])
                    print(f"round {round_ + 1:>2} {name:<5} {timeline['mark']:7.1f} ms")
                    if "--detail" in sys.argv and name == "game":
                        detail(timeline)
    print(f"\n{'page':<6}{'median':>9}{'min':>9}{'max':>9}{'IQR':>9}   (ms, {rounds} rounds)")
    for name, values in times.items():
        quartiles = statistics.quantiles(values, n=4)
        print(f"{name:<6}{statistics.median(values):9.1f}{min(values):9.1f}{max(values):9.1f}"
              f"{quartiles[2] - quartiles[0]:9.1f}")
    ratio = statistics.median(times["game"]) / statistics.median(times["floor"])
    print(f"game / floor, medians: {ratio:.3f}")


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""On a slow link, when the table's first frame shows and when the program has arrived: the
trade made by fetching the program only once the table is on the screen. Each load is a new
headless Chromium with an empty profile and DevTools' network conditions set to a mobile
link (150 ms latency, 1.6 Mbit/s down, 750 kbit/s up), the site served uncompressed.
    tools/measure/web_slow_link.py SITE_DIR [ROUNDS]
Prints the medians, in ms from navigation start."""
import statistics
import sys
import time

import web_browser

LINK = {"offline": False, "latency": 150, "downloadThroughput": 1.6e6 / 8,
        "uploadThroughput": 0.75e6 / 8}
# The first frame's mark, and when the later of the program's two files had arrived.
TIMES = """
const mark = performance.getEntriesByName("zorbin-table-shown")[0];
const arrived = ["zorbin.js", "zorbin.wasm"].map((file) => performance
  .getEntriesByType("resource").find((entry) => entry.name.endsWith("/" + file)));
return mark && arrived.every((entry) => entry && entry.responseEnd)
  ? [mark.startTime, Math.max(...arrived.map((entry) => entry.responseEnd))] : null;
"""


def load(url):
    browser = web_browser.chromium()
    try:
        browser.execute_cdp_cmd("Network.enable", {})
        browser.execute_cdp_cmd("Network.emulateNetworkConditions", LINK)
        browser.get(url)
        end = time.monotonic() + 60
        while time.monotonic() < end:
            times = browser.execute_script(TIMES)
            if times:
                return times
            time.sleep(0.1)
        raise SystemExit("web_slow_link: the page did not show and fetch its program in 60 s")
    finally:
        browser.quit()


def main():
    site = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 9
    with web_browser.served(site) as base:
        times = [load(base + "index.html") for _ in range(rounds)]
    shown = statistics.median(t[0] for t in times)
    arrived = statistics.median(t[1] for t in times)
    print(f"first frame {shown:.0f} ms, program arrived {arrived:.0f} ms "
          f"(medians of {rounds} loads)")


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""On a slow link, when the table's first frame shows and when a first deal can be asked of the
program, against what the bytes alone need. Each load is a new headless Chromium with an empty
profile and DevTools' "Slow 4G" network conditions (562.5 ms latency, 1.44 Mbit/s down,
675 kbit/s up), the site served uncompressed.
    tools/measure/web_slow_link.py SITE_DIR [ROUNDS]
Prints the medians, in ms from navigation start, and the floor: the bytes the first deal needs
(the page, its face and the program's two files) over the bandwidth, plus one round trip."""
import statistics
import sys
import time

import web_browser

LATENCY = 562.5
DOWN = 1.44e6 / 8  # bytes a second
LINK = {"offline": False, "latency": LATENCY, "downloadThroughput": DOWN,
        "uploadThroughput": 0.675e6 / 8}
NEEDED = ("/", "ipagp-zorbin.woff2", "zorbin.js", "zorbin.wasm")
# The first frame's mark, the program's first wait (a deal can be asked), and the bytes of
# the files the first deal needs.
TIMES = """
const mark = (name) => performance.getEntriesByName(name)[0];
const shown = mark("zorbin-table-shown"), ready = mark("zorbin-program-ready");
if (!shown || !ready) return null;
const page = performance.getEntriesByType("navigation")[0];
const files = performance.getEntriesByType("resource")
  .filter((entry) => arguments[0].some((name) => new URL(entry.name).pathname.endsWith(name)));
return [shown.startTime, ready.startTime,
        [page, ...files].reduce((sum, entry) => sum + entry.encodedBodySize, 0),
        files.length];
"""


def load(url):
    browser = web_browser.chromium()
    try:
        browser.execute_cdp_cmd("Network.enable", {})
        browser.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        browser.execute_cdp_cmd("Network.emulateNetworkConditions", LINK)
        browser.get(url)
        end = time.monotonic() + 60
        while time.monotonic() < end:
            times = browser.execute_script(TIMES, list(NEEDED[1:]))
            if times:
                return times
            time.sleep(0.1)
        raise SystemExit("web_slow_link: the program was not ready in 60 s")
    finally:
        browser.quit()


def main():
    site = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 9
    with web_browser.served(site) as base:
        times = [load(base) for _ in range(rounds)]
    shown = statistics.median(t[0] for t in times)
    ready = statistics.median(t[1] for t in times)
    size = max(t[2] for t in times)
    floor = size / DOWN * 1000 + LATENCY
    print(f"first frame {shown:.0f} ms, first deal possible {ready:.0f} ms (medians of "
          f"{rounds} loads); the {size} bytes need {floor:.0f} ms: {ready / floor:.2f} of that")


if __name__ == "__main__":
    main()

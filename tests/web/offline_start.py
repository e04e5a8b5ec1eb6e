"""The site once visited plays offline: after the first load the service worker controls the
page with every file of the site but its own in its cache; then, with the network cut (CDP
Network.emulateNetworkConditions) and the server stopped as well, a reload comes from the
cache alone, the table shows and Alt+S deals."""
import os

from chromium_session import Failure, say, within

CONTROLS = 60.0
DEALS = 30.0

CACHED = """
const names = await caches.keys();
const urls = [];
for (const name of names)
  for (const request of await (await caches.open(name)).keys()) urls.push(request.url);
return {names, urls};
"""
HAND = """
return [...document.querySelectorAll('.label[data-element="player1"]:not([hidden])')]
  .map((e) => e.getAttribute('aria-label'));
"""
SERVED = """
const nav = performance.getEntriesByType('navigation')[0];
return {controller: navigator.serviceWorker.controller !== null,
        fromWorker: nav.workerStart > 0, reachable: await fetch('not-in-the-cache')
          .then(() => true, () => false)};
"""


def offline(browser, server, url):
    browser.open(url)
    within(CONTROLS, "the service worker to control the page",
           lambda: browser.script("return navigator.serviceWorker.controller !== null"))
    cached = browser.script(f"return (async () => {{ {CACHED} }})();")
    # The worker's own script the browser keeps itself; the page is kept as "./". Each file
    # is kept under its build's version of its address.
    files = sorted(f for f in os.listdir(server.site) if f != "sw.js")
    kept = {url.split("?")[0] for url in cached["urls"]}
    missing = [f for f in files if server.url("" if f == "index.html" else f) not in kept]
    if len(cached["names"]) != 1 or missing:
        raise Failure(f"the caches {cached['names']} hold {sorted(cached['urls'])}; missing "
                      f"the page or {missing}")
    say(f"the service worker controls the page; its cache {cached['names'][0]} holds the "
        f"page and all {len(files)} files")
    browser.cdp("Network.enable")
    browser.cdp("Network.emulateNetworkConditions",
                {"offline": True, "latency": 0, "downloadThroughput": -1,
                 "uploadThroughput": -1})
    server.stop()
    browser.driver.refresh()
    browser.wait_for_table()
    served = browser.script(f"return (async () => {{ {SERVED} }})();")
    if served != {"controller": True, "fromWorker": True, "reachable": False}:
        raise Failure(f"offline, the reload was {served}: not the service worker's, with "
                      f"nothing else reachable")
    say("network cut and server stopped: the reload came from the service worker")
    browser.alt("s")
    dealt = within(DEALS, "Alt+S to deal offline",
                   lambda: len(names := browser.script(HAND)) == 7 and names)
    say(f"offline, Alt+S dealt {dealt}")

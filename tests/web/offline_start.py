"""The site once visited plays offline: after the first load the service worker controls the
page with every file of the site but its own in its cache; then, with the server stopped (and
in Chromium the network cut as well, CDP Network.emulateNetworkConditions), a reload comes
from the cache alone, the table shows and Alt+S deals."""
import os

from checking import Failure, say, within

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
# A page whose navigation matched the worker went through its fetch handler, which answers
# every request of the site; a request that no cache may answer (no-store) still answered shows
# it is the worker that answers. Not every engine says which navigation a worker served
# (workerStart stays 0 in Firefox and WebKitGTK).
SERVED = """
const answers = (url, init) => fetch(url, init).then((r) => r.ok, () => false);
return {controller: navigator.serviceWorker.controller !== null,
        workerAnswers: await answers('./', {cache: 'no-store'}),
        reachable: await answers('not-in-the-cache')};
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
    if hasattr(browser, "cdp"):
        browser.cdp("Network.enable")
        browser.cdp("Network.emulateNetworkConditions",
                    {"offline": True, "latency": 0, "downloadThroughput": -1,
                     "uploadThroughput": -1})
    server.stop()
    browser.reload()
    browser.wait_for_table()
    served = browser.script(f"return (async () => {{ {SERVED} }})();")
    if served != {"controller": True, "workerAnswers": True, "reachable": False}:
        raise Failure(f"offline, the reload was {served}: not the service worker's, with "
                      f"nothing else reachable")
    say(f"{'network cut and ' if hasattr(browser, 'cdp') else ''}server stopped: the reload "
        f"came from the service worker")
    browser.alt("s")
    dealt = within(DEALS, "Alt+S to deal offline",
                   lambda: len(names := browser.script(HAND)) == 7 and names)
    say(f"offline, Alt+S dealt {dealt}")

"""A deployed site as a returning visitor meets it: a new build reaches the page by the second
load whatever the files' dates and the HTTP cache say, no load runs files of two builds, and a
damaged service-worker cache heals online and says so offline.

Both checks serve a folder of their own, which a deploy overwrites in place, every file dated
as the first build's files are, as a static host would after an upload of a reproducible
build."""
import hashlib
import os
import shutil
import tempfile

from checking import Failure, say, within
from site_server import SiteServer

SETTLES = 60.0
DEALS = 30.0

# The build the page runs, from its own build element, and the builds of the files it asked
# for, by their addresses' versions.
LOADED = """
const build = JSON.parse(document.getElementById('build').textContent);
const version = (name) => build.files[name].sha256.slice(0, build.version);
const asked = performance.getEntriesByType('resource').map((entry) => new URL(entry.name))
  .filter((url) => url.searchParams.has('v'))
  .map((url) => [url.pathname.split('/').pop(), url.searchParams.get('v')]);
return {build: build.id, foreign: asked.filter(([name, v]) => !build.files[name] ||
                                                           version(name) !== v)
                                      .map(([name, v]) => `${name}?v=${v}`),
        asked: asked.length,
        controlled: navigator.serviceWorker.controller !== null};
"""
# The worker's caches, and for each file kept whether it is the one of the build given
# (name: digest).
KEPT = """
const files = arguments[0];
const names = (await caches.keys()).filter((name) => name.startsWith('zorbin-'));
const whole = {};
if (names.length === 1) {
  const cache = await caches.open(names[0]);
  for (const request of await cache.keys()) {
    const url = new URL(request.url);
    const name = url.pathname.split('/').pop() || 'index.html';
    const data = await (await cache.match(request)).arrayBuffer();
    const hex = [...new Uint8Array(await crypto.subtle.digest('SHA-256', data))]
      .map((byte) => byte.toString(16).padStart(2, '0')).join('');
    whole[name] = hex === files[name];
  }
}
return {names, whole};
"""
HAND = """
return document.querySelectorAll('.label[data-element="player1"]:not([hidden])').length;
"""
NOTICE = """
const shown = [...document.querySelectorAll('.notice, [role=alert]')]
  .filter((n) => n.offsetParent !== null);
return shown.map((n) => (n.id || 'worker') + ': ' + n.innerText).join(' | ');
"""
# What the page is at, when no notice shows.
STATE = """
return {marks: performance.getEntriesByType('mark').map((mark) => mark.name),
        controlled: navigator.serviceWorker.controller !== null,
        asked: performance.getEntriesByType('resource').map((entry) => entry.name)};
"""


def build_id(site):
    with open(os.path.join(site, "sw.js"), encoding="utf-8") as worker:
        for line in worker:
            if line.strip().startswith('"id":'):
                return line.split('"')[3]
    raise Failure(f"no build id in {site}/sw.js")


def deploy(site, folder, dated):
    """Overwrites the served folder with the site, each file dated `dated`."""
    for name in os.listdir(folder):
        os.remove(os.path.join(folder, name))
    for name in os.listdir(site):
        shutil.copyfile(os.path.join(site, name), os.path.join(folder, name))
        os.utime(os.path.join(folder, name), (dated, dated))


def digests(site):
    """Each file of a built site but the worker's own script, by name: its SHA-256."""
    found = {}
    for name in os.listdir(site):
        if name != "sw.js":
            with open(os.path.join(site, name), "rb") as member:
                found[name] = hashlib.sha256(member.read()).hexdigest()
    return found


def kept_whole(browser, site):
    """Waits for the worker to control the page with one cache holding the whole build."""
    files = digests(site)

    def kept():
        return browser.script(f"return (async () => {{ {KEPT} }})();", files)

    def complete():
        now = kept()
        ok = (browser.script("return navigator.serviceWorker.controller !== null") and
              len(now["names"]) == 1 and sorted(now["whole"]) == sorted(files) and
              all(now["whole"].values()))
        return now if ok else None
    return within(SETTLES, "the service worker to control the page with its whole build kept",
                  complete, kept)


def plays(browser, what):
    """The page's table deals: the program started."""
    browser.wait_for_table()
    browser.alt("s")
    within(DEALS, f"Alt+S to deal {what}", lambda: browser.script(HAND) == 7,
           lambda: browser.script(NOTICE))


def loaded(browser):
    seen = browser.script(LOADED)
    if seen["foreign"] or seen["asked"] < 3:
        raise Failure(f"the page of build {seen['build']} asked for {seen['asked']} files, "
                      f"of other builds {seen['foreign']}")
    return seen


def update(browser, server, url, site_next):
    first, second = build_id(server.site), build_id(site_next)
    if first == second:
        raise Failure("the two builds are the same")
    folder = tempfile.mkdtemp(prefix="zorbin-deployed-")
    dated = os.stat(os.path.join(server.site, "index.html")).st_mtime
    served = SiteServer(folder)
    try:
        deploy(server.site, folder, dated)
        served.start()
        path = url[len(server.url()):]
        browser.open(served.url(path))
        kept_whole(browser, server.site)
        browser.reload()
        plays(browser, "the first build, from the worker")
        if loaded(browser)["build"] != first:
            raise Failure("the first build's page did not play the first build")
        say(f"build {first} kept by its worker and played")
        deploy(site_next, folder, dated)
        say(f"build {second} deployed over it, every file dated as before")
        for load in (1, 2):
            browser.reload()
            browser.wait_for_table()
            seen = loaded(browser)
            say(f"load {load} after the deploy: build {seen['build']}, all its files its own")
            if seen["build"] == second:
                break
        else:
            raise Failure(f"two loads after the deploy still played build {first}")
        plays(browser, "the new build")
        kept = kept_whole(browser, site_next)
        if kept["names"] != [f"zorbin-{second}"]:
            raise Failure(f"the caches after the update are {kept['names']}")
        say(f"the new worker keeps build {second} whole, the old cache gone")
        served.stop()
        browser.reload()
        plays(browser, "offline after the update")
        if loaded(browser)["build"] != second:
            raise Failure("offline, the page was not the new build")
        say("offline, the new build plays from the worker")
    finally:
        served.stop()
        shutil.rmtree(folder, ignore_errors=True)


# Damage done to the kept copies, as a disk or an extension might: garbage in the program,
# the page's script gone, the page cut short.
DAMAGE = """
const names = (await caches.keys()).filter((name) => name.startsWith('zorbin-'));
const cache = await caches.open(names[0]);
const find = async (name) => (await cache.keys()).find((request) =>
  (new URL(request.url).pathname.split('/').pop() || 'index.html') === name);
const put = async (name, body) => cache.put(await find(name), new Response(body));
const damaged = arguments[0];
if (damaged.includes('zorbin.wasm')) await put('zorbin.wasm', 'garbage');
if (damaged.includes('zorbin.js')) await cache.delete(await find('zorbin.js'));
if (damaged.includes('index.html')) await put('index.html', '<!doctype html><p>cut sh');
return names[0];
"""


def damage(browser, files):
    return browser.script(f"return (async () => {{ {DAMAGE} }})();", files)


def heal(browser, server, url):
    browser.open(url)
    kept_whole(browser, server.site)
    damage(browser, ["zorbin.wasm", "zorbin.js", "index.html"])
    say("the kept program, the page's script and the page damaged")
    browser.reload()
    plays(browser, "online with a damaged cache")
    kept_whole(browser, server.site)
    say("online, the page played and every damaged copy was fetched again and kept whole")

    damage(browser, ["zorbin.wasm"])
    server.stop()
    browser.reload()
    notice = within(DEALS, "the offline notice", lambda: browser.script(NOTICE),
                    lambda: browser.script(STATE))
    if not notice.startswith("notice-offline") or "オフライン" not in notice:
        raise Failure(f"offline with the program damaged, the page showed {notice!r}")
    say(f"offline with the kept program damaged: {notice!r}")

    damage(browser, ["index.html"])
    browser.reload()
    notice = within(DEALS, "the worker's offline page", lambda: browser.script(NOTICE),
                    lambda: browser.script("return document.documentElement.outerHTML"))
    if "オフライン" not in notice or "offline" not in notice:
        raise Failure(f"offline with the page damaged, the browser showed {notice!r}")
    say(f"offline with the kept page damaged: {notice!r}")

    server.start()
    x, y = browser.script("const box = document.querySelector('[role=alert] button')"
                          ".getBoundingClientRect();"
                          "return [box.x + box.width / 2, box.y + box.height / 2];")
    browser.click(x, y)
    plays(browser, "after trying again online")
    kept_whole(browser, server.site)
    say("online again, 'try again' played and healed the cache")

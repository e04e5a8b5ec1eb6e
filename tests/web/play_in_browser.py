#!/usr/bin/python3
"""Zorbin's site played in one of Debian's browsers, served on a free port of 127.0.0.1 by a
server of its own, one check a run:

    /usr/bin/python3 tests/web/play_in_browser.py CHECK --site build-web/site \\
        [--engine chromium|firefox|webkit] \\
        [--layout-dump nodejs build-web/tests/web/label_table_dump.js] [--axe axe.min.js] \\
        [--site-next build-web/site-next]

chromium is headless Chromium through chromedriver, firefox headless Firefox ESR through its own
WebDriver BiDi, webkit WebKitGTK's MiniBrowser through WebKitWebDriver on an Xvfb screen.

rectangles          every label where the element table puts it: at scale 1 within a pixel
(chromium)          of the table's origin, and scaled on screens of pixel ratio 1, 1.25, 1.5
                    and 2, loaded and resized, within a device pixel of the rectangle times
                    the scale, every edge and border on whole device pixels
mouse-game          whole games by real pointer input alone, double clicks and clicks during the
                    computers' turns among them, until the pile, a wild's colour and a
                    challenge have all been played
click-under-box     with the About box and the refusal box up, clicks on the table under and
                    beside them reach no label and change nothing, and the box still answers
keyboard-game       whole games by keys alone, no pointer at all
accessibility-tree  the cards, the pile, the discard top, the live region and a box as
(chromium)          Chromium's accessibility tree gives them to a screen reader
axe                 axe-core (--axe, its axe.min.js) finds no critical or serious violation on
(chromium)          the start screen, a dealt table, the refusal box, the colour dialog or the
                    About box but those its allow-list names with their reasons
offline             once the service worker controls the page, with the server stopped (and
                    in Chromium the network cut), a reload still starts the game and Alt+S
                    deals
update              a second build deployed over the first with the same dates reaches the
                    page by the second load, no load runs files of two builds, and the new
                    build plays offline (needs --site-next)
heal                the worker's kept copies damaged: online they are fetched again and the
                    game plays; offline the page says the copy is damaged; "try again" heals
installable         Chromium would install the site as an app: its manifest without error,
(chromium)          turning with the phone, the splash on the page's ground, an icon for
                    each purpose, the maskable one opaque to its corners
small-windows       at every size down to 200 x 150 and below, the menu and the open box and
(chromium)          its OK lie within reach, nothing beyond the page's origin

One line per step on stdout, PASS or FAIL with what was seen last."""
import argparse
import json
import os
import signal
import subprocess
import sys

from selenium.common.exceptions import WebDriverException
from urllib3.exceptions import HTTPError

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from accessibility_tree import accessibility_tree  # noqa: E402
from axe_check import axe_check  # noqa: E402
from checking import Failure, say  # noqa: E402
from chromium_session import ChromiumBrowser  # noqa: E402
from firefox_session import FirefoxBrowser  # noqa: E402
from installable import installable  # noqa: E402
from label_rectangles import rectangles  # noqa: E402
from offline_start import offline  # noqa: E402
from site_server import SiteServer  # noqa: E402
from site_updates import heal, update  # noqa: E402
from small_windows import small_windows  # noqa: E402
from under_a_box import click_under_box  # noqa: E402
from webkit_session import WebKitBrowser  # noqa: E402
from whole_games import keyboard_game, mouse_game  # noqa: E402

ENGINES = {"chromium": ChromiumBrowser, "firefox": FirefoxBrowser, "webkit": WebKitBrowser}
# The computer players' pause for the games, in milliseconds: long enough that their turns
# can be clicked into, short enough for many games.
GAME_PAUSE = 120
LIMITS = {"rectangles": 300, "mouse-game": 1500, "click-under-box": 300,
          "keyboard-game": 1500, "accessibility-tree": 300, "offline": 300, "update": 300,
          "heal": 300, "small-windows": 300, "installable": 300, "axe": 600}
# Each check but the rectangles (which start a Chromium for each pixel ratio) on a browser of
# its own, given the browser, the server and the page's address.
CHECKS = {
    "mouse-game": lambda browser, server, url: mouse_game(browser, url),
    "keyboard-game": lambda browser, server, url: keyboard_game(browser, url),
    "click-under-box": lambda browser, server, url: click_under_box(browser, url),
    "accessibility-tree": lambda browser, server, url: accessibility_tree(browser, url),
    "offline": offline,
    "heal": heal,
    "small-windows": lambda browser, server, url: small_windows(browser, url),
    "installable": lambda browser, server, url: installable(browser, url),
}
# The checks that read Chromium's DevTools Protocol.
CHROMIUM_ONLY = {"rectangles", "accessibility-tree", "axe", "small-windows", "installable"}


def run(check, engine, server, args):
    if check == "rectangles":
        layout = json.loads(subprocess.run(args.layout_dump, check=True, capture_output=True,
                                           timeout=60).stdout)
        rectangles(server.url(), layout)
        return
    browser = ENGINES[engine]()
    url = server.url(f"?pause={args.pause}")
    try:
        if check == "update":
            update(browser, server, url, args.site_next)
        elif check == "axe":
            with open(args.axe, encoding="utf-8") as source:
                axe_check(browser, url, source.read())
        else:
            CHECKS[check](browser, server, url)
    finally:
        browser.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("check", choices=sorted(LIMITS))
    parser.add_argument("--site", required=True, help="the built site, build-web/site")
    parser.add_argument("--engine", choices=sorted(ENGINES), default="chromium")
    parser.add_argument("--layout-dump", nargs="+", help="the command that prints the "
                        "element table's layout (label_table_dump under Node)")
    parser.add_argument("--axe", help="axe-core's axe.min.js, for axe")
    parser.add_argument("--site-next", help="a second build of the site, for update")
    parser.add_argument("--pause", type=int, default=GAME_PAUSE,
                        help="the computer players' pause, milliseconds")
    parser.add_argument("--limit", type=float, help="the whole run, seconds")
    args = parser.parse_args()
    if args.check == "rectangles" and not args.layout_dump:
        parser.error("rectangles needs --layout-dump")
    if args.check == "update" and not args.site_next:
        parser.error("update needs --site-next")
    if args.check == "axe" and not args.axe:
        parser.error("axe needs --axe")
    if args.check in CHROMIUM_ONLY and args.engine != "chromium":
        parser.error(f"{args.check} reads Chromium's DevTools Protocol: chromium only")
    if not os.path.isfile(os.path.join(args.site, "index.html")):
        parser.error(f"no site in {args.site}: build it first (cmake --build --preset web)")
    limit = args.limit or LIMITS[args.check]

    def out_of_time(*_):
        raise Failure(f"the whole run took more than {limit:.0f} s")

    def stopped(signum, _):
        raise Failure(f"stopped by signal {signum}")

    signal.signal(signal.SIGALRM, out_of_time)
    signal.signal(signal.SIGTERM, stopped)
    signal.alarm(int(limit))
    server = SiteServer(args.site)
    try:
        server.start()
        say(f"serving {args.site} at {server.url()} to {args.engine}")
        run(args.check, args.engine, server, args)
        say(f"PASS {args.check} in {args.engine}")
        return 0
    # A WebDriver server's error, or its silence (Selenium's request timing out).
    except (Failure, WebDriverException, HTTPError) as failure:
        say(f"FAIL {args.check} in {args.engine}: {failure}")
        return 1
    finally:
        signal.alarm(0)
        server.stop()


if __name__ == "__main__":
    sys.exit(main())

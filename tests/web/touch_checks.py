#!/usr/bin/python3
"""Zorbin's site on a phone or a tablet, emulated in Debian's headless Chromium (mobile
viewports, a touch screen, taps through the DevTools protocol), served on a free port of
127.0.0.1, one check a run:

    /usr/bin/python3 tests/web/touch_checks.py CHECK --site build-web/site

touch-layout   on every phone and tablet of phone.PHONES, with 7 and with 25 cards in the
               row, the Help menu and every kind of box up: every target at least 44 x 44
               CSS px where it shows, captions at their least height, nothing outside the
               viewport or over another target, no box over the discard top or the turn label
touch-game     a whole game by taps alone begun upright and one begun on its side, the phone
               turned mid-game and with a box up
touch-keys     the desktop's whole games by keys alone, on the touch layout of an upright phone

One line per step on stdout, PASS or FAIL with what was seen last."""
import argparse
import os
import signal
import sys

from selenium.common.exceptions import WebDriverException

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from checking import Failure, say  # noqa: E402
from chromium_session import ChromiumBrowser as Browser  # noqa: E402
from site_server import SiteServer  # noqa: E402
from touch_games import touch_game, touch_keyboard_game  # noqa: E402
from touch_targets import touch_layout  # noqa: E402

# The computer players' pause, milliseconds: long enough to tap into their turns.
GAME_PAUSE = 120
CHECKS = {"touch-layout": (touch_layout, 400), "touch-game": (touch_game, 600),
          "touch-keys": (touch_keyboard_game, 1500)}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("check", choices=sorted(CHECKS))
    parser.add_argument("--site", required=True, help="the built site, build-web/site")
    parser.add_argument("--pause", type=int, default=GAME_PAUSE,
                        help="the computer players' pause, milliseconds")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.site, "index.html")):
        parser.error(f"no site in {args.site}: build it first (cmake --build --preset web)")
    check, limit = CHECKS[args.check]

    def out_of_time(*_):
        raise Failure(f"the whole run took more than {limit:.0f} s")

    def stopped(signum, _):
        raise Failure(f"stopped by signal {signum}")

    signal.signal(signal.SIGALRM, out_of_time)
    signal.signal(signal.SIGTERM, stopped)
    signal.alarm(limit)
    server = SiteServer(args.site)
    browser = None
    try:
        server.start()
        say(f"serving {args.site} at {server.url()}")
        browser = Browser()
        check(browser, server.url(f"?pause={args.pause}"))
        say(f"PASS {args.check}")
        return 0
    except (Failure, WebDriverException) as failure:
        say(f"FAIL {args.check}: {failure}")
        return 1
    finally:
        signal.alarm(0)
        if browser:
            browser.close()
        server.stop()


if __name__ == "__main__":
    sys.exit(main())

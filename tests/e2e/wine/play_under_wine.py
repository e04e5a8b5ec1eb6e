#!/usr/bin/python3
"""The Win32 table window under Wine, driven end to end by real X input alone (xdotool's
pointer moves, clicks and keys) and read from outside by window_spy.exe:

    /usr/bin/python3 tests/e2e/wine/play_under_wine.py --game build-windows/win32/zorbin.exe \\
        --spy build-windows/tests/e2e/wine/window_spy.exe --layout build/tests/e2e/wine/layout_dump

On its own Xvfb display with openbox and in a throwaway Wine prefix, at 96 dpi: every element
of the table, the About box and the colour dialog stands where the layout says, within a
pixel; Alt+S deals; a whole game is played to its finish box, every box and question answered
by its buttons; a click on the table under an open box does nothing; the frame's close button,
clicked while a computer player pauses, ends the program with status 0. At 144 dpi: every
rectangle is the layout's times 1.5. One line per step on stdout; on a failure, the last
dump."""
import argparse
import json
import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from window_reading import ABOUT_TITLE, Spy, check_layout  # noqa: E402
from wine_game import Player  # noqa: E402
from wine_session import Failure, Session, steady, within  # noqa: E402
from x_input import XInput  # noqa: E402

HARD_LIMIT = 1200.0
WINDOW_SHOWS = 120.0
BOX_SHOWS = 30.0
ABOUT_SHOWS = 10.0
CLOSE_ENDS = 10.0

START = time.monotonic()


def say(line):
    print(f"{time.monotonic() - START:7.2f} {line}", flush=True)


class Run:
    """One start of the game at one DPI, with its spy."""

    def __init__(self, session, args, dpi, layout):
        self.session, self.dpi, self.layout = session, dpi, layout
        self.scale = dpi / 96
        self.game = session.start(["wine", args.game], f"zorbin-{dpi}")
        self.spy = Spy(session, args.spy)
        self.x = XInput(session)
        say(f"started zorbin.exe and window_spy.exe at {dpi} dpi")

    def table(self):
        """The table once it stands still: the same rectangles and names in two dumps."""

        def read():
            screen = self.spy.dump()
            if self.game.poll() is not None:
                raise Failure(f"zorbin.exe ended with status {self.game.returncode} at start")
            return screen.table and (screen.table["client"], screen.names()), screen

        screen = steady(WINDOW_SHOWS, "the table window", read)
        say(f"table window {screen.table['title']!r} client {screen.table['client']} "
            f"dpi {screen.table['dpi']}")
        return screen

    def check_table(self, screen):
        n = check_layout("table", screen.table["client"], screen.table["children"],
                         self.layout["table"], self.scale)
        say(f"table: {n} element rectangles match the layout x {self.scale:g}")

    def focus(self, screen):
        """The table is the foreground window, by a click on its frame's title if need be."""
        for _ in range(3):
            fg = self.spy.foreground()
            if fg and fg["hwnd"] == screen.table["hwnd"]:
                return
            self.x.click(*self.x.frame(screen.table)["title"], "the table's title bar")
            time.sleep(0.5)
        raise Failure(f"the table is not the foreground window: {fg}")

    def about(self, screen):
        """Alt+H, A opens the About box (tried again after Escapes, should a loaded machine
        lose a key); its rectangles are checked; its OK closes it."""

        def about_box():
            return next((w for w in self.spy.dump().others if w["title"] == ABOUT_TITLE), None)

        for attempt in range(3):
            self.focus(screen)
            self.x.key("alt+h")
            self.x.key("a")
            try:
                within(ABOUT_SHOWS, "the About box after Alt+H, A", about_box, 0.2)
                break
            except Failure:
                if attempt == 2:
                    raise
                self.x.key("Escape")
                self.x.key("Escape")
        box = steady(BOX_SHOWS, "the About box to stand still",
                     lambda: ((b := about_box()) and b["window"], b))
        n = check_layout("About box", box["client"], box["children"], self.layout["about"],
                         self.scale)
        say(f"About box {box['title']!r}: client and {n} button rectangles match the layout")
        ok = next(c for c in box["children"] if c["id"] == 1)
        self.x.click_centre(ok["rect"], "the About box's OK")
        within(BOX_SHOWS, "the About box to close", lambda: not about_box(), 0.2)
        say("About box closed by its OK")

    def close_by_frame(self, screen, during):
        """A real click on openbox's close button; the program ends with status 0 soon."""
        close = self.x.frame(screen.table)["close"]
        clicked = time.monotonic()
        self.x.click(*close, f"the frame's close button {during}")
        try:
            status = self.game.wait(CLOSE_ENDS)
        except subprocess.TimeoutExpired:
            raise Failure(f"zorbin.exe still runs {CLOSE_ENDS:.0f} s after the close button")
        took = time.monotonic() - clicked
        if status != 0:
            raise Failure(f"zorbin.exe ended with status {status} after the close button")
        say(f"zorbin.exe ended with status 0, {took:.2f} s after the close button")

    def end(self):
        self.spy.close()
        self.session.end_wine()


def at_96(session, args, layout):
    run = Run(session, args, 96, layout)
    try:
        screen = run.table()
        run.check_table(screen)
        run.about(screen)
        player = Player(run.spy, run.x, say, layout, run.scale, run.focus)
        player.deal()
        player.play_games(args.game_seconds)
        screen = player.to_a_computer_pause()
        run.close_by_frame(screen, "while " + screen.text(1432) + " pauses")
        player.report()
    finally:
        run.end()


def at_144(session, args, layout):
    session.set_dpi(144)
    run = Run(session, args, 144, layout)
    try:
        screen = run.table()
        if screen.table["dpi"] != 144:
            raise Failure(f"the table reports {screen.table['dpi']} dpi, not 144")
        run.check_table(screen)
        run.about(screen)
        run.close_by_frame(screen, "at 144 dpi")
    finally:
        run.end()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True, help="zorbin.exe")
    parser.add_argument("--spy", required=True, help="window_spy.exe")
    parser.add_argument("--layout", required=True, help="the host's layout_dump program")
    parser.add_argument("--dpi", type=int, nargs="+", choices=(96, 144), default=[96, 144])
    parser.add_argument("--game-seconds", type=float, default=600.0,
                        help="at most this long for the whole games")
    parser.add_argument("--limit", type=float, default=HARD_LIMIT, help="the whole run, seconds")
    args = parser.parse_args()
    layout = json.loads(subprocess.run([args.layout], check=True, capture_output=True,
                                       timeout=30).stdout)

    def out_of_time(*_):
        raise Failure(f"the whole run took more than {args.limit:.0f} s")

    def stopped(signum, _):
        raise Failure(f"stopped by signal {signum}")

    signal.signal(signal.SIGALRM, out_of_time)
    signal.signal(signal.SIGTERM, stopped)
    signal.alarm(int(args.limit))
    session = Session(say)
    try:
        session.start_display()
        session.make_prefix()
        for dpi in args.dpi:
            (at_96 if dpi == 96 else at_144)(session, args, layout)
        say("PASS")
        return 0
    except Failure as failure:
        say(f"FAIL: {failure}")
        print("last dump: " + json.dumps(session.last_dump, ensure_ascii=False), flush=True)
        return 1
    finally:
        signal.alarm(0)
        session.close()


if __name__ == "__main__":
    sys.exit(main())

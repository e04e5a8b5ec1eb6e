#!/usr/bin/python3
"""The Win32 table on a screen too small for it, under Wine on Xvfb with openbox:

    /usr/bin/python3 tests/e2e/wine/small_screen.py --game build-windows/win32/zorbin.exe \\
        --spy build-windows/tests/e2e/wine/window_spy.exe

In Wine's own 800 x 600 desktop, where Wine places the windows as Windows does (openbox would
fit any window larger than the X screen to it by its own rule): at 96 dpi the frame fits and
stands centred, within a pixel; at 144 dpi it is larger than the screen, and its top-left
corner, title bar included, stays on it. One line per step on stdout."""
import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from window_reading import Spy  # noqa: E402
from wine_session import Failure, Session, steady  # noqa: E402

DESKTOP = (800, 600)
START = time.monotonic()


def say(line):
    print(f"{time.monotonic() - START:7.2f} {line}", flush=True)


def use_desktop(session):
    """Every program of the prefix in one Wine desktop of DESKTOP's size."""
    explorer = r"HKCU\Software\Wine\Explorer"
    size = f"{DESKTOP[0]}x{DESKTOP[1]}"
    session.run(["wine", "reg", "add", explorer, "/v", "Desktop", "/d", "Default", "/f"],
                "choosing Wine's desktop", 120)
    session.run(["wine", "reg", "add", explorer + r"\Desktops", "/v", "Default", "/d", size,
                 "/f"], "sizing Wine's desktop", 120)
    say(f"Wine desktop {size}")


def frame_at(session, args, dpi):
    """The table's frame rectangle once it stands still, at `dpi`."""
    session.set_dpi(dpi)
    game = session.start(["wine", args.game], f"zorbin-{dpi}")
    spy = Spy(session, args.spy)
    try:
        def read():
            if game.poll() is not None:
                raise Failure(f"zorbin.exe ended with status {game.returncode} at start")
            screen = spy.dump()
            return screen.table and screen.table["window"], screen

        table = steady(120, "the table window", read).table
        frame = table["window"]
        say(f"{dpi} dpi: frame {frame['width']} x {frame['height']} at "
            f"({frame['left']}, {frame['top']}), client top {table['client']['top']}")
        return frame
    finally:
        spy.close()
        session.end_wine()


def check_centred(frame):
    for axis, size, room in (("left", "width", DESKTOP[0]), ("top", "height", DESKTOP[1])):
        if frame[size] > room:
            raise Failure(f"at 96 dpi the frame's {size} {frame[size]} is more than {room}")
        if abs(frame[axis] - (room - frame[size]) / 2) > 1:
            raise Failure(f"at 96 dpi the frame's {axis} {frame[axis]} is not centred")
    say("96 dpi: the frame fits and stands centred")


def check_corner_on_screen(frame):
    if frame["width"] <= DESKTOP[0] and frame["height"] <= DESKTOP[1]:
        raise Failure("at 144 dpi the frame fits the screen: nothing is checked")
    if not (0 <= frame["left"] < DESKTOP[0] and 0 <= frame["top"] < DESKTOP[1]):
        raise Failure(f"at 144 dpi the frame's top-left ({frame['left']}, {frame['top']}) is "
                      f"off the {DESKTOP[0]} x {DESKTOP[1]} screen")
    say("144 dpi: the frame is larger than the screen, its top-left and title bar on it")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True, help="zorbin.exe")
    parser.add_argument("--spy", required=True, help="window_spy.exe")
    args = parser.parse_args()
    session = Session(say)
    try:
        session.start_display()
        session.make_prefix()
        use_desktop(session)
        check_centred(frame_at(session, args, 96))
        check_corner_on_screen(frame_at(session, args, 144))
        say("PASS")
        return 0
    except Failure as failure:
        say(f"FAIL: {failure}")
        return 1
    finally:
        session.close()


if __name__ == "__main__":
    sys.exit(main())

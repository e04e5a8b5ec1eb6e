"""Real X input through xdotool (pointer moves, button clicks, keys), and where openbox's frame
puts a window's title bar and close button."""
import time

from window_reading import centre, inside
from wine_session import Failure

# Two clicks on one spot closer than this could make a double click.
DOUBLE_CLICK = 0.6


class XInput:
    def __init__(self, session):
        self.session = session
        self.last = (None, 0.0)

    def xdotool(self, *argv):
        return self.session.run(["xdotool", *argv], "xdotool " + " ".join(argv), 30)

    def click(self, x, y, what):
        spot, when = self.last
        if spot == (x, y) and time.monotonic() - when < DOUBLE_CLICK:
            time.sleep(DOUBLE_CLICK)
        self.session.say(f"click {what} at {x},{y}")
        # No --sync: it waits seconds for a move when the pointer is on the spot already. The
        # server takes the move and the click in order anyway.
        self.xdotool("mousemove", str(x), str(y), "click", "1")
        self.last = ((x, y), time.monotonic())

    def click_centre(self, rect, what):
        self.click(*centre(rect), what)

    def key(self, keys):
        self.session.say(f"key {keys}")
        self.xdotool("key", keys)

    def frame(self, window):
        """The X window that shows a Wine window's client area, and openbox's frame around it:
        the middle of the title bar's left part, and the close button at its right end."""
        client = window["client"]
        best = None
        named = "^" + window["title"] + "$"
        for xid in self.xdotool("search", "--onlyvisible", "--name", named).split():
            info = self.session.run(["xwininfo", "-id", xid], "xwininfo", 30)
            geometry = {}
            for line in info.splitlines():
                name, _, value = line.strip().partition(":")
                geometry[name] = value.strip()
            rect = {"left": int(geometry["Absolute upper-left X"]),
                    "top": int(geometry["Absolute upper-left Y"]),
                    "width": int(geometry["Width"]), "height": int(geometry["Height"])}
            area = rect["width"] * rect["height"]
            if inside((client["left"], client["top"]), rect) and (best is None or area < best[2]):
                best = (xid, rect, area)
        if best is None:
            raise Failure(f"no X window shows {window['title']!r} at {client}")
        xid, rect, _ = best
        extents = self.session.run(["xprop", "-id", xid, "_NET_FRAME_EXTENTS"], "xprop", 30)
        left, right, top, _ = (int(v) for v in extents.split("=")[1].split(","))
        title_y = rect["top"] - top // 2
        return {"title": (rect["left"] - left + 40, title_y),
                "close": (rect["left"] + rect["width"] + right - (top // 2 + 2), title_y)}

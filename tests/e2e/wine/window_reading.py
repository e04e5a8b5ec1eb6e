"""What window_spy.exe reads of the Wine session, and the table's elements, boxes and dialogs
found in it by class, title and control id."""
import json
import subprocess

from wine_session import Failure, LineReader

TABLE_CLASS = "ZorbinTable"
COLOUR_TITLE = "Color"
ABOUT_TITLE = "Zorbinのﾊﾞｰｼﾞｮﾝ情報"
IDOK, IDYES, IDNO = 1, 6, 7
CARD_SLOT_BASE, SLOT_COUNT = 1000, 25
SEAT_CAPTION_BASE = 1400
YAMA, LABEL5 = 1431, 1432


class Spy:
    """window_spy.exe under the same prefix and display: one command, one line of JSON."""

    def __init__(self, session, program):
        self.session = session
        self.proc = session.start(["wine", program], "window_spy", stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE)
        self.lines = LineReader(self.proc.stdout)
        self.last = None

    def ask(self, command, seconds=60):
        self.proc.stdin.write(command.encode() + b"\n")
        self.proc.stdin.flush()
        return json.loads(self.lines.line(seconds, f"the spy's {command}"))

    def dump(self):
        self.last = Screen(self.ask("dump"))
        self.session.last_dump = self.last.raw
        return self.last

    def foreground(self):
        return self.ask("foreground")["foreground"]

    def close(self):
        self.proc.stdin.close()


def centre(rect):
    return rect["left"] + rect["width"] // 2, rect["top"] + rect["height"] // 2


def relative(rect, client):
    """A screen rectangle from the top left corner of a client area."""
    return dict(rect, left=rect["left"] - client["left"], top=rect["top"] - client["top"])


def inside(point, rect):
    x, y = point
    return (rect["left"] <= x < rect["left"] + rect["width"] and
            rect["top"] <= y < rect["top"] + rect["height"])


class Screen:
    """One dump: the table, if it is up, and every other top-level window."""

    def __init__(self, dump):
        self.raw = dump
        windows = dump["windows"]
        self.table = next((w for w in windows if w["class"] == TABLE_CLASS), None)
        self.others = [w for w in windows if w["class"] != TABLE_CLASS]
        self.labels = {c["id"]: c for c in self.table["children"]} if self.table else {}

    def text(self, control_id):
        return self.labels[control_id]["text"]

    def names(self):
        """Every label's name and visibility: what a change on the table changes."""
        return tuple((i, c["text"], c["visible"]) for i, c in sorted(self.labels.items()))

    def hand(self):
        """Seat 0's visible cards, left to right."""
        cards = [self.labels[i] for i in range(CARD_SLOT_BASE, CARD_SLOT_BASE + SLOT_COUNT)
                 if i in self.labels and self.labels[i]["visible"]]
        return sorted(cards, key=lambda c: c["rect"]["left"])

    def box_text(self, window):
        """A message box's text: its static with words in it."""
        return " ".join(c["text"] for c in window["children"]
                        if c["class"].lower() == "static" and c["text"])

    def button(self, window, control_id):
        return next((c for c in window["children"]
                     if c["id"] == control_id and c["class"].lower() == "button"), None)

    def window(self, hwnd):
        return next((w for w in self.raw["windows"] if w["hwnd"] == hwnd), None)

    def brief(self):
        """A short account for the transcript."""
        if not self.table:
            return "no table"
        names = [c["text"] for c in self.labels.values() if c["visible"] and c["text"]]
        others = [f"{w['class']} {w['title']!r} {self.box_text(w)!r}" for w in self.others]
        return f"table {len(names)} visible labels; other windows {others}"


def check_layout(what, client, children, expected, scale):
    """Each expected element's rectangle, times scale, against the child of the same id,
    relative to the client area, within a pixel; the client size too. Gives the number of
    elements."""
    faults = []
    want = {k: round(v * scale) for k, v in expected["client"].items()}
    got = {"width": client["width"], "height": client["height"]}
    if any(abs(got[k] - want[k]) > 1 for k in want):
        faults.append(f"{what} client {got}, layout {want}")
    by_id = {c["id"]: c for c in children}
    for element in expected["elements"]:
        child = by_id.get(element["id"])
        if child is None:
            faults.append(f"{what} {element['name']} (id {element['id']}) missing")
            continue
        real = relative(child["rect"], client)
        want = {k: round(v * scale) for k, v in element["rect"].items()}
        if any(abs(real[k] - want[k]) > 1 for k in want):
            faults.append(f"{what} {element['name']} (id {element['id']}) at "
                          f"{[real[k] for k in want]}, layout {[want[k] for k in want]}")
    if faults:
        raise Failure(f"{len(faults)} rectangles off the layout: " + "; ".join(faults))
    return len(expected["elements"])


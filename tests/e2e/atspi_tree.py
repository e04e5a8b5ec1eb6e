#!/usr/bin/python3
"""What a blind player gets, read through AT-SPI as a screen reader reads it.

Starts the program, deals a game through its menu, and checks that every showing element of
the table has a name; then plays cards of the bottom row with real clicks until one is laid,
and checks that the names of that row changed as the card left it. Every box, question and
colour dialog the game opens on the way is answered through its named buttons, as a reader's
user would, and named in the log. Run it under a display and a session bus:

    dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" \\
        /usr/bin/python3 tests/e2e/atspi_tree.py build/app/zorbin
"""
import os
import subprocess
import sys
import threading
import time

import pyatspi
from gi.repository import Atspi, GLib

# The whole check, and the longest any one step may take. A loaded CI machine is slow, but
# the check must end on its own either way.
WHOLE_CHECK = 300.0
APPEARING = 60.0
STEP = 60.0
CLICK_EFFECT = 20.0

# A node can go between two calls: a box closes, a row is repainted.
GONE = (GLib.GError, LookupError)

TITLE = "Zorbin"
TURN_TO_YOU = "手番 プレーヤー 1"
START = "ｽﾀｰﾄ(S)"
PILE = "Zorbin 山"
CHALLENGE = "チャレンジしますか？"
FINISH = "フィニッシュ"
SEAT_CAPTIONS = {"プレーヤー1": 1, "プレーヤー2": 2, "プレーヤー3": 3, "プレーヤー4": 4}
COLOURS = ("赤", "青", "黄", "緑")
# Questions get yes: a challenge then shows its outcome and a drawn card that fits is laid,
# and may ask for a colour, so more of what a player meets is read and answered.
ANSWERS = ("OK", "はい(Y)", "赤")


class Failed(Exception):
    pass


class Stale(LookupError):
    """A child that was counted but could not be had."""


def children(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            raise Stale(f"child {i} of a {node.getRoleName()} went")
        yield child


def walk(node):
    yield node
    for child in children(node):
        yield from walk(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def settled(read, what, seconds=STEP):
    """`read` done again while nodes vanish under it, for up to `seconds`."""
    end = time.monotonic() + seconds
    while True:
        try:
            return read()
        except GONE as error:
            if time.monotonic() > end:
                raise Failed(f"{what}: the tree kept changing ({error})") from error
            time.sleep(0.2)


def named(nodes, name, what):
    """The node of `nodes` named `name`; a missing one is a fault of the program."""
    node = next((n for n in nodes if n.name == name), None)
    if node is None:
        raise Failed(f"{what} has no element named {name!r}")
    return node


def press(node):
    node.queryAction().doAction(0)


def click(node):
    """A real click of the mouse, a little inside the left edge that a fanned card shows."""
    x, y, _, h = settled(lambda: extents(node), "where to click")
    subprocess.run(["xdotool", "mousemove", str(x + 3), str(y + h // 2), "click", "1"],
                   check=True, timeout=30)


class Check:
    def __init__(self, program):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   QT_QPA_PLATFORM="xcb")
        self.proc = subprocess.Popen([program], env=env)
        self.deadline = time.monotonic() + WHOLE_CHECK
        self.waiting = "the program to start"
        self.app = self.frame = self.table = self.turn = None
        self.answered = []          # (text, button) of every dialog answered, in order
        self.winner = None          # seat that won a game not yet dealt again
        self.dealt = None           # while a deal is awaited, tells when it is on the table
        self.last_start = 0.0

    # --- waiting ---------------------------------------------------------------------------

    def wait_for(self, what, seconds, waiting, explain=lambda: ""):
        """Polls `what` until it gives something, answering every dialog meanwhile."""
        self.waiting = waiting
        end = min(time.monotonic() + seconds, self.deadline)
        last_error = None
        while True:
            code = self.proc.poll()
            if code is not None:
                raise Failed(f"the program ended with code {code} while waiting for {waiting}")
            try:
                found = what()
                if found:
                    return found
            except GONE as error:
                last_error = error
            if self.app is not None:
                self.answer_dialogs()
            if time.monotonic() > end:
                try:
                    said = explain()
                except GONE as error:
                    said = f"that could not be read: {error}"
                if not said and last_error:
                    said = f"the last read failed: {last_error}"
                within = (f"within {seconds:g} s" if end < self.deadline else
                          f"before the whole check's {WHOLE_CHECK:.0f} s ran out")
                raise Failed(f"gave up waiting for {waiting} {within}"
                             + (f"; {said}" if said else ""))
            time.sleep(0.2)

    # --- the bus ---------------------------------------------------------------------------

    def applications(self):
        desktop = pyatspi.Registry.getDesktop(0)
        desktop.clear_cache()     # an application that registered late is listed afresh
        apps = []
        for i in range(desktop.childCount):
            try:
                app = desktop.getChildAtIndex(i)
                if app is not None:
                    apps.append((app, app.name))
            except GONE:
                pass
        return apps

    def find_window(self):
        seen = {"apps": [], "frames": []}

        def window():
            apps = self.applications()
            seen["apps"] = [name for _, name in apps]
            for app, name in apps:
                if name != TITLE:
                    continue
                frames = [(c.getRoleName(), c.name, showing(c)) for c in children(app)]
                seen["frames"] = frames
                for child in children(app):
                    if child.getRoleName() == "frame" and child.name == TITLE and showing(child):
                        return app, child
            return None

        def explain():
            if TITLE not in seen["apps"]:
                return f"the bus lists the applications {seen['apps']}, none named {TITLE!r}"
            return f"{TITLE!r} is on the bus, its windows (role, name, showing): {seen['frames']}"

        try:
            self.app, self.frame = self.wait_for(
                window, APPEARING, "the program's window on the bus", explain)
        except Failed as failure:
            raise Failed(f"the program's window never appeared on the bus ({failure})") from None
        self.table = settled(
            lambda: next((c for c in children(self.frame) if c.getRoleName() == "filler"), None),
            "the table")
        if self.table is None:
            raise Failed("the window holds no table")

    # --- dialogs ---------------------------------------------------------------------------

    def open_dialogs(self):
        return [c for c in children(self.app)
                if c.getRoleName() in ("dialog", "alert") and showing(c)]

    def no_dialog(self):
        return not self.open_dialogs()

    def answer_dialogs(self):
        try:
            dialogs = self.open_dialogs()
        except GONE:
            return
        for dialog in dialogs:
            try:
                self.answer(dialog)
            except GONE:
                pass          # it closed as it was read; the next poll sees what came next

    def answer(self, dialog):
        nodes = [n for n in walk(dialog) if showing(n)]
        text = " ".join(n.name for n in nodes if n.getRoleName() == "label" and n.name)
        text = text or dialog.name
        buttons = {n.name: n for n in nodes if n.getRoleName() == "push button"}
        if dialog.name == "Color" and not all(c in buttons for c in COLOURS):
            raise Failed(f"the colour dialog names its buttons {sorted(buttons)}")
        name = next((b for b in ANSWERS if b in buttons), None)
        if name is None:
            raise Failed(f"a {dialog.getRoleName()} shows {text!r} with the buttons "
                         f"{sorted(buttons)}, none of which a player here would know")
        if not text:
            raise Failed(f"a {dialog.getRoleName()} with the button {name!r} says nothing")
        # One press; another only if the first was lost on a busy bus.
        for _ in range(3):
            try:
                press(buttons[name])
            except GLib.GError:
                pass
            end = time.monotonic() + 10
            while time.monotonic() < end:
                try:
                    if not showing(dialog):
                        break
                except GONE:
                    break
                time.sleep(0.1)
            else:
                continue
            break
        else:
            raise Failed(f"{text!r} stayed open after {name!r} was pressed three times")
        print(f"atspi: answered {text!r} with {name}", flush=True)
        self.answered.append((text, name))
        if text.startswith(FINISH):
            self.winner = int(text[-1])

    # --- the table -------------------------------------------------------------------------

    def labels(self):
        return [(n, n.name, extents(n)) for n in children(self.table)
                if n.getRoleName() in ("label", "push button") and showing(n)]

    def row(self, seat):
        """The card labels of a seat's row, left to right: those below its caption."""
        labels = self.labels()
        captions = sorted((e[1], SEAT_CAPTIONS[name]) for _, name, e in labels
                          if name in SEAT_CAPTIONS)
        cards = []
        for node, name, e in labels:
            if e[3] <= 40 or name.startswith("場 ") or name == PILE:
                continue
            above = [s for y, s in captions if y < e[1]]
            if above and above[-1] == seat:
                cards.append((e[0], node, name))
        return [(node, name) for _, node, name in sorted(cards, key=lambda c: c[0])]

    def names(self, seat=1):
        return [name for _, name in self.row(seat)]

    def turn_name(self):
        return self.turn.name

    def deal(self, dealt):
        """Asks for a deal, made by the waits that follow; `dealt` tells when the new game is
        on the table. The engine ignores ｽﾀｰﾄ while a game is on, so a press that seems lost
        is simply made again."""
        self.dealt = dealt
        self.last_start = -1e9

    def dealing(self):
        """Whether a deal is still awaited, pressing ｽﾀｰﾄ now and then until it shows."""
        if self.dealt is None:
            return False
        if self.dealt():
            self.dealt = None
            return False
        if time.monotonic() - self.last_start > 10:
            start = named(walk(self.frame), START, "the menu")
            self.last_start = time.monotonic()
            press(start)
        return True

    def your_turn(self):
        """Waits until seat 1 may act: a game on, its turn and no dialog open."""
        def ready():
            if self.winner is not None:
                winner = self.winner
                print(f"atspi: seat {winner} won the game; dealing again", flush=True)
                # The winner's row is empty until the cards are dealt again.
                self.deal(lambda: self.row(winner))
                self.winner = None
            if self.dealing():
                return False
            return self.turn_name() == TURN_TO_YOU and self.no_dialog()

        self.wait_for(ready, STEP, "the turn to come to seat 1",
                      lambda: f"the turn label reads {self.turn_name()!r}")

    # --- the check -------------------------------------------------------------------------

    def run(self):
        self.find_window()
        self.turn = self.wait_for(
            lambda: next((n for n in children(self.table) if n.name.startswith("手番 ")), None),
            STEP, "the turn label")
        # Before the first deal the label names no seat.
        self.deal(lambda: self.turn_name() != "手番 プレーヤー")
        try:
            self.your_turn()
        except Failed as failure:
            raise Failed(f"after the deal the turn never came to seat 1 ({failure})") from None
        self.check_names()
        self.play()

    def check_names(self):
        def read():
            nodes = [n for n in walk(self.frame) if showing(n)]
            return len(nodes), [f"{n.getRoleName()} at {extents(n)}" for n in nodes if not n.name]

        shown, unnamed = settled(read, "the names after the deal")
        print(f"atspi: {shown} showing elements after the deal, {len(unnamed)} without a name")
        for line in unnamed:
            print("  unnamed:", line)
        if unnamed:
            raise Failed("elements of the table have no name")

    def settle(self):
        """After your card the game goes on, through whatever it asks, to your turn again or
        to its end."""
        self.wait_for(lambda: self.winner is not None or
                      (self.turn_name() == TURN_TO_YOU and self.no_dialog()),
                      STEP, "the turn to come back to seat 1 after your card",
                      lambda: f"the turn label reads {self.turn_name()!r}")

    def play(self):
        # Seat 1 clicks its cards left to right; a refusal's box is closed. With none that
        # fits, it draws and the computers move, and it tries again.
        for _ in range(20):
            self.your_turn()
            before = settled(self.names, "your row")
            print("atspi: your row reads", before, flush=True)
            for index in range(len(before)):
                row = settled(lambda: self.row(1), "your row")
                before = [name for _, name in row]
                if index >= len(before):
                    break
                answered = len(self.answered)
                click(row[index][0])

                # A click on your turn either lays the card, changing the row at once, or is
                # refused in a box; one that does neither did not reach the card.
                def effect():
                    now = self.names()
                    if now != before:
                        return now
                    return len(self.answered) > answered and self.no_dialog() and now

                after = self.wait_for(effect, CLICK_EFFECT,
                                      f"an effect of clicking {before[index]!r}")
                if after != before:
                    expected = before[:index] + before[index + 1:]
                    if after != expected:
                        raise Failed(f"after {before[index]!r} was played your row reads "
                                     f"{after}, not {expected}")
                    print("atspi: after a card was played your row reads", after, flush=True)
                    self.settle()
                    return
            pile = settled(lambda: named(children(self.table), PILE, "the table"), "the pile")
            before = settled(self.names, "your row")
            answered = len(self.answered)
            click(pile)
            self.wait_for(lambda: self.names() != before or len(self.answered) > answered
                          or self.turn_name() != TURN_TO_YOU,
                          CLICK_EFFECT, "an effect of drawing from the pile")
        raise Failed("no card of your row was played in twenty turns")


def stop(proc):
    """Ends the program as a session would, and gives its exit code."""
    if proc.poll() is None:
        proc.terminate()
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            print("atspi: the program did not end within 10 s of SIGTERM", flush=True)
            proc.kill()
            proc.wait()
    return proc.returncode


def run_bounded(check, seconds):
    """Runs `check` (a started Check) to its end, killing the program should a call into the
    bus itself never come back within `seconds` and 30 more; ends the program as a session
    does. Returns the failure, or None when it passed and the program ended cleanly."""
    def overrun():
        print(f"atspi: the run went over {seconds + 30:.0f} s, waiting for {check.waiting}",
              flush=True)
        check.proc.kill()
        os._exit(1)

    watchdog = threading.Timer(seconds + 30, overrun)
    watchdog.daemon = True
    watchdog.start()
    failure = None
    try:
        check.run()
    except Failed as error:
        failure = str(error)
    finally:
        code = stop(check.proc)
    if failure is None and code != 0:
        failure = f"the program ended with code {code} on SIGTERM, where it ends cleanly"
    if failure:
        print(f"atspi: {failure}", flush=True)
    return failure


def main():
    if len(sys.argv) != 2:
        print("usage: atspi_tree.py PROGRAM", file=sys.stderr)
        return 2
    Atspi.set_timeout(10000, 30000)   # a loaded machine answers slower than the 0.8 s default
    began = time.monotonic()
    check = Check(sys.argv[1])
    if run_bounded(check, WHOLE_CHECK):
        return 1
    challenges = sum(1 for text, _ in check.answered if text == CHALLENGE)
    print(f"atspi: passed in {time.monotonic() - began:.1f} s, {len(check.answered)} "
          f"dialogs answered, {challenges} of them challenges", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())

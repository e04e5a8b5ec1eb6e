"""Seat 0 of the Win32 table played by real clicks, as read by the spy: the cards tried left to
right by their visible strip, the pile when none is taken, and every box, question and colour
dialog answered by clicking its button, each time the table is read."""
import re
import time

from window_reading import (COLOUR_TITLE, IDNO, IDOK, IDYES, LABEL5, SEAT_CAPTION_BASE, YAMA,
                            centre, check_layout, inside)
from wine_session import Failure, within

POLL = 0.1
CLICK_TAKES = 10.0
STALL = 60.0
# A box still up this long after its button was clicked is clicked again.
RECLICK = 5.0
# A box whose button lies outside it this long fails the run.
OUTSIDE = 5.0
COLOUR_BUTTONS = (2001, 2002, 2003, 2004)
FINISH = re.compile("^フィニッシュ　プレーヤー  ([1-4])$")
REFUSED = "このカードは出せません"
CHALLENGE = "チャレンジしますか？"
PLAY_DRAWN = "切りますか？"


def plain(text):
    return text.replace(" ", "").replace("　", "")


class Player:
    def __init__(self, spy, x, say, layout, scale, focus):
        self.spy, self.x, self.say, self.layout, self.scale = spy, x, say, layout, scale
        self.focus = focus  # makes the table the foreground window, for keys
        self.seen = {}  # box hwnd -> its rectangle when last read
        self.clicked_at = {}  # box hwnd -> when its button was clicked
        self.outside = {}  # box hwnd -> since when its button lies outside it
        self.choices = {}  # box hwnd -> the button that answers it, and what it says
        self.refused, self.refused_at = set(), None
        self.last_card = None
        self.modal_checked = set()
        self.winners = []
        self.counts = dict(moves=0, refusals=0, wilds=0, pile=0, challenges=0, challenged=0,
                           played_drawn=0, boxes=0)
        self.changed = time.monotonic()
        self.before = None

    # Reading.

    def read(self):
        screen = self.spy.dump()
        if screen.table is None:
            raise Failure("the table window is gone")
        now = (screen.names(), tuple(w["hwnd"] for w in screen.others))
        if now != self.before:
            self.before, self.changed = now, time.monotonic()
        elif time.monotonic() - self.changed > STALL:
            raise Failure(f"nothing changed on the table for {STALL:.0f} s: {screen.brief()}")
        return screen

    def turn(self, screen):
        """The seat whose turn Label5 names, by the seat captions, or None."""
        turn = screen.labels[LABEL5]
        if not turn["visible"] or screen.others:
            return None
        return next((seat for seat in range(4) if plain(turn["text"]) ==
                     "手番" + plain(screen.text(SEAT_CAPTION_BASE + seat))), None)

    def humans_turn(self, screen):
        return self.turn(screen) == 0

    def computers_turn(self, screen):
        return bool(screen.hand()) and self.turn(screen) in (1, 2, 3)

    # Boxes and dialogs.

    def answer_all(self, screen):
        """Clicks a button of every box and dialog that stands still since the last read."""
        up = {w["hwnd"] for w in screen.others}
        self.seen = {h: r for h, r in self.seen.items() if h in up}
        self.clicked_at = {h: t for h, t in self.clicked_at.items() if h in up}
        self.choices = {h: c for h, c in self.choices.items() if h in up}
        self.outside = {h: t for h, t in self.outside.items() if h in up}
        for window in screen.others:
            settled = self.seen.get(window["hwnd"]) == window["window"]
            self.seen[window["hwnd"]] = window["window"]
            clicked = self.clicked_at.get(window["hwnd"])
            if settled and (clicked is None or time.monotonic() - clicked > RECLICK):
                self.answer(screen, window)

    def answer(self, screen, window):
        hwnd = window["hwnd"]
        if hwnd not in self.choices:
            self.choices[hwnd] = self.choose(screen, window)
        control_id, what = self.choices[hwnd]
        self.press(window, screen.button(window, control_id), what)

    def choose(self, screen, window):
        """The button that answers a box or dialog, and what it says; counted once a box."""
        if window["title"] == COLOUR_TITLE:
            self.modal_check(screen, window, "colour dialog")
            block = self.counts["wilds"] % 4
            self.counts["wilds"] += 1
            button = screen.button(window, COLOUR_BUTTONS[block])
            return COLOUR_BUTTONS[block], f"colour {button['text'] if button else block + 1}"
        text = screen.box_text(window)
        buttons = {i: screen.button(window, i) for i in (IDOK, IDYES, IDNO)}
        if window["class"] != "#32770" or not any(buttons.values()):
            raise Failure(f"an unexpected window: {window['class']} {window['title']!r} "
                          f"{text!r}")
        self.modal_check(screen, window, "message box")
        self.counts["boxes"] += 1
        finish = FINISH.match(text)
        if finish:
            self.winners.append(int(finish.group(1)))
        if text == REFUSED and self.last_card is not None:
            self.counts["refusals"] += 1
            self.refused.add(self.last_card)
            self.refused_at = screen.names()
        if text == CHALLENGE:
            self.counts["challenges"] += 1
            # Yes the first time, so that a challenge is answered; then each in turn.
            yes = self.counts["challenges"] % 2 == 1
            self.counts["challenged"] += yes
            choice = IDYES if yes else IDNO
        elif text == PLAY_DRAWN:
            self.counts["played_drawn"] += 1
            choice = IDYES
        else:
            choice = IDOK if buttons[IDOK] else IDYES
        return choice, f"{ {IDOK: 'OK', IDYES: 'Yes', IDNO: 'No'}[choice]} to {text!r}"

    def press(self, window, button, what):
        """Clicks a button, once it shows inside its window: a window left smaller than its
        buttons (seen under Wine on a loaded machine) cannot be answered by the pointer."""
        if button is None:
            raise Failure(f"{window['title']!r} has no button for {what}")
        if not inside(centre(button["rect"]), window["window"]):
            since = self.outside.setdefault(window["hwnd"], time.monotonic())
            if time.monotonic() - since > OUTSIDE:
                raise Failure(f"{window['title']!r} stays {window['window']['width']}x"
                              f"{window['window']['height']} px at {window['window']}, its "
                              f"button {button['text']!r} at {button['rect']} outside it")
            return
        self.x.click_centre(button["rect"], what)
        self.clicked_at[window["hwnd"]] = time.monotonic()

    def modal_check(self, screen, window, kind):
        """The first time a box of a kind is up: a click on the table does nothing, the box
        stays and the table's names stay as they were."""
        if kind in self.modal_checked:
            return
        self.modal_checked.add(kind)
        if kind == "colour dialog":
            n = check_layout("colour dialog", window["client"], window["children"],
                             self.layout["colour"], self.scale)
            self.say(f"colour dialog: client and {n} button rectangles match the layout")
        boxes = [w["window"] for w in screen.others]
        targets = [screen.labels[YAMA]] + screen.hand()
        spot = next((p for p in (self.strip(t) for t in targets)
                     if not any(inside(p, b) for b in boxes)), None)
        if spot is None:
            self.say(f"no part of the table shows beside the {kind}; click check left out")
            self.modal_checked.discard(kind)
            return
        before = screen.names()
        self.x.click(*spot, f"the table under the {kind}")
        time.sleep(1.0)
        after = self.spy.dump()
        if after.window(window["hwnd"]) is None:
            raise Failure(f"a click on the table closed the {kind}")
        if after.names() != before:
            changed = [(a, b) for a, b in zip(before, after.names()) if a != b]
            raise Failure(f"a click on the table under the {kind} changed it: {changed}")
        self.say(f"a click on the table under the {kind} did nothing (table enabled: "
                 f"{after.table['enabled']})")

    # Moves.

    def strip(self, label):
        """A point in the part of a label that shows: the left of a card, which its right
        neighbour covers past 24 logical pixels."""
        rect = label["rect"]
        return (rect["left"] + min(round(12 * self.scale), rect["width"] // 2),
                rect["top"] + rect["height"] // 2)

    def move(self, screen):
        """Clicks the first card not refused since the table last changed, else the pile, and
        waits until the click took effect: a box, a change on the table, or the turn gone."""
        if self.refused_at != screen.names():
            self.refused.clear()
        cards = [c for c in screen.hand() if c["hwnd"] not in self.refused]
        target = cards[0] if cards else screen.labels[YAMA]
        what = f"card {target['text']!r}" if cards else f"the pile {target['text']!r}"
        self.last_card = target["hwnd"] if cards else None
        before = screen.names()
        for _ in range(3):
            self.x.click(*self.strip(target), what)
            deadline = time.monotonic() + CLICK_TAKES
            while time.monotonic() < deadline:
                time.sleep(POLL)
                now = self.read()
                if now.others or now.names() != before or not self.humans_turn(now):
                    self.counts["moves"] += 1
                    self.counts["pile"] += not cards
                    return
        raise Failure(f"three clicks on {what} did nothing: {self.spy.last.brief()}")

    # Whole games.

    def deal(self):
        """Alt+S; waits for new cards and a named turn."""
        before = self.spy.dump().names()
        self.focus(self.spy.last)
        self.x.key("alt+s")

        def dealt():
            screen = self.read()
            self.answer_all(screen)
            return (screen.names() != before and screen.hand() and
                    (self.humans_turn(screen) or self.computers_turn(screen)))

        within(30.0, "Alt+S to deal", dealt, POLL)
        self.say(f"dealt: {len(self.spy.last.hand())} cards, {self.spy.last.text(LABEL5)!r}")

    def play_until(self, done, seconds, what):
        deadline = time.monotonic() + seconds
        while True:
            screen = self.read()
            if done(screen):
                return screen
            if time.monotonic() > deadline:
                raise Failure(f"{what} within {seconds:.0f} s: {screen.brief()}")
            if screen.others:
                self.answer_all(screen)
            elif self.humans_turn(screen):
                self.move(screen)
                continue
            time.sleep(POLL)

    def play_games(self, seconds):
        """Whole games until one has seen a wild's colour chosen and the pile used."""
        deadline = time.monotonic() + seconds
        while True:
            finished = len(self.winners)
            started = time.monotonic()
            self.play_until(lambda s: len(self.winners) > finished and not s.others,
                            deadline - time.monotonic(), "a whole game to its finish")
            self.say(f"game {len(self.winners)} finished in {time.monotonic() - started:.1f} s: "
                     f"player {self.winners[-1]} won; {self.counts}")
            if self.counts["wilds"] and self.counts["pile"]:
                return
            self.say("no wild's colour chosen or no draw from the pile yet: another game")
            self.deal()

    def to_a_computer_pause(self):
        """Deals again and plays until a computer player is to move."""
        self.deal()
        screen = self.play_until(self.computers_turn, 120.0, "a computer player's turn")
        self.say(f"a computer player pauses: {screen.text(LABEL5)!r}")
        return screen

    def report(self):
        self.say(f"played: {self.counts}; winners {self.winners}")
        if not self.counts["challenges"]:
            self.say("note: no challenge question came up in these games")


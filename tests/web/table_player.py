"""Seat 0 played through a pair of hands, the pointer's or the keys', deciding from the cards'
names what may go and answering every box and dialog as it comes up, at any moment of the
computer players' turns. On the way it checks what the rules must have done: a card the names
say fits is laid and leaves the row, one they say does not is refused, a draw adds the cards
due, a challenge answered Yes brings its result and its penalty, the colour chosen is said, the
finish names the seat that emptied its row, and the scores the live region says are the
labels', adding up to nothing, the human's loss its cards' worth."""
import re
import time

from checking import POLL, Failure, say, within
from table_page import (CANNOT_PLAY, CHALLENGE, COLOURS, FAILED, FINISH, HAND_FULL, PLAY_DRAWN,
                        SLOTS, SNAPSHOT, SUCCEEDED, WATCH, WATCHED, WILDS, YOUR_TURN, Table,
                        card_of, check_names)

MOVE_TAKES = 30.0
BOX_CLOSES = 30.0
STALL = 90.0
GAME_TAKES = 900.0
CARDS = 60
DEALT = 7
PENALTY = 6
RESULTS = (SUCCEEDED, FAILED)
SCORED = re.compile(r"(あなた|プレーヤー[2-4])の勝ち。得点 あなた (-?\d+)、プレーヤー2 (-?\d+)、"
                    r"プレーヤー3 (-?\d+)、プレーヤー4 (-?\d+)。")


def worth(name):
    """What a card left in a hand costs: a number its value, a wild draw four 50, others 20."""
    _, face = card_of(name)
    return int(face) if face.isdigit() else 50 if face == WILDS[1] else 20


def stock_left(table):
    """The cards outside the hands and the top: the stock and what a reshuffle adds to it."""
    return CARDS - 1 - len(table.hand) - sum(table.held)


def seat_name(seat):
    return "あなた" if seat == 0 else f"プレーヤー{seat + 1}"


class Player:
    def __init__(self, browser, hands):
        self.browser, self.hands = browser, hands
        self.counts = dict(games=0, moves=0, pile=0, refusals=0, colours=0, challenges=0,
                           challenged=0, played_drawn=0, boxes=0)
        self.winners = []
        self.last, self.changed = None, time.monotonic()
        self.answered = None        # (serial, when) of the box last answered, until it goes
        self.result_due = False     # a challenge answered Yes: its result box comes next
        self.at_rest = []           # (what, check) to run on the next reading at rest
        self.finished = False
        self.refusal_wanted = False
        self.refusal_tried = False
        self.scores = [0, 0, 0, 0]
        self.colour_due = None      # the wild laid, whose colour the dialog asks
        self.still = dict(doubles=0, meddles=0)  # clicks seen to do nothing, by kind
        self.challenge_hand, self.challenge_room = [], 0
        self.last_box = None        # the text of the box answered last
        self.penalty_void = False   # the game ended before a lost challenge's penalty
        self.watch()

    # --- reading -----------------------------------------------------------------------------

    def watch(self):
        self.browser.script(WATCH)

    def watched(self):
        return self.browser.script(WATCHED)

    def read(self):
        table = Table(self.browser.script(SNAPSHOT))
        now = table.fingerprint()
        if now != self.last:
            self.last, self.changed = now, time.monotonic()
        elif time.monotonic() - self.changed > STALL:
            raise Failure(f"nothing changed on the page for {STALL:.0f} s: {table.brief()}")
        if table.idle and self.at_rest:
            checks, self.at_rest = self.at_rest, []
            for what, check in checks:
                check(table)
                say(f"  at rest: {what}")
        return table

    def until(self, done, seconds, what):
        """Plays on, answering whatever shows, until done(reading) holds."""
        deadline = time.monotonic() + seconds
        while True:
            table = self.read()
            if done(table):
                return table
            if time.monotonic() > deadline:
                raise Failure(f"{what} within {seconds:.0f} s: {table.brief()}")
            if table.dialog:
                self.answer(table)
            elif table.your_turn and not self.finished:
                self.move(table)
                continue
            elif table.busy:
                self.hands.meddle(self, table)
            time.sleep(POLL)

    def voices_since(self, start):
        return self.watched()["voices"][start:]

    # --- games -------------------------------------------------------------------------------

    def deal(self):
        before = self.read()
        if before.game_on:
            raise Failure(f"asked to deal while a game is on: {before.brief()}")
        self.finished = False
        self.refusal_tried = False
        self.penalty_void = False
        self.hands.deal(before)
        table = self.until(lambda t: t.game_on and len(t.hand) == DEALT, MOVE_TAKES,
                           "a deal of seven cards")
        check_names(table)
        say(f"dealt: {table.names()}, top {table.ba['name']!r}")

    def play_game(self):
        started = time.monotonic()
        self.deal()
        self.until(lambda t: self.finished and t.idle, GAME_TAKES, "the game's finish")
        self.counts["games"] += 1
        say(f"game {self.counts['games']} finished in {time.monotonic() - started:.1f} s: "
            f"{seat_name(self.winners[-1])} won; {self.counts}")

    # --- moves -------------------------------------------------------------------------------

    def move(self, table):
        check_names(table)
        colour = YOUR_TURN.match(table.ba["description"]).group(1)
        if table.top()[0] != colour:
            raise Failure(f"the top is named {table.ba['name']!r} but its description says "
                          f"the colour is {colour}: {table.ba['description']!r}")
        fits = [c["index"] for c in table.hand if table.may_lay(c["name"])]
        refused = [c["index"] for c in table.hand if c["index"] not in fits]
        self.refusal_wanted = bool(refused) and not self.refusal_tried
        if self.refusal_wanted:
            self.refusal_tried = True
            self.lay(table, refused[0], refuse=True)
        elif fits:
            wilds = [i for i in fits if table.hand[i]["name"] in WILDS]
            self.lay(table, (wilds or fits)[0], refuse=False)
        else:
            self.draw(table)
        self.counts["moves"] += 1

    def answered_by_page(self, before, what):
        return within(MOVE_TAKES, f"the page to answer {what}",
                      lambda: (t := self.read()).fingerprint() != before.fingerprint() and t,
                      lambda: self.read().brief())

    def lay(self, table, index, refuse):
        name = table.hand[index]["name"]
        what = f"card {index} {name!r} on {table.ba['name']!r}" + (
            f" with {table.pending()} to draw" if table.pending() else "")
        say(f"lay {what}" + (" (the names say it does not fit)" if refuse else ""))
        twice = self.hands.lay(self, table, index)
        after = self.answered_by_page(table, what)
        refused = after.dialog is not None and after.dialog["text"] == CANNOT_PLAY
        if refuse and not (refused and after.names() == table.names()):
            raise Failure(f"{what}: the names say it does not fit, but the page shows "
                          f"{after.brief()}")
        if not refuse:
            rest = table.names()[:index] + table.names()[index + 1:]
            if refused or after.names() != rest:
                raise Failure(f"{what}: the names say it fits, but the page shows "
                              f"{after.brief()}")
            if name in WILDS:
                self.colour_due = name
            if twice:
                self.stays(rest, f"the second click of a double click on {what}", "doubles")

    def stays(self, names, what, kind):
        """At the next rest the human's row must still be `names`: nothing of `what` took
        effect; counted in still[kind]. Only a challenge's penalty may have changed the row
        meanwhile, or a click meant for the computers' turns that came once the human was to
        move, which was a move."""
        challenged = self.counts["challenged"]

        def check(now):
            if self.counts["challenged"] != challenged:
                say(f"  {what}: left unchecked, a challenge's penalty came between")
            elif self.hands.strayed():
                say(f"  {what}: left unchecked, the click came once the human was to move")
            elif now.names() != names:
                raise Failure(f"{what} changed the human's row from {names}: {now.brief()}; "
                              f"the pointer last: {self.watched()['pointers'][-8:]}")
            else:
                self.still[kind] += 1

        self.at_rest.append((f"{what} did nothing", check))

    def draw(self, table):
        """The cards due come, as many as the row shows and the stock holds; a row full first
        says so in a box."""
        due = table.pending() or 1
        row, stock = SLOTS - len(table.hand), stock_left(table)
        what = f"the pile, {due} due, {len(table.hand)} held, {stock} left to draw"
        say(f"draw from {what}")
        self.hands.draw(self, table)
        after = self.answered_by_page(table, what)
        drawn = len(after.names()) - len(table.names())
        full = after.dialog is not None and after.dialog["text"] == HAND_FULL
        if after.names()[:len(table.hand)] != table.names() or drawn != min(due, row, stock) \
                or full != (due > row and stock >= row):
            raise Failure(f"{what}: {min(due, row, stock)} cards should have come"
                          f"{', the row full' if due > row and stock >= row else ''}; the page "
                          f"shows {after.brief()}")
        self.counts["pile"] += 1

    # --- boxes -------------------------------------------------------------------------------

    def answer(self, table):
        box = table.dialog
        if self.answered and self.answered[0] == box["serial"]:
            if time.monotonic() - self.answered[1] > BOX_CLOSES:
                raise Failure(f"the box stayed open {BOX_CLOSES:.0f} s after it was answered: "
                              f"{table.brief()}")
            return
        if box["role"] == "dialog" and box["name"] == "Color":
            self.choose_colour(table)
        elif box["role"] == "alertdialog" and box["text"] and box["name"] == box["text"]:
            self.answer_box(table, box["text"])
        else:
            raise Failure(f"a dialog no game brings: {table.brief()}")
        self.answered = (box["serial"], time.monotonic())
        self.counts["boxes"] += 1

    def choose_colour(self, table):
        block = self.counts["colours"] % 4
        self.counts["colours"] += 1
        laid, self.colour_due = self.colour_due, None
        if laid is None and not self.hands.strayed():
            raise Failure(f"the colour dialog came up with no wild laid: {table.brief()}")
        # What was gathered was said as the dialog opened; the colour is said after it.
        start = len(self.watched()["voices"])
        said = f"あなた 色は {COLOURS[block]}"

        def check(_):
            if not any(said in v for v in self.voices_since(start)):
                raise Failure(f"{COLOURS[block]} was chosen for {laid}, the live region never "
                              f"said {said!r}: {self.voices_since(start)}")

        self.at_rest.append((f"said {said!r}", check))
        say(f"colour dialog: {COLOURS[block]}")
        self.hands.colour(self, table, block)

    def answer_box(self, table, text):
        if self.result_due != (text in RESULTS):
            raise Failure(f"the box {text!r} came " + ("after a challenge answered Yes"
                          if self.result_due else "with no challenge answered Yes") +
                          f": {table.brief()}")
        self.result_due = False
        buttons = [b["label"] for b in table.dialog["buttons"]]
        if text in (CHALLENGE, PLAY_DRAWN):
            wanted = ["はい(Y)", "いいえ(N)"]
        else:
            wanted = ["OK"]
        if buttons != wanted:
            raise Failure(f"the box {text!r} has the buttons {buttons}, not {wanted}")
        choice = "OK"
        if text == CANNOT_PLAY:
            if not self.refusal_wanted and not self.hands.strayed():
                raise Failure(f"a card the names say fits was refused: {table.brief()}")
            self.counts["refusals"] += 1
        elif text == CHALLENGE:
            yes = self.counts["challenges"] % 2 == 0
            self.counts["challenges"] += 1
            self.counts["challenged"] += yes
            choice = wanted[0 if yes else 1]
            if yes:
                self.result_due = True
                self.challenge_hand = table.names()
                self.challenge_room = min(SLOTS - len(table.hand), stock_left(table))
        elif text == PLAY_DRAWN:
            yes = self.counts["played_drawn"] % 2 == 0
            self.counts["played_drawn"] += 1
            choice = wanted[0 if yes else 1]
            if yes and table.names()[-1] in WILDS:
                self.colour_due = table.names()[-1]
        elif text in RESULTS:
            self.expect_penalty(table, text)
        elif FINISH.match(text):
            # Straight after a lost challenge, its row as it was: the draw four won the game.
            self.penalty_void = self.last_box == FAILED and table.names() == self.challenge_hand
            self.finish(table, int(FINISH.match(text).group(1)) - 1)
        self.last_box = text
        say(f"box {text!r}: {choice}")
        self.hands.answer(self, table, choice)

    def expect_penalty(self, table, text):
        """A challenge won leaves the human's row as it was; one lost adds the stack of four
        and two more, drawn once the box is gone, unless that draw four was its seat's last
        card and the finish came first."""
        before = self.challenge_hand
        lost = min(PENALTY, self.challenge_room)

        def check(now):
            due = 0 if text == SUCCEEDED or self.penalty_void else lost
            if now.names()[:len(before)] != before or len(now.hand) - len(before) != due:
                raise Failure(f"after {text!r} the human's row should be {before} and {due} "
                              f"cards more: {now.brief()}")

        self.at_rest.append((f"the hand after {text!r}", check))

    def finish(self, table, seat):
        held = [len(table.hand)] + table.held
        if held[seat] != 0:
            raise Failure(f"the finish names {seat_name(seat)}, whose row shows {held[seat]} "
                          f"cards: {table.brief()}")
        self.winners.append(seat)
        self.finished = True
        start = len(self.watched()["voices"])
        before = list(self.scores)

        def check(now):
            scores = [int(s) for s in now.scores]
            said = [SCORED.search(v) for v in self.voices_since(start)]
            said = [m for m in said if m]
            if not said or said[-1].group(1) != seat_name(seat) or \
                    [int(g) for g in said[-1].groups()[1:]] != scores:
                raise Failure(f"the live region should have said {seat_name(seat)} won with "
                              f"the scores {scores}: {self.voices_since(start)}")
            change = [a - b for a, b in zip(scores, before)]
            if sum(scores) != 0 or change[seat] < 0 or any(
                    c > 0 for s, c in enumerate(change) if s != seat):
                raise Failure(f"the scores went from {before} to {scores} with "
                              f"{seat_name(seat)} winning")
            loss = sum(worth(name) for name in now.names())
            if seat != 0 and change[0] != -loss:
                raise Failure(f"the human lost {-change[0]} with {now.names()} left, worth "
                              f"{loss}")
            self.scores = scores
            say(f"  scores {scores}, the live region said {said[-1].group(0)!r}")

        self.at_rest.append(("the scores", check))

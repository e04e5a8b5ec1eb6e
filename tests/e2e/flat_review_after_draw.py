"""A card drawn into the human's row, as Orca's flat review and its focus tracking read it.

A slot of the row that shows a card drawn into it must be read like any other, also one that
was hidden when the reader walked the table before: a reader that took a slot for invisible
when it met it hidden would pass over it for as long as it runs. So after a deal the human
first lays a card (a click on one that fits, or on the pile when none does) until the turn
comes back with the row closed up on a slot; reads the row by Orca's flat review, which walks
the table with that slot hidden; draws from the pile by the keyboard (Tab into the row, Tab to
the pile, Enter); and once the turn is back reads the row by flat review again, then walks it
by focus (Tab into it, Right to its end). Flat review and focus take real keys alone, sent by
xdotool to the focused window, as does the box that asks whether to lay a card just drawn: it
is answered "n", so that the card stays in the row. Fails unless each line Orca read holds the
whole row in order, the drawn card in it the second time, unless Orca spoke every card the
focus came to, or where Orca logged a card or slot of the row as not showing and visible. Run
by tests/e2e/orca_speech.py --review-after-draw.
"""
import os
import re
import subprocess
import time

# Orca's desktop keys for flat review, by the names they have with Num Lock off (as Xvfb
# starts; Orca's own table names them so): KP_Subtract turns it on and off, KP_Page_Up (9) goes
# to the next line, KP_Home (7) to the one before and KP_Up (8) reads the current one again.
REVIEW = "KP_Subtract"
NEXT_LINE = "KP_Page_Up"
PREVIOUS_LINE = "KP_Home"
CURRENT_LINE = "KP_Up"
# The table has a dozen lines; more moves than this and the row was never met.
MOST_LINES = 30
LAY_DRAWN = "切りますか？"
KEEP_DRAWN = "n"              # the mnemonic of いいえ(N), which the box takes without Alt
# Turns in which to lay a card before the draw: one that fits is nearly always there.
LAYING_TURNS = 8
# Orca's note on a thing it leaves out, and a card of the human's row as it names one: the
# row's cards are the buttons named by a colour and a face, a wild, or, in a slot that holds
# none, a face-down card.
NOT_SHOWING = "is not showing and visible"
CARD_BUTTON = re.compile(r"\[push button \| "
                         r"(?:[赤青黄緑] [^\]]+|ワイルド[^\]]*|裏向きのカード|カードなし)\]")
# How long Orca may take to handle a key and speak, on a loaded machine.
REACTION = 20.0
# Orca's debug log: a text it speaks (its voice, or a list of voices, after it), and the end of
# its handling of a key it took as its own command.
SPEECH = re.compile(r" - SPEECH OUTPUT: '(.*)'\s*\[?\{")
HANDLED = "^^^^^ CONSUME ATSPI_KEY_PRESSED_EVENT: "


def log_since(log, mark):
    with open(log.path, "rb") as whole:
        whole.seek(mark)
        return whole.read().decode("utf-8", "replace")


def speech_in(text):
    return [m.group(1) for m in SPEECH.finditer(text)]


def make_reviewer(Player, at, log):
    import pyatspi

    def has(node, state):
        return node.getState().contains(state)

    def poll(what, waiting):
        """Waits for `what` without answering boxes meanwhile, as Check.wait_for does: for
        use while one is being answered."""
        end = time.monotonic() + at.STEP
        while not what():
            if time.monotonic() > end:
                raise at.Failed(f"gave up waiting for {waiting} within {at.STEP:g} s")
            time.sleep(0.1)

    class Reviewer(Player):
        def answer(self, dialog):
            if dialog.name != LAY_DRAWN:
                super().answer(dialog)
                return

            def open_now():
                try:
                    return dialog.name == LAY_DRAWN and has(dialog, pyatspi.STATE_SHOWING)
                except at.GONE:
                    return False

            # The key goes to the window that has the keyboard: the box, once it is active.
            # A box already closing (its name gone with it) is left alone.
            poll(lambda: not open_now() or has(dialog, pyatspi.STATE_ACTIVE),
                 f"the box {LAY_DRAWN!r} to take the keyboard")
            if not open_now():
                return
            log.quiet()
            self.key(KEEP_DRAWN, f"keeping the drawn card, as {LAY_DRAWN!r} asks")
            poll(lambda: not open_now(), f"the box {LAY_DRAWN!r} to close on {KEEP_DRAWN!r}")
            self.answered.append((LAY_DRAWN, KEEP_DRAWN))
            log.quiet()

        def key(self, name, why):
            """Sends a key; gives where Orca's log stood when it went."""
            log.note(f"key {name} ({why})")
            mark = os.path.getsize(log.path)
            subprocess.run(["xdotool", "key", name], check=True, timeout=30)
            return mark

        def command(self, name, why):
            """One of Orca's own keys; gives what Orca said while it handled it."""
            mark = self.key(name, why)
            end = time.monotonic() + REACTION
            while True:
                text = log_since(log, mark)
                if HANDLED in text:
                    return speech_in(text[:text.index(HANDLED)])
                if time.monotonic() > end:
                    raise at.Failed(f"Orca did not handle {name} within {REACTION:.0f} s")
                time.sleep(0.1)

        def spoken_after(self, mark, text):
            """Whether Orca says `text` after `mark`, within the time it may take."""
            end = time.monotonic() + REACTION
            while not any(text in s for s in speech_in(log_since(log, mark))):
                if time.monotonic() > end:
                    return False
                time.sleep(0.1)
            return True

        def focus(self):
            """Where the table's keyboard focus is: a card's place in the row, 'pile', or None."""
            pile = at.named(at.children(self.table), at.PILE, "the table")
            if has(pile, pyatspi.STATE_FOCUSED):
                return "pile"
            return next((i for i, (node, _) in enumerate(self.row(1))
                         if has(node, pyatspi.STATE_FOCUSED)), None)

        def tab_to(self, wanted, what):
            """Tab, as often as the stops between take, until the focus is on `wanted`; gives
            the focus and where Orca's log stood at the last Tab."""
            mark = os.path.getsize(log.path)
            for _ in range(3):
                now = at.settled(self.focus, "the focus")
                if wanted(now):
                    return now, mark
                mark = self.key("Tab", f"on to {what}")
                self.wait_for(lambda: at.settled(self.focus, "the focus") != now, at.STEP,
                              f"Tab to move the focus from {now!r}")
            now = at.settled(self.focus, "the focus")
            if not wanted(now):
                raise at.Failed(f"three Tabs never reached {what}; the focus is on {now!r}")
            return now, mark

        def top_and_stack(self):
            """The discard top's name without its "場 ", and whether a draw stack waits."""
            names = {n.name for n in at.children(self.table)}
            return (next((n[2:] for n in names if n.startswith("場 ")), ""),
                    "ドロー なし" not in names)

        def lay_one(self):
            """Lays a card that fits, or draws, turn after turn, until the turn comes back with
            the row showing fewer cards than it has shown: a slot at its end that showed is
            hidden then."""
            import atspi_whole_game
            most = 0
            for _ in range(LAYING_TURNS):
                self.your_turn()
                log.quiet()
                row = at.settled(lambda: self.row(1), "your row")
                if len(row) < most:
                    log.note(f"your row shows {len(row)} cards, having shown {most}")
                    return
                most = len(row)
                top, stack = at.settled(self.top_and_stack, "the discard top")
                fitting = next(((node, name) for node, name in row
                                if (top, name) not in self.refused
                                and atspi_whole_game.fits(name, top, stack)), None)
                if fitting:
                    self.lay(*fitting, top, f"on {top!r}, to lay a card before the draw")
                else:
                    self.draw()
                most = max(most, len(at.settled(self.names, "your row")))
            raise at.Failed(f"your row had not closed up on a slot in {LAYING_TURNS} turns")

        def draw_by_keys(self):
            """Draws from the pile at the human's turn; gives where the drawn cards went in the
            row and their names."""
            self.wait_for(lambda: has(self.frame, pyatspi.STATE_ACTIVE), at.STEP,
                          "the window to take the keyboard")
            before = at.settled(self.names, "your row")
            log.note(f"your row before the draw: {before}")
            self.tab_to(lambda f: isinstance(f, int), "your row")
            log.quiet()
            self.tab_to(lambda f: f == "pile", "the pile")
            log.quiet()
            self.key("Return", "drawing from the pile")
            after = self.wait_for(lambda: (lambda now: now if now != before else None)(
                self.names()), at.CLICK_EFFECT, "a card drawn into your row")
            if after[:len(before)] != before:
                raise at.Failed(f"the draw changed the row from {before} to {after}")
            drawn = after[len(before):]
            log.note(f"drew {drawn}")
            return len(before), drawn

        def review_row(self, row):
            """Flat review from the focus to the line holding the row, and that line read
            again; gives what Orca said of it the second time."""
            line = " ".join(row)
            said = self.command(REVIEW, "flat review on")
            step = NEXT_LINE
            for _ in range(MOST_LINES):
                if any(line in s for s in said):
                    break
                said = self.command(step, "the next line" if step == NEXT_LINE
                                    else "the line before")
                # Past the last line Orca says nothing: the row is above where it began.
                if not said and step == NEXT_LINE:
                    step = PREVIOUS_LINE
                elif not said:
                    break
            if not any(line in s for s in said):
                raise at.Failed(f"flat review never read a line holding your row {line!r}")
            log.quiet()
            again = self.command(CURRENT_LINE, "the current line read again")
            log.quiet()
            self.command(REVIEW, "flat review off")
            log.quiet()
            if not any(line in s for s in again):
                raise at.Failed(f"flat review read the line again as {again}, "
                                f"without your row {line!r}")
            return again

        def walk_row_by_focus(self, row):
            """Tab into the row and Right to its end; gives the cards Orca left unsaid."""
            at_card, mark = self.tab_to(lambda f: isinstance(f, int), "your row")
            unsaid = []
            while True:
                if not self.spoken_after(mark, row[at_card]):
                    unsaid.append(f"{row[at_card]!r} (card {at_card + 1})")
                log.quiet()
                if at_card == len(row) - 1:
                    return unsaid
                mark = self.key("Right", "the next card")
                was = at_card
                at_card = self.wait_for(
                    lambda: (lambda f: f if f != was else None)(at.settled(self.focus,
                                                                           "the focus")),
                    at.STEP, "Right to move the focus along the row")
                if not isinstance(at_card, int):
                    raise at.Failed(f"Right took the focus out of the row, to {at_card!r}")

        def not_showing(self):
            """Orca's notes that it took a card of the row, or a slot of it, for not showing."""
            with open(log.path, encoding="utf-8", errors="replace") as lines:
                return [line.strip() for line in lines
                        if NOT_SHOWING in line and CARD_BUTTON.search(line)]

        def run_review(self):
            self.find_window()
            log.quiet()
            self.turn = self.wait_for(
                lambda: next((n for n in at.children(self.table)
                              if n.name.startswith("手番 ")), None),
                at.STEP, "the turn label")
            log.note("the menu's ｽﾀｰﾄ(S) pressed through AT-SPI")
            self.deal(lambda: self.turn_name() != "手番 プレーヤー")
            self.lay_one()
            row = at.settled(self.names, "your row")
            log.note(f"flat review of your row before the draw, {row}")
            self.review_row(row)
            start, drawn = self.draw_by_keys()
            self.your_turn()
            log.quiet()
            row = at.settled(self.names, "your row")
            log.note(f"your turn again; your row reads {row}")
            # A challenge lost meanwhile adds its cards after them.
            if row[start:start + len(drawn)] != drawn:
                raise at.Failed(f"the drawn {drawn} left their places in your row {row}")
            read = self.review_row(row)
            log.note(f"flat review read your row as {read}")
            unsaid = self.walk_row_by_focus(row)
            log.quiet()
            faults = []
            if unsaid:
                faults.append(f"focus tracking left unsaid {', '.join(unsaid)}")
            hidden = self.not_showing()
            if hidden:
                faults.append(f"Orca took cards of your row for not showing: {hidden[:3]}")
            if faults:
                raise at.Failed("; ".join(faults))
            log.note(f"flat review and focus tracking read the drawn {drawn} in your row")

    return Reviewer

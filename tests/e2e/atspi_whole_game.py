#!/usr/bin/python3
"""A whole game played as a blind player plays it: through AT-SPI alone, by the names the
table gives and the Press actions of the human's cards and the pile, with no pointer and no
coordinates. Seat 1 presses its cards left to right until one is laid (a refusal's box is
answered), or presses the pile when none fits, until the game's finish box shows. Run it as
tests/e2e/atspi_tree.py is run:

    dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" \\
        /usr/bin/python3 tests/e2e/atspi_whole_game.py build/app/zorbin
"""
import sys
import time

from gi.repository import Atspi

import atspi_tree as at

# A whole game runs to about fifty computer moves, each after a second's pause.
WHOLE_GAME = 600.0


def fits(card, top, stack):
    """Whether a card, named as the table names it ("赤 ７", "ワイルド"), may go on the top
    ("青 リバース", "黄 ワイルド"): the same colour or face, or a wild; on a pending draw
    stack only the same draw card."""
    colour, _, face = card.rpartition(" ") if card[:1] in "赤青黄緑" else ("", "", card)
    top_colour, _, top_face = top.partition(" ")
    if stack:
        return face == top_face
    return card.startswith("ワイルド") or colour == top_colour or face == top_face


class WholeGame(at.Check):
    def __init__(self, program):
        super().__init__(program)
        self.deadline = time.monotonic() + WHOLE_GAME
        self.pressed = 0

    def finished(self):
        return self.winner is not None

    def your_turn_or_the_end(self):
        self.wait_for(lambda: self.finished() or (not self.dealing() and
                                                  self.turn_name() == at.TURN_TO_YOU and
                                                  self.no_dialog()),
                      at.STEP, "the turn to come to seat 1, or the end of the game",
                      lambda: f"the turn label reads {self.turn_name()!r}")

    def press_and_wait(self, node, what, before):
        """Presses and waits until it took effect: the row changed, a box was answered, the
        turn moved on or the game ended. Gives the row then."""
        answered = len(self.answered)
        at.press(node)
        self.pressed += 1

        def effect():
            now = self.names()
            took = (self.finished() or now != before or self.turn_name() != at.TURN_TO_YOU or
                    (len(self.answered) > answered and self.no_dialog()))
            return (now,) if took else None

        return self.wait_for(effect, at.CLICK_EFFECT, f"an effect of pressing {what}")[0]

    def top_and_stack(self):
        """The discard top's name without its "場 ", and whether a draw stack is pending."""
        names = {n.name for n in at.children(self.table)}
        top = next((n[2:] for n in names if n.startswith("場 ")), "")
        return top, "ドロー なし" not in names

    def one_turn(self):
        """Lays a card that fits, as read from the names, or else draws: drawing is always
        allowed, so a misjudged rule costs a refusal or a draw, never the game. Returns once
        a press took effect."""
        row = at.settled(lambda: self.row(1), "your row")
        top, stack = at.settled(self.top_and_stack, "the discard top")
        for index in [i for i in range(len(row)) if fits(row[i][1], top, stack)]:
            row = at.settled(lambda: self.row(1), "your row")
            before = [name for _, name in row]
            if index >= len(row):
                break
            after = self.press_and_wait(row[index][0], repr(before[index]), before)
            if self.finished() or after != before:
                return
        before = at.settled(self.names, "your row")
        pile = at.settled(lambda: at.named(at.children(self.table), at.PILE, "the table"),
                          "the pile")
        self.press_and_wait(pile, "the pile", before)

    def run(self):
        self.find_window()
        self.turn = self.wait_for(
            lambda: next((n for n in at.children(self.table) if n.name.startswith("手番 ")),
                         None), at.STEP, "the turn label")
        self.deal(lambda: self.turn_name() != "手番 プレーヤー")
        while True:
            self.your_turn_or_the_end()
            if self.finished():
                break
            self.one_turn()
        print(f"atspi: the game was played to its end with {self.pressed} presses; "
              f"プレーヤー{self.winner} won", flush=True)


def main():
    if len(sys.argv) != 2:
        print("usage: atspi_whole_game.py PROGRAM", file=sys.stderr)
        return 2
    Atspi.set_timeout(10000, 30000)
    began = time.monotonic()
    game = WholeGame(sys.argv[1])
    if at.run_bounded(game, WHOLE_GAME):
        return 1
    print(f"atspi: passed in {time.monotonic() - began:.1f} s, "
          f"{len(game.answered)} dialogs answered", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())

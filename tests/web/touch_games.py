"""Whole games on a phone by taps alone, one begun upright and one on its side: the phone is
turned once in the middle of the game and once with a box up, and the game goes on where it
was, the box still answering where it now shows."""
from phone import Phone
from pointer_hands import PointerHands
from checking import Failure, say
from table_player import Player
from whole_games import keyboard_game

# The move after which the phone is turned mid-game.
TURN_AT = 3


# Every press the page sees, by the kind of pointer that made it, and every click with whether
# the program was busy or a box up as it came: a tap's click comes from the gesture, after the
# finger is lifted, and may come once the human is to move even though the lift did not.
WATCH_TAPS = """
window.__zorbinPresses = {};
window.__zorbinClicks = [];
addEventListener('pointerdown', (event) => {
  const kinds = window.__zorbinPresses;
  kinds[event.pointerType] = (kinds[event.pointerType] || 0) + 1;
}, true);
addEventListener('click', () => window.__zorbinClicks.push({
  busy: document.documentElement.classList.contains('busy'),
  box: document.querySelector('dialog[open]') !== null}), true);
"""


class TurningHands(PointerHands):
    """The pointer's hands on a touch screen, which turn the phone once before the human's
    TURN_AT'th move and once before a box is answered; each reading taken before a turn is
    read again, for the rectangles it gives have moved."""

    def __init__(self, phone):
        super().__init__(phone)
        self.phone = phone
        self.turned = dict(mid_game=0, with_a_box=0)
        self.moves = 0
        self.meddled_from = None  # the first click of the taps into the computers' turns

    def meddle(self, player, table):
        clicks = self.phone.script("return window.__zorbinClicks.length")
        before = len(self.meddled)
        super().meddle(player, table)
        if len(self.meddled) > before and self.meddled_from is None:
            self.meddled_from = clicks

    def strayed(self):
        """Whether a tap into the computers' turns since the human's last move was taken as
        the human's: its lift, or its click, came once the human was to move."""
        if super().strayed():
            return True
        if self.meddled_from is None:
            return False
        clicks = self.phone.script("return window.__zorbinClicks")[self.meddled_from:]
        return any(not c["busy"] and not c["box"] for c in clicks)

    def deal(self, table):
        self.turned = dict(mid_game=0, with_a_box=0)
        self.moves = 0
        self.meddled_from = None
        super().deal(table)

    def turning(self, player, kind):
        self.phone.turn()
        self.turned[kind] += 1
        table = player.read()
        say(f"turned to {self.phone.size()} {kind.replace('_', ' ')}: {table.brief()}")
        return table

    def lay(self, player, table, index):
        self.meddled_from = None
        self.moves += 1
        if self.moves == TURN_AT and not self.turned["mid_game"]:
            table = self.turning(player, "mid_game")
        return super().lay(player, table, index)

    def draw(self, player, table):
        self.meddled_from = None
        self.moves += 1
        if self.moves == TURN_AT and not self.turned["mid_game"]:
            table = self.turning(player, "mid_game")
        super().draw(player, table)

    def box_turn(self, player, table):
        if self.turned["with_a_box"]:
            return table
        return self.turning(player, "with_a_box")

    def answer(self, player, table, choice):
        super().answer(player, self.box_turn(player, table), choice)

    def colour(self, player, table, block):
        super().colour(player, self.box_turn(player, table), block)


def touch_game(browser, url):
    for screen in ("390x844", "844x390"):
        phone = Phone(browser, screen)
        phone.open(url)
        phone.script(WATCH_TAPS)
        hands = TurningHands(phone)
        player = Player(phone, hands)
        player.play_game()
        if not all(hands.turned.values()):
            raise Failure(f"the game begun at {screen} ended with the phone turned "
                          f"{hands.turned}")
        presses = phone.script("return window.__zorbinPresses")
        if set(presses) != {"touch"}:
            raise Failure(f"the page saw presses {presses}, not taps alone")
        say(f"a whole game by taps begun at {screen}, turned {hands.turned}: {player.counts}; "
            f"double taps and taps into the computers' turns {hands.counts}, of which seen to "
            f"do nothing {player.still}; presses {presses}")


def touch_keyboard_game(browser, url):
    """The keyboard model on a phone's touch layout, as a keyboard paired with the phone, or a
    screen reader's keys, would use it: the whole games of the desktop's keyboard check."""
    Phone(browser, "390x844")
    keyboard_game(browser, url)
    if "touch" not in browser.script("return document.documentElement.className"):
        raise Failure("the games by keys were not played on the touch layout")

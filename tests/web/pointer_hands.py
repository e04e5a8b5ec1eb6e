"""The player's pointer: real presses and releases at a point of the viewport, aimed at the part
of a label that shows and checked first by the page's own hit testing. Some moves are double
clicks, and while the computer players move it clicks the human's cards and the pile, which
must do nothing."""
from checking import Failure, say
from table_page import COLOURS, HIT, centre, strip

class PointerHands:
    """Each game, `doubles` moves by double click and `meddles` rounds of the computer
    players clicked into."""

    def __init__(self, browser, doubles=1, meddles=2):
        self.browser = browser
        self.doubles, self.meddles = doubles, meddles
        # The pointer log's [first, last) entries of the clicks into the computers' turns since
        # the human's last move.
        self.meddled = []
        self.per_game = dict(doubles=0, meddles=0)
        self.counts = dict(doubles=0, meddles=0)

    def aim(self, point, wanted, what):
        """Clicks `point` once the page says the pointer would hit `wanted` there."""
        hit = self.browser.script(HIT, *point)
        if not hit or any(hit.get(k) != v for k, v in wanted.items()):
            raise Failure(f"{what} at {point}: the pointer would hit {hit}, not {wanted}")
        return point

    def deal(self, table):
        self.per_game = dict(doubles=0, meddles=0)
        start = next((m for m in table.menu if m["label"] == "ｽﾀｰﾄ(S)"), None)
        if start is None:
            raise Failure(f"no menu item ｽﾀｰﾄ(S) in the menu bar: {table.menu}")
        point = self.aim(centre(start["rect"]), {"label": "ｽﾀｰﾄ(S)"}, "the menu's ｽﾀｰﾄ(S)")
        self.browser.click(*point)

    def lay(self, player, table, index):
        """Returns whether it was a double click."""
        self.meddled = []  # the human moves: what came of earlier clicks has shown
        card = table.hand[index]
        point = self.aim(strip(table, index), {"element": "player1", "index": index},
                         f"card {index} {card['name']!r}")
        twice = (self.per_game["doubles"] < self.doubles and index + 1 < len(table.hand) and
                 not player.refusal_wanted)
        self.browser.click(*point, times=2 if twice else 1)
        if twice:
            self.per_game["doubles"] += 1
            self.counts["doubles"] += 1
        return twice

    def draw(self, player, table):
        self.meddled = []
        point = self.aim(centre(table.pile["rect"]), {"element": "yama"}, "the pile")
        self.browser.click(*point)

    def answer(self, player, table, choice):
        button = next((b for b in table.dialog["buttons"] if b["label"] == choice), None)
        point = self.aim(centre(button["rect"]), {"label": choice}, f"the box's {choice}")
        self.browser.click(*point)

    def colour(self, player, table, block):
        button = next((b for b in table.dialog["buttons"] if b["label"] == COLOURS[block]),
                      None)
        if button is None:
            raise Failure(f"the colour dialog has no button {COLOURS[block]}: {table.brief()}")
        point = self.aim(centre(button["rect"]), {"label": COLOURS[block]},
                         f"the colour {COLOURS[block]}")
        self.browser.click(*point)

    def meddle(self, player, table):
        """Just after the human's move, while the computer players have their turns: a click on
        the human's first card and one on the pile, which the rules must drop."""
        first_after_you = {"↑": "プレーヤー　２", "↓": "プレーヤー　４"}.get(table.direction)
        if (self.per_game["meddles"] >= self.meddles or not table.hand or not table.game_on or
                table.turn != first_after_you):
            return
        self.per_game["meddles"] += 1
        self.counts["meddles"] += 1
        first = len(player.watched()["pointers"])
        self.browser.click(*strip(table, 0))
        self.browser.click(*centre(table.pile["rect"]))
        self.meddled.append((first, first + 4))
        say(f"clicked card 0 and the pile while {table.turn} moves ({table.direction})")
        player.stays(table.names(), "clicks while the computer players move", "meddles")

    def strayed(self):
        """Whether a click meant for the computers' turns since the human's last move came once
        the human was to move."""
        pointers = self.browser.script("return window.__zorbinWatch.pointers")
        return any(p["type"] == "pointerup" and not p["busy"] and not p["box"]
                   for first, last in self.meddled for p in pointers[first:last])

"""The player's keyboard, and nothing else: Alt+S deals; Tab, Shift+Tab, the arrows, Home and
End move the table's focus, each step checked against the keyboard's rules before the next;
Enter or Space lays the focused card or draws from the pile; a box is answered by its letter or
by Enter on the button it focused, the colour dialog by Tab or by Right, then Enter or Space.
Once a run, before a card is laid: Alt+S with the game on, after which Tab lands on the first
card; and, where the browser's driver sends a key's repeat, Enter held down into the row, its
repeat on the card laying nothing."""
from selenium.webdriver.common.keys import Keys

from checking import Failure, say, within
from table_page import COLOURS

# The colour buttons as Right steps through them: row by row, 赤 黄 above, 青 緑 below.
READING_ORDER = (0, 2, 1, 3)

FOCUS_MOVES = 10.0
ROW = "player1"
PILE = {"element": "yama", "index": 0}
TOP = {"element": "ba", "index": 0}
KEYS = {"Tab": Keys.TAB, "Left": Keys.ARROW_LEFT, "Right": Keys.ARROW_RIGHT, "Home": Keys.HOME,
        "End": Keys.END}


# A card a reader's browse mode puts the page's focus on, and the page's focus ring.
READER_MOVES_TO = '.label[data-element="player1"][data-index="2"]'
RING_SHOWS = "return document.getElementById('table').classList.contains('keyed')"


def card(index):
    return {"element": ROW, "index": index}


def in_row(focus):
    return focus["element"] == ROW


class KeyHands:
    def __init__(self, browser):
        self.browser = browser
        self.turns = 0  # alternates Enter and Space, the letter and Enter
        self.moved_in_colours = 0  # alternates Tab and Right
        self.from_pile = 0  # alternates Shift+Tab and Tab, Tab round the discard top
        self.counts = dict(colours_by_tab=0, colours_by_arrows=0, enter=0, space=0, letters=0,
                           alt_s_with_the_game_on=0, held_enter=0,
                           **{name: 0 for name in ["Shift+Tab", *KEYS]})

    def press(self, player, name, wanted, where):
        """Presses the key `name` with the focus `where`, and waits until the focus is where
        `wanted` (a focus, or a test of one) says; returns the reading."""
        if name == "Shift+Tab":
            self.browser.chord(Keys.SHIFT, Keys.TAB)
        else:
            self.browser.keys(KEYS[name])
        self.counts[name] += 1
        test = wanted if callable(wanted) else (lambda focus: focus == wanted)
        return within(FOCUS_MOVES, f"{name} {where} to move the focus to {wanted}",
                      lambda: test((t := player.read()).focus) and t,
                      lambda: player.read().brief())

    def to_row(self, player, table):
        """Into the row from wherever the focus is: Tab from the table or the discard top;
        from the pile Shift+Tab, or Tab to the discard top and Tab round to the row."""
        if table.focus == PILE:
            self.from_pile += 1
            if self.from_pile % 2:
                return self.press(player, "Shift+Tab", in_row, "on the pile")
            table = self.press(player, "Tab", TOP, "on the pile")
        if not in_row(table.focus):
            table = self.press(player, "Tab", in_row, f"on {table.focus['element']}")
        return table

    def to_card(self, player, table, index):
        table = self.to_row(player, table)
        last = len(table.hand) - 1
        while table.focus != card(index):
            at = table.focus["index"]
            if index == 0 and at > 1:
                name, wanted = "Home", card(0)
            elif index == last and at < last - 1:
                name, wanted = "End", card(last)
            elif index > at:
                name, wanted = "Right", card(at + 1)
            else:
                name, wanted = "Left", card(at - 1)
            table = self.press(player, name, wanted, f"on card {at}")
        return table

    def to_pile(self, player, table):
        if table.focus == PILE:
            return table
        if table.focus == TOP:
            return self.press(player, "Shift+Tab", PILE, "on the discard top")
        table = self.to_row(player, table)
        return self.press(player, "Tab", PILE, "in the row")

    def activate(self):
        """Enter and Space by turns: either lays the focused card or draws."""
        self.turns += 1
        space = self.turns % 2 == 0
        self.counts["space" if space else "enter"] += 1
        self.browser.keys(Keys.SPACE if space else Keys.ENTER)

    # --- what the player asks of its hands ---------------------------------------------------

    def deal(self, table):
        self.browser.alt("s")

    def lay(self, player, table, index):
        if not self.counts["alt_s_with_the_game_on"] and len(table.hand) > 3:
            table = self.deal_with_the_game_on(player, table)
        table = self.to_card(player, table, index)
        if not self.counts["held_enter"] and self.browser.repeats:
            self.hold_enter(player, table, index)
        self.activate()
        return False

    def deal_with_the_game_on(self, player, table):
        """A screen reader's move first: the page's focus put on the third card, as a reader's
        browse mode puts it, and Right goes on from there, with the focus ring shown. Then
        Alt+S with the game on deals nothing, and takes the focus off the row all the same,
        forgetting its card: the next Tab lands on the first card, as after a deal."""
        self.browser.script(f"document.querySelector('{READER_MOVES_TO}').focus()")
        within(FOCUS_MOVES, "a reader's move to the third card",
               lambda: player.read().focus == card(2), lambda: player.read().brief())
        table = self.press(player, "Right", card(3), "on card 2, where a reader moved")
        if not self.browser.script(RING_SHOWS):
            raise Failure(f"keys used, and no focus ring: {table.brief()}")
        self.browser.alt("s")
        within(FOCUS_MOVES, "Alt+S with the game on to give the table the keyboard",
               lambda: player.read().focus["element"] == "table", lambda: player.read().brief())
        self.counts["alt_s_with_the_game_on"] += 1
        table = self.press(player, "Tab", card(0), "on the table after Alt+S with the game on")
        say("  Alt+S with the game on: the next Tab landed on the first card")
        return table

    def hold_enter(self, player, table, index):
        """Enter held down on the discard top, where it does nothing, and Tab into the row: the
        key's repeat on the card lays nothing. The Tab to the pile after it is taken once the
        repeat has been, the page's events being taken in order; the row is read then."""
        names = self.press(player, "Shift+Tab", TOP, f"on card {index}").names()
        self.browser.hold(Keys.ENTER, Keys.TAB)
        self.counts["Tab"] += 1
        after = self.press(player, "Tab", PILE, f"on card {index} after a held Enter")
        self.press(player, "Shift+Tab", card(index), "on the pile")
        if after.names() != names:
            raise Failure(f"Enter held down into the row laid a card: {names} became "
                          f"{after.names()}")
        self.counts["held_enter"] += 1
        say(f"  Enter held down into the row on card {index}: its repeat laid nothing")

    def draw(self, player, table):
        self.to_pile(player, table)
        self.activate()

    def answer(self, player, table, choice):
        box = table.dialog
        self.turns += 1
        if choice == "OK" or (box["focused"] == choice and self.turns % 2 == 0):
            if box["focused"] != choice:
                raise Failure(f"the box {box['text']!r} opened with the focus on "
                              f"{box['focused']!r}, not {choice!r}")
            self.browser.keys(Keys.ENTER)
            self.counts["enter"] += 1
        else:
            self.browser.keys(choice[choice.index("(") + 1].lower())
            self.counts["letters"] += 1

    def colour(self, player, table, block):
        """From 赤, which the dialog focuses, to the colour by Tab (in block order) or by Right
        (as the buttons lie: 赤 and 黄 above, 青 and 緑 below), as the desktop dialogs do."""
        if table.dialog["focused"] != COLOURS[0]:
            raise Failure(f"the colour dialog opened with the focus on "
                          f"{table.dialog['focused']!r}, not {COLOURS[0]}")
        by_arrows = False
        if block:
            self.moved_in_colours += 1
            by_arrows = self.moved_in_colours % 2 == 0
            self.counts["colours_by_arrows" if by_arrows else "colours_by_tab"] += 1
        name = "Right" if by_arrows else "Tab"
        path = READING_ORDER if by_arrows else tuple(range(len(COLOURS)))
        for step in range(1, path.index(block) + 1):
            self.browser.keys(KEYS[name])
            self.counts[name] += 1
            within(FOCUS_MOVES, f"{name} in the colour dialog to focus {COLOURS[path[step]]}",
                   lambda: (t := player.read()).dialog and
                   t.dialog["focused"] == COLOURS[path[step]],
                   lambda: player.read().brief())
        self.activate()

    def meddle(self, player, table):
        pass

    def strayed(self):
        return False

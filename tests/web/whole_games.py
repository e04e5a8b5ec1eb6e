"""Whole games on the page, each to its finish and its scores: by the pointer alone until the
pile, a wild's colour dialog and a challenge question have all come up and a double click and
clicks into the computers' turns have been seen to do nothing; by the keys alone, the About
box opened by Alt+H, A first, until a colour has been chosen by Tab and one by Right and every
key of the table has been used, the pointer never."""
from selenium.webdriver.common.keys import Keys

from checking import Failure, say, within
from key_hands import KeyHands
from pointer_hands import PointerHands
from table_player import MOVE_TAKES, Player

MOUSE_GAMES = 15
KEY_GAMES = 8
ABOUT_TITLE = "Zorbinのﾊﾞｰｼﾞｮﾝ情報"


def mouse_game(browser, url):
    browser.open(url)
    hands = PointerHands(browser)
    player = Player(browser, hands)
    wanted = {"a draw from the pile": lambda: player.counts["pile"],
              "a wild's colour chosen": lambda: player.counts["colours"],
              "a challenge question answered": lambda: player.counts["challenges"],
              "a double click's second click seen to do nothing":
                  lambda: player.still["doubles"],
              "clicks into the computers' turns seen to do nothing":
                  lambda: player.still["meddles"]}
    while True:
        player.play_game()
        missing = [what for what, seen in wanted.items() if not seen()]
        if not missing:
            break
        if player.counts["games"] >= MOUSE_GAMES:
            raise Failure(f"{MOUSE_GAMES} games brought no {', no '.join(missing)}: "
                          f"{player.counts}, {hands.counts}, {player.still}")
        say(f"still to come: {', '.join(missing)}; another game")
    say(f"by the pointer: {player.counts}; double clicks and clicks into the computers' "
        f"turns {hands.counts}, of which seen to do nothing {player.still}")


def about_by_keys(browser, player):
    """Alt+H opens the Help menu on its item, A opens the About box, Enter on its OK closes it
    and the table has the keyboard again."""
    browser.alt("h")
    within(MOVE_TAKES, "Alt+H to open the Help menu", lambda: player.read().helpOpen,
           lambda: player.read().brief())
    browser.keys("a")
    about = within(MOVE_TAKES, "A in the Help menu to open the About box",
                   lambda: (t := player.read()).dialog and t, lambda: player.read().brief())
    box = about.dialog
    if (box["role"], box["name"], box["focused"]) != ("dialog", ABOUT_TITLE, "OK"):
        raise Failure(f"Alt+H, A opened {box['role']} {box['name']!r} focused on "
                      f"{box['focused']!r}, not the dialog {ABOUT_TITLE!r} on its OK")
    browser.keys(Keys.ENTER)
    closed = within(MOVE_TAKES, "Enter on the About box's OK to close it",
                    lambda: (t := player.read()).dialog is None and t,
                    lambda: player.read().brief())
    if closed.focus["element"] != "table" or closed.helpOpen:
        raise Failure(f"after the About box the focus is on {closed.focus}, the Help menu "
                      f"{'open' if closed.helpOpen else 'closed'}: not the table's")
    say(f"Alt+H, A opened {ABOUT_TITLE!r}; Enter closed it, the table has the keyboard")


def keyboard_game(browser, url):
    browser.open(url)
    hands = KeyHands(browser)
    player = Player(browser, hands)
    about_by_keys(browser, player)
    keys = hands.counts
    wanted = {"a colour chosen by Tab": lambda: keys["colours_by_tab"],
              "a colour chosen by Right": lambda: keys["colours_by_arrows"],
              "a draw from the pile": lambda: player.counts["pile"],
              **{f"{name} on the table": lambda name=name: keys[name]
                 for name in ("Tab", "Shift+Tab", "Right", "Left")},
              "Enter": lambda: keys["enter"], "Space": lambda: keys["space"],
              "Alt+S with the game on": lambda: keys["alt_s_with_the_game_on"]}
    if browser.repeats:
        wanted["Enter held down"] = lambda: keys["held_enter"]
    while True:
        player.play_game()
        missing = [what for what, seen in wanted.items() if not seen()]
        if not missing:
            break
        if player.counts["games"] >= KEY_GAMES:
            raise Failure(f"{KEY_GAMES} games brought no {', no '.join(missing)}: "
                          f"{player.counts}, {keys}")
        say(f"still to come: {', '.join(missing)}; another game")
    pointers = player.watched()["pointers"]
    if pointers:
        raise Failure(f"the page saw the pointer in a game by keys: {pointers[:4]}")
    say(f"by the keys alone: {player.counts}, {keys}")

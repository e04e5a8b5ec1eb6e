"""With a box up over the table on the human's turn, real clicks where the pile and the discard
top lie under it and on the human's cards beside it reach no label of the table and change
nothing: the same row, top, description and live region, the box still up; then its button
still answers it, and the table takes clicks again. Two boxes: the About box, opened from the
Help menu by the pointer, and the refusal box of a card that does not fit."""
from checking import Failure, say, within
from pointer_hands import PointerHands
from table_page import HIT, centre, inside, strip
from table_player import MOVE_TAKES, Player
from whole_games import ABOUT_TITLE

TURNS = 30


def state(table):
    return (table.names(), table.ba["name"], table.ba["description"], table.voice, table.held,
            table.dialog and table.dialog["serial"])


def click_menu(browser, player, label):
    item = next((m for m in player.read().menu if m["label"] == label), None)
    if item is None:
        raise Failure(f"no menu item {label!r}: {player.read().menu}")
    browser.click(*centre(item["rect"]))


def clicks_change_nothing(browser, player, table, what):
    """Clicks on the pile, the top and the human's cards under and beside the box `what`."""
    box = table.dialog
    spots = [("the pile", centre(table.pile["rect"])), ("the top", centre(table.ba["rect"]))]
    spots += [(f"card {c['index']} {c['name']!r}", strip(table, c["index"]))
              for c in table.hand]
    under = [(name, p) for name, p in spots if inside(p, box["rect"])]
    beside = [(name, p) for name, p in spots if not inside(p, box["rect"])]
    if not under or not beside:
        raise Failure(f"the {what} at {box['rect']} covers {[n for n, _ in under]} and leaves "
                      f"{[n for n, _ in beside]}: a click under it and one beside it are due")
    for name, point in under:
        hit = browser.script(HIT, *point)
        if not hit or hit["element"] == "button":
            raise Failure(f"{name} under the {what}: the pointer would hit {hit} there, not "
                          f"the box's face")
    before = state(table)
    clicked = under + beside[:2]
    first = len(player.watched()["pointers"])
    for _, point in clicked:
        browser.click(*point)
    pointers = within(MOVE_TAKES, "the page to see the clicks",
                      lambda: (p := player.watched()["pointers"][first:]) and
                      len(p) >= 2 * len(clicked) and p)
    reached = [p for p in pointers if p["label"]]
    if reached:
        raise Failure(f"with the {what} up, the pointer reached the table's labels: {reached}")
    after = player.read()
    if state(after) != before:
        raise Failure(f"clicks on {[n for n, _ in clicked]} with the {what} up changed the page "
                      f"from {before} to {state(after)}")
    say(f"{what}: clicks under it on {[n for n, _ in under]} and beside it on "
        f"{[n for n, _ in beside[:2]]} changed nothing")


def answered(browser, player, table, button, what):
    """The box's `button` closes it, and the human is still to move with the same row."""
    target = next(b for b in table.dialog["buttons"] if b["label"] == button)
    browser.click(*centre(target["rect"]))
    after = within(MOVE_TAKES, f"{button} to close the {what}",
                   lambda: (t := player.read()).dialog is None and t,
                   lambda: player.read().brief())
    if not after.your_turn or after.names() != table.names():
        raise Failure(f"after {button} on the {what}: {after.brief()}")
    say(f"{what}: {button} still answers it")
    return after


def about_box(browser, player, table):
    click_menu(browser, player, "ﾍﾙﾌﾟ(H)")
    within(MOVE_TAKES, "the Help menu to open", lambda: player.read().helpOpen)
    click_menu(browser, player, "ﾊﾞｰｼﾞｮﾝ(A)")
    up = within(MOVE_TAKES, "the About box", lambda: (t := player.read()).dialog and t,
                lambda: player.read().brief())
    if up.dialog["name"] != ABOUT_TITLE:
        raise Failure(f"ﾊﾞｰｼﾞｮﾝ(A) opened {up.dialog['name']!r}, not {ABOUT_TITLE!r}")
    clicks_change_nothing(browser, player, up, "About box")
    return answered(browser, player, up, "OK", "About box")


def open_refusal_box(player, table):
    """Plays on, drawing, to a turn with a card that does not fit, and clicks it: the refusal
    box comes up."""
    for _ in range(TURNS):
        refused = [c["index"] for c in table.hand if not table.may_lay(c["name"])]
        if refused:
            break
        player.draw(table)
        table = player.until(lambda t: t.your_turn, 120.0, "the human's next turn")
    else:
        raise Failure(f"{TURNS} turns with every card fitting")
    player.lay(table, refused[0], refuse=True)


def refusal_box(browser, player, table):
    """On a turn with a card that does not fit, that card clicked brings the refusal box."""
    open_refusal_box(player, table)
    up = player.read()
    clicks_change_nothing(browser, player, up, "refusal box")
    return answered(browser, player, up, "OK", "refusal box")


def click_under_box(browser, url):
    browser.open(url)
    player = Player(browser, PointerHands(browser, doubles=0, meddles=0))
    player.deal()
    table = player.until(lambda t: t.your_turn, 120.0, "the human's first turn")
    table = about_box(browser, player, table)
    player.draw(table)
    say("the pile takes a click again after the About box")
    table = player.until(lambda t: t.your_turn, 120.0, "the human's next turn")
    refusal_box(browser, player, table)

"""In a window of any size down to 200 x 150 CSS pixels, and smaller than the table at its least
scale, nothing lies above or left of the page's origin: the menu bar's items, the refusal
box's OK and the About box's OK can all be reached (within the window, or scrolled to), the
window resized with each box open."""
from checking import Failure, say, within
from table_page import centre, inside
from table_player import MOVE_TAKES, Player
from pointer_hands import PointerHands
from under_a_box import open_refusal_box

# Widths and heights in CSS pixels: the least the page is made for, and beneath it.
VIEWPORTS = [(200, 150), (1000, 150), (200, 600), (320, 180), (160, 90), (120, 60)]
REACHED = """
const element = document.querySelector(arguments[0]);
element.scrollIntoView({block: 'nearest', inline: 'nearest'});
const r = element.getBoundingClientRect();
return {left: r.left + scrollX, top: r.top + scrollY, width: r.width, height: r.height,
        seen: [r.left, r.top, r.right, r.bottom], room: [innerWidth, innerHeight]};
"""


def reached(browser, selector, what, size):
    """The element lies right of and below the page's origin, and scrolled to, inside the
    window, whole."""
    box = browser.script(REACHED, selector)
    left, top, right, bottom = box["seen"]
    width, height = box["room"]
    if box["left"] < -0.5 or box["top"] < -0.5:
        raise Failure(f"at {size}, {what} lies at ({box['left']:.1f}, {box['top']:.1f}), "
                      f"beyond the page's origin")
    if left < -0.5 or top < -0.5 or right > width + 0.5 or bottom > height + 0.5:
        raise Failure(f"at {size}, {what} scrolled to is at {box['seen']} in {box['room']}")


def resized(browser, width, height):
    browser.metrics(width, height)
    within(MOVE_TAKES, f"the page at {width}x{height}",
           lambda: browser.script("return [innerWidth, innerHeight]") == [width, height])
    # Laid out anew: two frames after the resize.
    browser.script("return new Promise((done) => requestAnimationFrame("
                   "() => requestAnimationFrame(() => done(true))));")


def each_viewport(browser, selectors):
    for width, height in VIEWPORTS:
        resized(browser, width, height)
        for selector, what in selectors:
            reached(browser, selector, what, f"{width}x{height}")
    resized(browser, 800, 600)


def small_windows(browser, url):
    browser.open(url)
    each_viewport(browser, [("#menubar [role=menuitem]:first-child", "ｽﾀｰﾄ(S)"),
                            ("#menubar [role=menuitem]:nth-child(2)", "ﾍﾙﾌﾟ(H)")])
    say(f"the menu's items within reach at {VIEWPORTS}")
    player = Player(browser, PointerHands(browser, doubles=0, meddles=0))
    player.deal()
    table = player.until(lambda t: t.your_turn, 120.0, "the human's first turn")
    open_refusal_box(player, table)
    each_viewport(browser, [("dialog[open]", "the refusal box"),
                            ("dialog[open] button", "the refusal box's OK")])
    say("the refusal box and its OK within reach at each size")
    ok = player.read().dialog["buttons"][0]
    browser.click(*centre(ok["rect"]))
    within(MOVE_TAKES, "OK to close the refusal box", lambda: player.read().dialog is None)
    browser.alt("h")
    browser.keys("a")
    within(MOVE_TAKES, "the About box", lambda: player.read().dialog)
    each_viewport(browser, [("dialog[open]", "the About box"),
                            ("dialog[open] .client > .push", "the About box's OK")])
    say("the About box and its OK within reach at each size")
    if not inside(centre(player.read().dialog["rect"]),
                  {"left": 0, "top": 0, "width": 800, "height": 600}):
        raise Failure("the About box left the window once it was its old size again")

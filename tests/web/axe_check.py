"""axe-core's audit of the page in each state a player meets: the start screen, the refusal box
of a card that does not fit, a dealt table on the human's turn with a draw card in the row, the
colour dialog of a wild laid, and the About box opened by Alt+H, A. A critical or serious
violation fails the check unless ALLOWED below names it, by its rule, the element, what it shows
and what it is named or how axe measured it, with the reason it stays; every moderate and minor
violation is printed."""
from typing import Callable, NamedTuple

from selenium.webdriver.common.keys import Keys

from checking import Failure, say, within
from pointer_hands import PointerHands
from table_page import CANNOT_PLAY, name_of_face
from table_player import MOVE_TAKES, Player
from whole_games import ABOUT_TITLE

# axe reads the whole page and its styles: on a busy machine that takes seconds.
AUDIT_TAKES = 120.0
GAMES = 10
FAILING = ("critical", "serious")
DRAW_FACES = ("D2", "D4")

# Each violation with the element it was found on, read in the page as axe left it: the label's
# element, the face it shows, its colour and its name, and the colours and contrast axe measured,
# for the allow-list to match.
AUDIT = """
const done = arguments[arguments.length - 1];
axe.run(document, {resultTypes: ['violations']}).then((results) => done(
  results.violations.map((v) => ({
    rule: v.id, help: v.help,
    nodes: v.nodes.map((n) => {
      const e = document.querySelector(n.target[n.target.length - 1]);
      const label = e && e.closest('.label');
      const caption = label && label.querySelector('.caption');
      return {impact: n.impact || v.impact, target: n.target.join(' '), html: n.html,
              summary: n.failureSummary,
              measured: (n.any.find((c) => c.id === 'color-contrast') || {}).data || null,
              element: label ? label.dataset.element : null,
              face: caption ? caption.textContent : null,
              back: label ? getComputedStyle(label).backgroundColor : null,
              name: e ? e.getAttribute('aria-label') : null};
    })}))),
  (error) => done({error: String(error)}));
"""


def card_named_for_the_voice(node):
    """A card of the human's row showing a draw card's shorthand, named by the words the rules
    use for it: exactly the name its face and colour call for, and no other."""
    return (node["element"] == "player1" and node["face"] in DRAW_FACES and
            node["name"] == name_of_face(node["face"], node["back"]))


def table_colours(elements, fg, bg, least):
    """Text of one of `elements` in the colours fg on bg, as axe measured them, at no less
    contrast than `least`: the same colours elsewhere, or a worse contrast, still fail."""
    def lets_by(node):
        measured = node["measured"] or {}
        return (node["element"] in elements and measured.get("fgColor") == fg and
                measured.get("bgColor") == bg and measured.get("contrastRatio", 0) >= least)
    return lets_by


OWN_COLOURS = ("the table's own colours, painted alike by every front end from the rules "
               "(engine/card.h) and the layout (view/table_layout.h) and pinned by their tests "
               "and the golden colour record; short of the 4.5:1 asked of small text by "
               "little, they are to change for every front end at once or not at all, lest the "
               "page show another table than the desktop's")


class Allowance(NamedTuple):
    rule: str
    what: str
    lets_by: Callable[[dict], bool]
    why: str


ALLOWED = (
    Allowance("label-content-name-mismatch", "D2 and D4 named by their words",
              card_named_for_the_voice,
              "a draw card shows the table's shorthand, D2 or D4, and is named by the words the "
              "rules and every sentence of the game say for it, 青 ドロー2 or ワイルド ドロー4, "
              "as on the desktop front ends: a reader saying the letters (ディー 4) would leave "
              "the listener to decode them on every card of the row, and a name holding both "
              "would say the card twice"),
    Allowance("color-contrast", "white on red cards, 3.99:1",
              table_colours(("player1", "ba"), "#ffffff", "#ff0000", 3.99),
              f"the faces are large text, asking 3:1, from a scale of 1.5 up; {OWN_COLOURS}"),
    Allowance("color-contrast", "the call mark and the draw count in red on the table, 3.86:1",
              table_colours(("callMark", "drow"), "#ff0000", "#ffffc0", 3.86), OWN_COLOURS),
)


def allowance(rule, node):
    return next((a for a in ALLOWED if a.rule == rule and a.lets_by(node)), None)


class Auditor:
    def __init__(self, browser, axe_source):
        self.browser = browser
        self.source = axe_source
        self.faults = []
        self.let_by = {a.what: 0 for a in ALLOWED}
        browser.driver.set_script_timeout(AUDIT_TAKES)

    def audit(self, scene):
        if not self.browser.script("return typeof axe === 'object'"):
            self.browser.script(self.source)
        found = self.browser.driver.execute_async_script(AUDIT)
        if isinstance(found, dict):
            raise Failure(f"axe on {scene}: {found['error']}")
        failing, told = 0, 0
        for violation in found:
            for node in violation["nodes"]:
                line = (f"{node['impact']} {violation['rule']} on {node['target']} "
                        f"{node['html']}")
                allowed = allowance(violation["rule"], node)
                if allowed:
                    self.let_by[allowed.what] += 1
                    say(f"  allowed, {allowed.what}: {line}")
                elif node["impact"] in FAILING:
                    failing += 1
                    self.faults.append(f"{scene}: {line}: {node['summary']}")
                    say(f"  FAULT {line}")
                else:
                    told += 1
                    say(f"  {line} ({violation['help']})")
        say(f"axe on {scene}: {failing} critical or serious, {told} moderate or minor")


def play_until(player, wanted, what):
    """Plays on, dealing again after each finish, until `wanted` holds of the page."""
    for _ in range(GAMES):
        table = player.until(lambda t: wanted(t) or (player.finished and t.idle), 900.0, what)
        if wanted(table):
            return table
        player.deal()
    raise Failure(f"{GAMES} games brought no {what}")


def axe_check(browser, url, axe_source):
    auditor = Auditor(browser, axe_source)
    browser.open(url)
    auditor.audit("the start screen")
    player = Player(browser, PointerHands(browser, doubles=0, meddles=0))
    player.deal()
    # The player lays a card that does not fit once a game, mostly on its first turn.
    play_until(player, lambda t: t.dialog and t.dialog["text"] == CANNOT_PLAY,
               "the refusal box")
    auditor.audit("the refusal box")
    play_until(player, lambda t: t.your_turn and any(c["face"] in DRAW_FACES for c in t.hand),
               "the human's turn with a draw card in the row")
    auditor.audit("a dealt table on the human's turn, a draw card in the row")
    play_until(player, lambda t: t.dialog and t.dialog["name"] == "Color", "the colour dialog")
    auditor.audit("the colour dialog")
    play_until(player, lambda t: t.your_turn, "the human's turn")
    browser.alt("h")
    within(MOVE_TAKES, "Alt+H to open the Help menu", lambda: player.read().helpOpen,
           lambda: player.read().brief())
    browser.keys("a")
    about = within(MOVE_TAKES, "A in the Help menu to open the About box",
                   lambda: (t := player.read()).dialog and t, lambda: player.read().brief())
    if about.dialog["name"] != ABOUT_TITLE:
        raise Failure(f"Alt+H, A opened {about.dialog['name']!r}, not {ABOUT_TITLE!r}")
    auditor.audit("the About box")
    browser.keys(Keys.ENTER)
    if auditor.faults:
        raise Failure(f"{len(auditor.faults)} critical or serious violations: " +
                      "; ".join(auditor.faults))
    for allowed in ALLOWED:
        say(f"{allowed.rule}, {allowed.what}, let by {auditor.let_by[allowed.what]}: "
            f"{allowed.why}")

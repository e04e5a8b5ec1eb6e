"""The touch layout measured on every phone and tablet of PHONES, each time the page shows
something new to a finger: before a deal, with the seven cards dealt, the Help menu open, the
About box, the refusal box, a question, the row holding all 25 cards, the colour dialog. On
each screen every target's visible part (what no other element covers: a card's, left of its
neighbour and above the line below) is at least 44 x 44 CSS px and hit there by the page's
own hit testing, no two overlap, a card's face is at least 16 px high and every other caption
14 (a box's text 16), none cut off, nothing lies outside the viewport, and a box leaves the
discard top and the turn label in sight. The page's gestures are a finger's (GESTURES). The
row is filled by drawing from the pile turn after turn, laying nothing."""
import time

from checking import POLL, Failure, say, within
from phone import PHONES, Phone
from pointer_hands import PointerHands
from table_page import CANNOT_PLAY, CHALLENGE, FINISH, PLAY_DRAWN, SLOTS
from table_player import DEALT, GAME_TAKES, MOVE_TAKES, Player
from whole_games import ABOUT_TITLE

TARGET = 44
FACE, CAPTION, BOX_TEXT = 16, 14, 16
EDGE = 0.5
GAMES = 6
# Games played to fill the row, by the pile alone: about one in two ends before it is full.
FILLING_GAMES = 16
FIRST = "390x844"
QUESTION = "a question"
COLOUR = "Color"

MEASURE = """
const box = (r) => ({left: r.left, top: r.top, right: r.right, bottom: r.bottom});
const shown = (e) => !e.hidden && e.getClientRects().length > 0;
const font = (e) => parseFloat(getComputedStyle(e).fontSize);
const open = document.querySelector('dialog[open]');
const targets = [];
const target = (what, element, rect) => targets.push({what, element, rect});
if (open) {
  for (const b of open.querySelectorAll('button'))
    target(`the box's ${b.getAttribute('aria-label') || b.textContent}`, b,
           box(b.getBoundingClientRect()));
} else {
  for (const item of document.querySelectorAll('#menubar [role=menuitem]'))
    if (shown(item)) target(item.textContent, item, box(item.getBoundingClientRect()));
  const pile = document.querySelector('.label[data-element=yama]');
  target('the pile', pile, box(pile.getBoundingClientRect()));
  const row = [...document.querySelectorAll('.label[data-element=player1]')].filter(shown);
  const rects = row.map((e) => box(e.getBoundingClientRect()));
  // A later card lies over an earlier one: of the cuts along each of its edges that leave the
  // earlier card clear of it, the one that keeps the most of the shorter side.
  const cuts = (part, over) => [
    {...part, right: Math.min(part.right, Math.max(part.left, over.left))},
    {...part, bottom: Math.min(part.bottom, Math.max(part.top, over.top))},
    {...part, left: Math.max(part.left, Math.min(part.right, over.right))},
    {...part, top: Math.max(part.top, Math.min(part.bottom, over.bottom))}];
  const least = (r) => Math.min(r.right - r.left, r.bottom - r.top);
  const meets = (a, b) => Math.min(a.right, b.right) > Math.max(a.left, b.left) &&
                          Math.min(a.bottom, b.bottom) > Math.max(a.top, b.top);
  row.forEach((card, i) => {
    let part = {...rects[i]};
    for (const over of rects.slice(i + 1))
      if (meets(part, over))
        part = cuts(part, over).reduce((a, b) => (least(b) > least(a) ? b : a));
    target(`card ${card.dataset.index}`, card, part);
  });
}
// Hit where it shows: at every point of a 4 x 4 grid inside its visible part.
const misses = (t) => {
  const {left, top, right, bottom} = t.rect, wrong = [];
  for (let i = 0; i < 4; ++i) for (let j = 0; j < 4; ++j) {
    const x = left + 1 + (right - left - 2) * i / 3, y = top + 1 + (bottom - top - 2) * j / 3;
    const at = document.elementFromPoint(x, y);
    if (!at || !t.element.contains(at))
      wrong.push([Math.round(x), Math.round(y), at ? (at.dataset.element || at.tagName) : null]);
  }
  return wrong;
};
const texts = [];
const text = (what, element, least, caption) => texts.push({
  what, least, font: font(element), rect: box(element.getBoundingClientRect()),
  cut: caption ? caption.scrollWidth > caption.clientWidth + 1 ||
                 caption.scrollHeight > element.clientHeight + 1 : false});
const labels = [...document.querySelectorAll('.label')].filter(shown);
for (const e of labels) {
  const caption = e.querySelector('.caption');
  if (!caption.textContent) continue;
  const card = ['player1', 'ba'].includes(e.dataset.element);
  // A computer's backs lie close, each showing an edge: theirs are the only captions covered.
  const back = /^player[234]$/.test(e.dataset.element);
  text(`${e.dataset.element}[${e.dataset.index}] ${caption.textContent}`, e,
       card ? arguments[0] : arguments[1], back ? null : caption);
}
for (const item of document.querySelectorAll('#menubar [role=menuitem]'))
  if (shown(item)) text(item.textContent, item, arguments[1], null);
if (open)
  for (const e of open.querySelectorAll('.title span, .text, .about-text, button'))
    if (e.textContent.trim())
      text(`the box's ${e.textContent.slice(0, 12)}`, e, arguments[2], null);
const kept = ['ba', 'Label5'].map((name) => {
  const e = document.querySelector(`.label[data-element=${name}]`);
  return {what: name, rect: box(e.getBoundingClientRect())};
});
return {
  room: [document.documentElement.clientWidth, document.documentElement.clientHeight],
  touch: document.documentElement.classList.contains('touch'),
  targets: targets.map((t) => ({what: t.what, rect: t.rect, misses: misses(t)})),
  texts, kept, box: open ? box(open.getBoundingClientRect()) : null,
  labels: labels.map((e) => ({what: `${e.dataset.element}[${e.dataset.index}]`,
                              rect: box(e.getBoundingClientRect())})),
};
"""


def size(rect):
    return rect["right"] - rect["left"], rect["bottom"] - rect["top"]


def overlap(a, b):
    return (min(a["right"], b["right"]) - max(a["left"], b["left"]) > EDGE and
            min(a["bottom"], b["bottom"]) - max(a["top"], b["top"]) > EDGE)


def outside(rect, room):
    width, height = room
    return (rect["left"] < -EDGE or rect["top"] < -EDGE or rect["right"] > width + EDGE or
            rect["bottom"] > height + EDGE)


def problems(seen):
    """Every fault of one screen, one line each."""
    wrong = [] if seen["touch"] else ["the page shows the desktop table, not the touch layout"]
    targets = seen["targets"]
    for t in targets:
        width, height = size(t["rect"])
        if width < TARGET - EDGE or height < TARGET - EDGE:
            wrong.append(f"{t['what']}: {width:.1f} x {height:.1f} shows, under {TARGET} square")
        if t["misses"]:
            wrong.append(f"{t['what']}: not hit at {t['misses'][:3]} of its visible part")
    for i, a in enumerate(targets):
        for b in targets[i + 1:]:
            if overlap(a["rect"], b["rect"]):
                wrong.append(f"{a['what']} {a['rect']} and {b['what']} {b['rect']} overlap")
    for t in seen["texts"]:
        if t["font"] < t["least"]:
            wrong.append(f"{t['what']}: text {t['font']:.1f} px high, under {t['least']}")
        if size(t["rect"])[1] < t["font"] - EDGE:
            wrong.append(f"{t['what']}: {size(t['rect'])[1]:.1f} px high for text of "
                         f"{t['font']:.1f} px")
        if t["cut"]:
            wrong.append(f"{t['what']}: its caption is cut off")
    for thing in seen["labels"] + targets + ([{"what": "the box", "rect": seen["box"]}]
                                             if seen["box"] else []):
        if outside(thing["rect"], seen["room"]):
            wrong.append(f"{thing['what']} at {thing['rect']} lies outside the viewport "
                         f"{seen['room']}")
    if seen["box"]:
        for kept in seen["kept"]:
            if overlap(seen["box"], kept["rect"]):
                wrong.append(f"the box at {seen['box']} covers {kept['what']} at {kept['rect']}")
    return wrong


def every_screen(phone, what):
    """The page measured on every screen of PHONES, then back on the first; fails with every
    fault seen."""
    failed = []
    for screen in PHONES:
        phone.to(screen)
        wrong = problems(phone.script(MEASURE, FACE, CAPTION, BOX_TEXT))
        if wrong:
            failed.append(f"{screen}: {len(wrong)} faults: {wrong[:5]}")
    phone.to(FIRST)
    if failed:
        raise Failure(f"{what}: " + "; ".join(failed))
    say(f"{what}: every target and caption at its least on {', '.join(PHONES)}")


# What a finger's gestures do, as the page sets them: a double tap that never zooms, a pull that
# never reloads, a pinch that still zooms, and a long press that selects nothing and opens no
# menu over the table or a box.
GESTURES = """
const root = getComputedStyle(document.documentElement);
const viewport = document.querySelector('meta[name=viewport]').content;
const pressed = new MouseEvent('contextmenu', {bubbles: true, cancelable: true});
document.querySelector('.label[data-element=yama]').dispatchEvent(pressed);
return {touchAction: root.touchAction, overscroll: root.overscrollBehaviorY,
        pinch: !/user-scalable *= *(no|0)|maximum-scale/.test(viewport),
        select: getComputedStyle(document.getElementById('window')).userSelect,
        menu: pressed.defaultPrevented};
"""
WANTED_GESTURES = {"touchAction": "manipulation", "overscroll": "none", "pinch": True,
                   "select": "none", "menu": True}


def gestures(phone):
    seen = phone.script(GESTURES)
    if seen != WANTED_GESTURES:
        raise Failure(f"the page sets the gestures {seen}, not {WANTED_GESTURES}")
    say(f"gestures: {seen}")


def heard(phone):
    """What a screen reader is given, in its order: each node of the accessibility tree that
    is not ignored, by its role, name, description and whether it takes the focus."""
    nodes = phone.cdp("Accessibility.getFullAXTree")["nodes"]
    value = lambda node, key: node.get(key, {}).get("value", "")  # noqa: E731
    return [(value(n, "role"), value(n, "name"), value(n, "description"),
             any(p["name"] == "focusable" and p["value"]["value"]
                 for p in n.get("properties", [])))
            for n in nodes if not n.get("ignored")]


def same_for_readers(phone, what):
    """The touch layout gives a screen reader and the keys what the desktop table gives."""
    touch = heard(phone)
    phone.as_desktop()
    if phone.script("return document.documentElement.classList.contains('touch')"):
        raise Failure("a desktop's screen with a mouse shows the touch layout")
    desktop = heard(phone)
    phone.show()
    if touch != desktop:
        changed = [(a, b) for a, b in zip(touch, desktop) if a != b]
        raise Failure(f"{what}: the touch layout's accessibility tree ({len(touch)} nodes) is "
                      f"not the desktop table's ({len(desktop)}): {changed[:4]}")
    say(f"{what}: the same {len(touch)} nodes of the accessibility tree in both layouts")


def tap_menu(phone, player, label):
    item = next((m for m in player.read().menu if m["label"] == label), None)
    if item is None:
        raise Failure(f"no menu item {label!r}: {player.read().menu}")
    rect = item["rect"]
    phone.tap(rect["left"] + rect["width"] / 2, rect["top"] + rect["height"] / 2)


class Boxes:
    """Each kind of box measured on every screen the first time it comes up: by its name, a
    question by its buttons, every finish as one."""

    def __init__(self, phone, player):
        self.phone, self.player, self.seen = phone, player, set()

    @staticmethod
    def kind(box):
        if [b["label"] for b in box["buttons"]] == ["はい(Y)", "いいえ(N)"]:
            return QUESTION
        return "the finish" if FINISH.match(box["name"]) else box["name"]

    def measure(self, table):
        """The reading after, as the screens changed it."""
        kind = self.kind(table.dialog)
        if kind not in self.seen:
            self.seen.add(kind)
            every_screen(self.phone, f"the box {kind!r} up")
        return self.player.read()


def gather(phone, player, hands, boxes):
    """Draws from the pile turn after turn, laying nothing, until the row holds every slot;
    a game that ends first is followed by another."""
    games = 0
    while True:
        table = player.read()
        if table.dialog is None and len(table.hand) == SLOTS:
            return table
        if table.dialog:
            table = boxes.measure(table)
            text = table.dialog["text"]
            serial = table.dialog["serial"]
            if text and FINISH.match(text):
                # The player's own answer, which checks the scores the finish brings.
                player.answer(table)
            else:
                choice = {PLAY_DRAWN: "いいえ(N)", CHALLENGE: "はい(Y)"}.get(text, "OK")
                hands.answer(player, table, choice)
            within(MOVE_TAKES, f"the box {text!r} to close once answered",
                   lambda: (d := player.read().dialog) is None or d["serial"] != serial)
            if text and FINISH.match(text):
                games += 1
                if games >= FILLING_GAMES:
                    raise Failure(f"{FILLING_GAMES} games ended before the row held {SLOTS} "
                                  f"cards")
                say(f"the game ended with {len(table.hand)} cards held; another")
                player.until(lambda t: t.idle, MOVE_TAKES, "the table at rest")
                player.deal()
        elif table.your_turn:
            player.draw(table)
        time.sleep(POLL)


def play_until_box(player, kind):
    """The reading once a box of `kind` comes up, the games played on until one does."""
    def up(t):
        return t.dialog is not None and Boxes.kind(t.dialog) == kind
    for _ in range(GAMES):
        table = player.until(lambda t: up(t) or (player.finished and t.idle), GAME_TAKES,
                             f"the box {kind!r}")
        if up(table):
            return table
        player.deal()
    raise Failure(f"{GAMES} games with no box {kind!r}")


def touch_layout(browser, url):
    phone = Phone(browser, FIRST)
    phone.open(url)
    hands = PointerHands(phone, doubles=0, meddles=0)
    player = Player(phone, hands)
    boxes = Boxes(phone, player)
    every_screen(phone, "before a deal")
    gestures(phone)
    for _ in range(GAMES):
        player.deal()
        table = player.until(lambda t: t.your_turn, MOVE_TAKES * 4, "the human's first turn")
        if len(table.hand) == DEALT:
            break
        # A challenge lost before it, or a draw due: this game is played out, and another
        # dealt.
        say(f"the human's first turn with {len(table.hand)} cards; the game played out")
        player.until(lambda t: player.finished and t.idle, GAME_TAKES, "the game's finish")
    else:
        raise Failure(f"{GAMES} deals with no first turn on {DEALT} cards")
    every_screen(phone, f"{DEALT} cards in the row")
    same_for_readers(phone, f"{DEALT} cards in the row")

    tap_menu(phone, player, "ﾍﾙﾌﾟ(H)")
    within(MOVE_TAKES, "a tap on ﾍﾙﾌﾟ(H) to open the Help menu", lambda: player.read().helpOpen)
    every_screen(phone, "the Help menu open")
    tap_menu(phone, player, "ﾊﾞｰｼﾞｮﾝ(A)")
    about = within(MOVE_TAKES, "the About box", lambda: (t := player.read()).dialog and t)
    boxes.measure(about)
    hands.answer(player, player.read(), "OK")
    table = within(MOVE_TAKES, "OK to close the About box",
                   lambda: (t := player.read()).your_turn and t)

    player.refusal_tried = True
    refused = [c["index"] for c in table.hand if not table.may_lay(c["name"])]
    while not refused:
        player.draw(table)
        table = player.until(lambda t: t.your_turn, GAME_TAKES, "the human's next turn")
        refused = [c["index"] for c in table.hand if not table.may_lay(c["name"])]
    player.refusal_wanted = True
    player.lay(table, refused[0], refuse=True)
    refusal = player.read()
    if refusal.dialog is None or refusal.dialog["text"] != CANNOT_PLAY:
        raise Failure(f"no refusal box: {refusal.brief()}")
    boxes.measure(refusal)
    hands.answer(player, player.read(), "OK")
    player.refusal_wanted = False

    full = gather(phone, player, hands, boxes)
    every_screen(phone, f"{len(full.hand)} cards in the row")

    # The player plays on, the rules' way, until each kind of box not yet measured comes up.
    for kind in (COLOUR, QUESTION):
        if kind not in boxes.seen:
            boxes.measure(play_until_box(player, kind))
    missing = {ABOUT_TITLE, CANNOT_PLAY, QUESTION, COLOUR} - boxes.seen
    if missing:
        raise Failure(f"no {sorted(missing)} came up to be measured; measured {boxes.seen}")
    say(f"boxes measured on every screen: {sorted(boxes.seen)}")

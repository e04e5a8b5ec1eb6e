"""The page as a player sees it, read in one script: the human's cards with their names, faces
and places, the discard top and its description, the pile, the other labels' captions, the
live region, the open box or dialog and the keyboard's focus. Also what the rules make of the
names: which card may go on the top, and what name a card's face calls for."""
import re

from checking import Failure

COLOURS = ("赤", "青", "黄", "緑")
BACKS = {"rgb(255, 0, 0)": "赤", "rgb(0, 0, 255)": "青", "rgb(255, 255, 0)": "黄",
         "rgb(0, 255, 0)": "緑"}
WHITE = "rgb(255, 255, 255)"
FACE_WORDS = {"R": "リバース", "S": "スキップ", "D2": "ドロー2", "W": "ワイルド",
              "D4": "ワイルド ドロー4", **{str(n): str(n) for n in range(10)}}
WILDS = ("ワイルド", "ワイルド ドロー4")
DRAWS = ("ドロー2", "ワイルド ドロー4")
SLOTS = 25

CANNOT_PLAY = "このカードは出せません"
CHALLENGE = "チャレンジしますか？"
SUCCEEDED = "成功！！"
FAILED = "失敗！！"
PLAY_DRAWN = "切りますか？"
HAND_FULL = "これ以上カードを持てません"
FINISH = re.compile("^フィニッシュ　プレーヤー  ([1-4])$")
YOUR_TURN = re.compile("^あなたの番。色は (.)(?:、ドロー ([0-9]+)枚 待ち)?。")

# Dialogs are told apart by a number the script gives each the first time it sees it, kept
# beside the page's own objects so that the page's DOM stays as the page made it.
SNAPSHOT = """
const seen = window.__zorbinDialogs || (window.__zorbinDialogs = {map: new WeakMap(), next: 0});
const box = (e) => { const r = e.getBoundingClientRect();
                     return {left: r.left, top: r.top, width: r.width, height: r.height}; };
const caption = (e) => e.querySelector('.caption').textContent;
const one = (name) => document.querySelector(`.label[data-element="${name}"]`);
const labels = (name) => [...document.querySelectorAll(`.label[data-element="${name}"]`)];
const ba = one('ba'), pile = one('yama');
const open = document.querySelector('dialog[open]');
let dialog = null;
if (open) {
  if (!seen.map.has(open)) seen.map.set(open, ++seen.next);
  const labelledBy = open.getAttribute('aria-labelledby');
  dialog = {serial: seen.map.get(open), role: open.getAttribute('role'),
            name: open.getAttribute('aria-label') ||
                  (labelledBy ? document.getElementById(labelledBy).textContent : ''),
            title: open.querySelector('.title span').textContent,
            text: open.querySelector('.text') ? open.querySelector('.text').textContent : null,
            rect: box(open),
            buttons: [...open.querySelectorAll('button')].map((b) => ({
              label: b.getAttribute('aria-label') || b.textContent, kind: b.className,
              rect: box(b)})),
            focused: open.contains(document.activeElement)
                     ? (document.activeElement.getAttribute('aria-label') ||
                        document.activeElement.textContent) : null};
}
const active = document.activeElement;
return {
  shown: performance.getEntriesByName('zorbin-table-shown').length > 0,
  busy: document.documentElement.classList.contains('busy'),
  hand: labels('player1').filter((e) => !e.hidden).map((e) => ({
    index: Number(e.dataset.index), name: e.getAttribute('aria-label'), face: caption(e),
    back: getComputedStyle(e).backgroundColor, rect: box(e)})),
  held: [2, 3, 4].map((n) => labels(`player${n}`).filter((e) => !e.hidden).length),
  ba: {name: ba.getAttribute('aria-label'),
       description: ba.getAttribute('aria-description') || '', rect: box(ba),
       face: caption(ba), back: getComputedStyle(ba).backgroundColor},
  pile: {name: pile.getAttribute('aria-label'), rect: box(pile)},
  turn: caption(one('Label5')), drow: caption(one('drow')), direction: caption(one('muki')),
  scores: labels('tensu').map(caption),
  voice: document.getElementById('voice').textContent,
  dialog,
  focus: active && active.classList.contains('label')
         ? {element: active.dataset.element, index: Number(active.dataset.index)}
         : {element: active ? (active.id || active.tagName.toLowerCase()) : null, index: -1},
  helpOpen: !document.getElementById('help-menu').hidden,
  menu: [...document.querySelectorAll('#menubar [role="menuitem"]')]
        .filter((e) => e.getClientRects().length)
        .map((e) => ({label: e.textContent, rect: box(e)})),
};
"""


# What the page tells the player's watcher: every sentence the live region was given, and
# every press and release of the pointer with the label it reached, if any, and whether the
# program was busy or a box up then.
WATCH = """
if (!window.__zorbinWatch) {
  const watch = window.__zorbinWatch = {voices: [], pointers: []};
  new MutationObserver((records) => {
    for (const record of records)
      for (const node of record.addedNodes) watch.voices.push(node.textContent);
  }).observe(document.getElementById('voice'), {childList: true});
  for (const type of ['pointerdown', 'pointerup'])
    addEventListener(type, (event) => watch.pointers.push({
      type, x: event.clientX, y: event.clientY,
      label: event.target instanceof Element && event.target.closest('.label')
             ? event.target.closest('.label').dataset.element : null,
      busy: document.documentElement.classList.contains('busy'),
      box: document.querySelector('dialog[open]') !== null}), true);
}
return {voices: window.__zorbinWatch.voices.length,
        pointers: window.__zorbinWatch.pointers.length};
"""
WATCHED = "return window.__zorbinWatch;"

# What lies at a point of the viewport, as the pointer would hit it.
HIT = """
const e = document.elementFromPoint(arguments[0], arguments[1]);
const at = e && e.closest('.label, button, [role="menuitem"], dialog');
return at ? {element: at.dataset.element || at.tagName.toLowerCase(),
             index: at.dataset.index === undefined ? -1 : Number(at.dataset.index),
             label: at.getAttribute('aria-label') || at.textContent} : null;
"""


class Table:
    """One reading of the page."""

    def __init__(self, raw):
        self.raw = raw
        self.__dict__.update(raw)

    @property
    def idle(self):
        """The program waits for the player: no computer move under way, no box up."""
        return not self.busy and self.dialog is None

    @property
    def your_turn(self):
        return self.idle and YOUR_TURN.match(self.ba["description"]) is not None

    @property
    def game_on(self):
        first = self.ba["description"].split("。", 1)[0]
        return first.endswith("の番")

    def names(self):
        return [card["name"] for card in self.hand]

    def top(self):
        """The discard top as (colour, face) from its name "場 青 7"."""
        name = self.ba["name"]
        if not name.startswith("場 "):
            raise Failure(f"the discard top is named {name!r}, not 場 and a card")
        colour, _, face = name[2:].partition(" ")
        if colour not in COLOURS or face not in FACE_WORDS.values():
            raise Failure(f"the discard top is named {name!r}: no colour and face in it")
        return colour, face

    def pending(self):
        """The draw stack waiting on the human, from the top's description, or 0."""
        turn = YOUR_TURN.match(self.ba["description"])
        return int(turn.group(2) or 0) if turn else 0

    def may_lay(self, name):
        """Whether the rules take the card named `name` on the top as it stands."""
        colour, face = card_of(name)
        top_colour, top_face = self.top()
        if self.pending() and top_face in DRAWS:
            return face == top_face
        return colour is None or face == top_face or colour == top_colour

    def fingerprint(self):
        """What a move changes: any of it differing from before means the page answered."""
        d = self.dialog
        return (tuple(self.names()), self.ba["name"], self.ba["description"], self.voice,
                self.busy, d and d["serial"], tuple(self.held), self.turn, tuple(self.scores))

    def brief(self):
        d = self.dialog
        return (f"hand {self.names()}, top {self.ba['name']!r}, "
                f"turn {self.turn!r}, busy {self.busy}, held {self.held}, "
                f"scores {self.scores}, box "
                f"{(d['role'], d['name'], [b['label'] for b in d['buttons']]) if d else None}, "
                f"focus {self.focus}, description {self.ba['description']!r}, "
                f"voice {self.voice!r}")


def card_of(name):
    """(colour, face) of a card named "赤 7" or "ワイルド"; a wild in a hand has no colour."""
    if name in WILDS:
        return None, name
    colour, _, face = name.partition(" ")
    if colour not in COLOURS or face not in FACE_WORDS.values() or face in WILDS:
        raise Failure(f"a card of the human is named {name!r}, which names no card")
    return colour, face


def name_of_face(face, back):
    """The name a card shown with caption `face` on the colour `back` must have."""
    word = FACE_WORDS.get(face)
    if word is None:
        return None
    if word in WILDS:
        return word if back == WHITE else None
    colour = BACKS.get(back)
    return f"{colour} {word}" if colour else None


def top_of_face(face, back):
    """The name the discard top shown with caption `face` on `back` must have: a wild on top
    shows the colour chosen."""
    colour, word = BACKS.get(back), FACE_WORDS.get(face)
    return f"場 {colour} {word}" if colour and word else None


def check_names(table):
    """Every card of the human and the discard top are named as their faces show them."""
    for card in table.hand:
        wanted = name_of_face(card["face"], card["back"])
        if card["name"] != wanted:
            raise Failure(f"card {card['index']} shows {card['face']!r} on {card['back']} but "
                          f"is named {card['name']!r}, not {wanted!r}")
    wanted = top_of_face(table.ba["face"], table.ba["back"])
    if table.ba["name"] != wanted:
        raise Failure(f"the discard top shows {table.ba['face']!r} on {table.ba['back']} but "
                      f"is named {table.ba['name']!r}, not {wanted!r}")


def strip(table, index):
    """A point of the part of card `index` that shows: left of its right neighbour and above
    the cards of the next line, should the row take more than one, which lie over it."""
    card = table.hand[index]["rect"]
    right, bottom = card["left"] + card["width"], card["top"] + card["height"]
    for later in table.hand[index + 1:]:
        over = later["rect"]
        if abs(over["top"] - card["top"]) < 1:
            right = min(right, max(card["left"], over["left"]))
        elif over["left"] < right and over["left"] + over["width"] > card["left"]:
            bottom = min(bottom, over["top"])
    return (int((card["left"] + right) / 2), int((card["top"] + bottom) / 2))


def centre(rect):
    return int(rect["left"] + rect["width"] / 2), int(rect["top"] + rect["height"] / 2)


def inside(point, rect):
    x, y = point
    return (rect["left"] <= x < rect["left"] + rect["width"] and
            rect["top"] <= y < rect["top"] + rect["height"])

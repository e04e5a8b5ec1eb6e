"""The page as Chromium's accessibility tree gives it to a screen reader (CDP
Accessibility.getFullAXTree, matched to the page's elements through DOM.getDocument): on the
human's turn every shown card of the human is a button named as its aria-label says and as its
face shows the card, no hidden one is there, the pile is a button, the discard top a group named
by its card with the summary as description, and the live region is polite and holds the last
sentence said. With a box up it is an alertdialog marked modal, named by its text from that
text alone, read once by that name (the text shown is hidden from readers), the table under
it gone from the tree. The refused card is laid as a screen reader in its browse mode lays it:
the reader moves the page's focus onto the card itself, and Enter acts on that card."""
from selenium.webdriver.common.keys import Keys

from checking import Failure, say, within
from pointer_hands import PointerHands
from table_page import name_of_face, top_of_face
from table_player import Player
from under_a_box import TURNS

PILE_NAME = "Zorbin 山"
SETTLES = 10.0


class Tree:
    """One reading of the accessibility tree beside the DOM."""

    def __init__(self, browser):
        self.nodes = browser.cdp("Accessibility.getFullAXTree")["nodes"]
        self.by_id = {n["nodeId"]: n for n in self.nodes}
        self.by_element = {n["backendDOMNodeId"]: n for n in self.nodes
                           if "backendDOMNodeId" in n}
        self.elements = []
        stack = [browser.cdp("DOM.getDocument", {"depth": -1})["root"]]
        while stack:
            node = stack.pop()
            if node.get("nodeType") == 1:
                values = node.get("attributes", [])
                self.elements.append((node["backendNodeId"],
                                      dict(zip(values[::2], values[1::2]))))
            stack.extend(node.get("children", []))

    def find(self, **wanted):
        """The accessibility nodes (None where the tree has none) of the elements with these
        attributes, with the attributes."""
        return [(self.by_element.get(backend), attributes) for backend, attributes in self.elements
                if all(attributes.get(k.replace("_", "-")) == v for k, v in wanted.items())]

    def below(self, node):
        for child in node.get("childIds", []):
            if child in self.by_id:
                yield self.by_id[child]
                yield from self.below(self.by_id[child])


def shown(node):
    return node is not None and not node.get("ignored")


def role(node):
    return node["role"]["value"]


def name(node):
    return node.get("name", {}).get("value", "")


def description(node):
    return node.get("description", {}).get("value", "")


def prop(node, key):
    return next((p["value"]["value"] for p in node.get("properties", []) if p["name"] == key),
                None)


def text(tree, node):
    return "".join(name(n) for n in tree.below(node)
                   if shown(n) and role(n) == "StaticText")


def table_faults(tree, table, last_said):
    faults = []
    faces = {c["index"]: c for c in table.hand}
    for node, attributes in tree.find(data_element="player1"):
        index = int(attributes["data-index"])
        card = faces.get(index)
        if card is None:
            if shown(node):
                faults.append(f"hidden card {index} is in the tree as {role(node)} "
                              f"{name(node)!r}")
            continue
        wanted = name_of_face(card["face"], card["back"])
        if not shown(node) or role(node) != "button" or \
                name(node) != attributes.get("aria-label") or name(node) != wanted:
            faults.append(f"card {index} showing {card['face']!r} on {card['back']}: "
                          f"{(role(node), name(node)) if shown(node) else 'not in the tree'}, "
                          f"not a button named {wanted!r}")
    (pile, _), = tree.find(data_element="yama")
    if not shown(pile) or (role(pile), name(pile)) != ("button", PILE_NAME):
        faults.append(f"the pile is {pile and (role(pile), name(pile))}, not a button named "
                      f"{PILE_NAME!r}")
    (ba, attributes), = tree.find(data_element="ba")
    wanted = top_of_face(table.ba["face"], table.ba["back"])
    if not shown(ba) or role(ba) != "group" or name(ba) != wanted or \
            description(ba) != attributes.get("aria-description") or \
            not description(ba).startswith("あなたの番。"):
        faults.append(f"the discard top showing {table.ba['face']!r} on {table.ba['back']} is "
                      f"{shown(ba) and (role(ba), name(ba), description(ba))}, not a group "
                      f"named {wanted!r} described by the summary of the human's turn")
    (voice, _), = tree.find(id="voice")
    said = shown(voice) and text(tree, voice)
    if not shown(voice) or prop(voice, "live") != "polite" or said != last_said or \
            "あなたの番、場は " not in said:
        faults.append(f"the live region is {voice and (prop(voice, 'live'), said)}, not polite "
                      f"holding the last sentence said, {last_said!r}, of the human's turn")
    return faults


def box_faults(tree, table):
    box = table.dialog
    faults = []
    dialogs = [node for node, _ in tree.find(role="alertdialog") if shown(node)]
    if len(dialogs) != 1:
        return [f"{len(dialogs)} alertdialogs in the tree with the box {box['text']!r} up"]
    node = dialogs[0]
    sources = [s for s in node["name"].get("sources", []) if "value" in s and
               not s.get("superseded")]
    if name(node) != box["text"] or prop(node, "modal") is not True or description(node) or \
            [s.get("attribute") for s in sources] != ["aria-label"]:
        faults.append(f"the box is named {name(node)!r} from {sources}, modal "
                      f"{prop(node, 'modal')}, described {description(node)!r}: not a modal "
                      f"alertdialog named {box['text']!r} by that alone")
    again = [(role(n), name(n)) for n in tree.below(node) if shown(n) and
             box["text"] in name(n) and role(n) not in ("StaticText", "InlineTextBox")]
    read = [n for n in tree.below(node) if shown(n) and role(n) == "StaticText" and
            name(n) == box["text"]]
    # Its name is what a reader says as the box opens; the text shown is kept out of the
    # reader's view, or Orca says it again from the box's contents.
    if again or read:
        faults.append(f"in the box its text {box['text']!r} is read {len(read)} times more "
                      f"than by its name, and named again by {again}")
    under = [name(n) for n, _ in tree.find(data_element="player1") if shown(n)]
    if under:
        faults.append(f"the cards {under} under the box are still in the tree")
    return faults


def settled(browser, what, faults):
    """Reads the tree until it shows no fault, as it follows the page a moment later."""
    seen = {}

    def clean():
        seen["faults"] = faults(Tree(browser))
        return not seen["faults"]

    try:
        within(SETTLES, what, clean)
    except Failure:
        raise Failure(f"{what}: {seen['faults']}") from None


class ReaderFocus(PointerHands):
    """The pointer's hands, but for a lay: the focus moved onto the card as a reader moves it,
    past the program, and Enter."""

    def lay(self, player, table, index):
        self.browser.script("document.querySelectorAll('.label[data-element=player1]')"
                            "[arguments[0]].focus()", index)
        self.browser.keys(Keys.ENTER)
        return False


def accessibility_tree(browser, url):
    browser.open(url)
    player = Player(browser, ReaderFocus(browser, doubles=0, meddles=0))
    player.deal()
    for _ in range(TURNS):
        table = player.until(lambda t: t.your_turn, 120.0, "the human's turn")
        last = player.watched()["voices"][-1]
        settled(browser, "the table in the tree", lambda tree: table_faults(tree, table, last))
        say(f"the tree: {len(table.hand)} cards named {table.names()}, the pile, "
            f"{table.ba['name']!r} and the live region saying {last!r}")
        refused = [c["index"] for c in table.hand if not table.may_lay(c["name"])]
        if refused:
            break
        player.draw(table)
    else:
        raise Failure(f"{TURNS} turns with every card fitting: no refusal box to read")
    player.lay(table, refused[0], refuse=True)
    up = player.read()
    settled(browser, "the refusal box in the tree", lambda tree: box_faults(tree, up))
    say(f"the tree: the box is a modal alertdialog named {up.dialog['text']!r} once, the table "
        f"under it gone")


"""What the blind player of tests/e2e/voice_player.py understands of the game's speech.

Every sentence the player decides from is recognised here and nowhere else: the names Orca
says on a focused element, the narrator's sentences, the boxes, and the answers of the keys
the game is getting (Down, D, R, T), whose exact words are not settled yet and so are
recognised loosely, by a word or two each must hold.
"""
import re

COLOURS = ("赤", "青", "黄", "緑")
FACE = r"(?:\d|リバース|スキップ|ドロー2|ワイルド ドロー4|ワイルド)"
CARD = re.compile(rf"^(?:(?P<colour>[赤青黄緑]) )?(?P<face>{FACE})$")
# What Orca says on a focused element: its name, its role, maybe a state.
BUTTON = re.compile(r"^(?P<name>.+?) プッシュボタン\b.*$")
DISCARD = re.compile(rf"^場 (?P<card>(?:[赤青黄緑] )?{FACE})\b")
PILE = "Zorbin 山"
YOUR_TURN = re.compile(
    rf"あなたの番、場は (?P<top>(?:[赤青黄緑] )?{FACE})(?:、ドロー (?P<n>\d+)枚 待ち)?。")
SCORES = "得点 "
WON = "の勝ち。"
MENU_ITEMS = ("ｽﾀｰﾄ(S)", "ﾍﾙﾌﾟ(H)", "ﾊﾞｰｼﾞｮﾝ(A)")
TABLE = "テーブル"
COLOUR_DIALOG = "Color"
COLOUR_QUESTION = "次に出す色を選んでください"
# The boxes, by their text, and the buttons that answer them.
REFUSAL = "このカードは出せません"
CHALLENGE = "チャレンジしますか？"
PLAY_DRAWN = "切りますか？"
SUCCEEDED = "成功！！"
FAILED = "失敗！！"
FINISH = "フィニッシュ"
BOXES = (REFUSAL, CHALLENGE, PLAY_DRAWN, SUCCEEDED, FAILED, FINISH)
OK_BUTTON = "OK"
YES_NO_BUTTONS = ("はい(Y)", "いいえ(N)")
# A computer player's move, as the game tells it: "プレーヤー2 赤 7", "プレーヤー3 2枚 引く".
SEAT_MOVE = re.compile(r"プレーヤー[2-4] [^。]+")
# What Orca puts before a sentence the desktop game announces.
NOTIFICATION = "通知 "
# Orca's echo of a key the player pressed: "tab", "left shift", "return".
KEY_ECHO = re.compile(r"^[a-z][a-z _]*$")

# --- the state of the table, told on demand ---------------------------------------------------
# The discard top's description ("あなたの番。色は 赤、ドロー 2枚 待ち。プレーヤー2 5枚、…") and
# the answer of T, whose words may differ: whose turn it is, the top card, the colour in force
# and a pending draw, each looked for on its own.
WHOSE_TURN = re.compile(r"(?P<seat>あなた|プレーヤー[2-4])の番(?!、場は)|次は ?(?P<next>あなた|プレーヤー[2-4])")
STATE_TOP = re.compile(rf"場(?:は|の(?:カード|一番上)は?)? ?(?P<top>(?:[赤青黄緑] )?{FACE})")
COLOUR_IN_FORCE = re.compile(r"色は ?(?P<colour>[赤青黄緑])")
PENDING_DRAW = re.compile(r"ドロー ?(?P<n>\d+) ?枚 ?待ち")

# --- the answers of the keys to come ------------------------------------------------------------
# Down or Up with no card of the row that may be laid: a short sentence that names the pile.
NO_CARD_FITS = re.compile(r"山")
NEW_KEYS = {"next": "Down", "previous": "Up", "draw": "d", "again": "r", "table": "t"}


def parse_card(name):
    """(colour, face) of a card's spoken name, colour None for a wild laid; else None."""
    found = CARD.match(name)
    return (found.group("colour"), found.group("face")) if found else None


def focus_name(said):
    """The name Orca says of a focused element, without its role."""
    button = BUTTON.match(said)
    return button.group("name") if button else said.rstrip(".")


def fits(card, top, pending):
    """Whether the rules let `card` go on `top`, both (colour, face); on a pending draw only
    a draw card of the same face may be stacked."""
    colour, face = card
    top_colour, top_face = top
    if pending:
        return face == top_face
    return face.startswith("ワイルド") or face == top_face or (colour and colour == top_colour)


class Voice:
    """How the game's own sentences reach the voice. The desktop announces each as a
    notification, which Orca says after "通知"; the page puts each in a live region, which
    Orca says as it is: a sentence of the narrator's, ending in a full stop, and not the
    discard top's name and description. And whether a letter reaches the game: in the page
    Orca's browse mode takes letters as its own keys (Y, N: no box's button)."""

    def __init__(self, prefix, letters):
        self.prefix = prefix
        self.letters = letters

    def announced(self, said):
        if self.prefix:
            return said.startswith(self.prefix)
        return said.endswith("。") and not DISCARD.match(said) and not BUTTON.match(said)

    def box_in(self, said):
        """The box a sentence that is not an announcement says is showing, or None."""
        if self.announced(said):
            return None
        return next((text for text in BOXES if text in said), None)


DESKTOP = Voice(NOTIFICATION, letters=True)
PAGE = Voice("", letters=False)


def your_turn(said):
    """((colour, face) of the top, the draw pending) of the narrator's turn sentence, or None."""
    turn = YOUR_TURN.search(said)
    if not turn:
        return None
    return parse_card(turn.group("top")), int(turn.group("n") or 0)


def table_state(said):
    """What a telling of the table's state holds: {"yours": whether the human is on turn,
    "top": (colour in force, face) or None, "pending": draw pending}; None when it names no
    turn."""
    whose = WHOSE_TURN.search(said)
    if not whose:
        return None
    top = STATE_TOP.search(said)
    card = parse_card(top.group("top")) if top else None
    colour = COLOUR_IN_FORCE.search(said)
    if card and colour:
        card = (colour.group("colour"), card[1])
    pending = PENDING_DRAW.search(said)
    return {"yours": (whose.group("seat") or whose.group("next")) == "あなた", "top": card,
            "colour": colour.group("colour") if colour else None,
            "pending": int(pending.group("n")) if pending else 0}


def computer_clauses(said):
    """The computer players' moves a sentence tells, leaving out the scores at a game's end."""
    return SEAT_MOVE.findall(said.split(SCORES, 1)[0])


def says_no_card_fits(said):
    """Whether a sentence, not a focused card's or the pile's name, says no card may go."""
    name = focus_name(said)
    return not parse_card(name) and not name.startswith(PILE) and bool(NO_CARD_FITS.search(said))

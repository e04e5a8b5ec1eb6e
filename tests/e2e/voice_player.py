"""The blind player of tests/e2e/orca_voice_game.py, and the judgement of what it heard.

The player knows only what the voice said: Speech Dispatcher's messages that began to sound.
It presses one key, waits until the speech it set off has ended, and decides from that and
what it heard before.
"""
import re
import subprocess
import time

# Speech has ended when nothing is spoken and neither log has grown for this long.
QUIET = 1.2
# Orca says a focused card's or button's name first, then its role. Once the name has sounded
# this long the player knows it and presses on, cutting the rest, as a practised listener does.
NAME_HEARD = 1.0
# On a loaded machine Orca may take this long to answer a key: silence before it proves nothing.
ANSWER = 4.0
# Orca's echo of a key the player pressed: "tab", "left shift", "return".
KEY_ECHO = re.compile(r"^[a-z][a-z _]*$")
# The longest one key's speech may take: a whole round's sentence in a slow voice.
SPEAKING = 60.0
# The computer players move in pauses of their own, saying nothing until the human's turn:
# silence this long means the turn was missed, and the player looks at the discard top.
SILENCE = 30.0
# A card laid, the pile pressed or a box answered shows its effect within this.
EFFECT = 20.0
WANTED_HEARD = 0.9
# A game takes a few hundred keys; a player going round in circles is stopped.
MOST_KEYS = 800

COLOURS = ("赤", "青", "黄", "緑")
FACE = r"(?:\d|リバース|スキップ|ドロー2|ワイルド ドロー4|ワイルド)"
CARD = re.compile(rf"^(?:(?P<colour>[赤青黄緑]) )?(?P<face>{FACE})$")
# What Orca says on a focused element: its name, its role, maybe a state.
BUTTON = re.compile(r"^(?P<name>.+?) プッシュボタン\b.*$")
DISCARD = re.compile(rf"^場 (?P<card>(?:[赤青黄緑] )?{FACE})\b")
PILE = "Zorbin 山"
YOUR_TURN = re.compile(rf"あなたの番、場は (?P<top>(?:[赤青黄緑] )?{FACE})(?:、ドロー (?P<n>\d+)枚 待ち)?。")
SCORES = "得点 "
MENU_ITEMS = ("ｽﾀｰﾄ(S)", "ﾍﾙﾌﾟ(H)", "ﾊﾞｰｼﾞｮﾝ(A)")
TABLE = "テーブル"
COLOUR_DIALOG = "Color"
# The boxes, by their text, and the key that answers each.
REFUSAL = "このカードは出せません"
CHALLENGE = "チャレンジしますか？"
PLAY_DRAWN = "切りますか？"
SUCCEEDED = "成功！！"
FAILED = "失敗！！"
FINISH = "フィニッシュ"
BOXES = (REFUSAL, CHALLENGE, PLAY_DRAWN, SUCCEEDED, FAILED, FINISH)
# A computer player's move, as the game tells it: "プレーヤー2 赤 7", "プレーヤー3 2枚 引く".
SEAT_MOVE = re.compile(r"プレーヤー[2-4] [^。]+")
NOTIFICATION = "通知 "


class Failed(Exception):
    pass


def parse_card(name):
    found = CARD.match(name)
    return (found.group("colour"), found.group("face")) if found else None


def fits(card, top, pending):
    """Whether the rules let `card` go on `top`, both (colour, face); on a pending draw only
    a draw card of the same face may be stacked."""
    colour, face = card
    top_colour, top_face = top
    if pending:
        return face == top_face
    return face.startswith("ワイルド") or face == top_face or (colour and colour == top_colour)


class Player:
    def __init__(self, speech, orca_log, game, deadline):
        self.speech = speech
        self.orca = orca_log
        self.game = game
        self.deadline = deadline
        self.keys = []             # (wall clock, keys, why)
        self.read = 0              # messages taken into account so far
        self.boxes = []            # [text, when it was first heard, when answered]
        self.box = None            # the box showing, by its text
        self.colour_dialog = False
        self.turn = None           # (top, pending) once the voice said it is the human's turn
        self.top = None
        self.focus = None          # what the voice last named: "row", "pile", "discard", ...
        self.card = None           # the card of the row last named
        self.row = []              # the cards heard on the last walk of the row
        self.scores = False
        self.finished = False
        self.challenges = 0
        self.laid = None           # ((top, pending), card) of the card last laid
        self.refused = set()

    # --- keys and speech ----------------------------------------------------------------

    def check(self):
        if self.game.poll() is not None:
            raise Failed(f"the program ended with code {self.game.returncode}")
        if time.monotonic() > self.deadline:
            raise Failed("the run's time ran out")

    def press(self, keys, why, glance=False):
        """A real key press to the window that has the keyboard; gives what the voice said for
        it, waiting until the speech ended or, to `glance`, until a name had sounded."""
        self.check()
        if len(self.keys) >= MOST_KEYS:
            raise Failed(f"{MOST_KEYS} keys pressed and the game is not over")
        at = time.time()
        self.keys.append((at, keys, why))
        self.orca.note(f"key {keys} ({why})")
        subprocess.run(["xdotool", "key", "--clearmodifiers", keys], check=True, timeout=30)
        if glance:
            self.name_heard(at)
        return self.listen(wait=not glance)

    def name_heard(self, since, most=SPEAKING):
        """Until something said after `since`, not the key's echo, has sounded NAME_HEARD, or
        the speech has ended, ANSWER after the key at the soonest."""
        end = time.monotonic() + most
        while time.monotonic() < end:
            self.check()
            self.speech.update()
            named = [m for m in self.speech.messages[self.read:]
                     if m.queued >= since and m.began() and not KEY_ECHO.match(m.words)]
            if named and (named[0].ended is not None or time.time() - named[0].begun >= NAME_HEARD):
                return
            now = time.monotonic()
            if (time.time() - since >= ANSWER and now - self.speech.changed >= QUIET and
                    now - self.orca.last >= QUIET and self.speech.idle()):
                return
            time.sleep(0.05)

    def deal(self):
        """Alt+S at a hand's pace: Alt held a moment before and after S. Qt asks Orca about
        each key and, should Orca answer late, handles that key after the next one: S quickly
        followed by Alt's release would read as Alt alone, which opens the menu bar."""
        self.check()
        self.keys.append((time.time(), "alt+s", "deal"))
        self.orca.note("key alt+s (deal), Alt held 0.3 s around S")
        for step in (["keydown", "Alt_L"], ["key", "s"], ["keyup", "Alt_L"]):
            subprocess.run(["xdotool"] + step, check=True, timeout=30)
            time.sleep(0.3)
        return self.listen()

    def settle(self, most=SPEAKING):
        """Until what was set off has been said, or `most` gone."""
        end = time.monotonic() + most
        while time.monotonic() < end:
            self.check()
            self.speech.update()
            now = time.monotonic()
            if (now - self.speech.changed >= QUIET and now - self.orca.last >= QUIET and
                    self.speech.idle()):
                return True
            time.sleep(0.1)
        return False

    def listen(self, most=SPEAKING, wait=True):
        """Waits for the speech to end, unless told not to, and takes in what began to sound
        since the last listening; gives those words."""
        if wait:
            self.settle(most)
        new = self.speech.messages[self.read:]
        self.read = len(self.speech.messages)
        words = [m.words for m in new if m.began()]
        for said in words:
            self.hear(said)
        return words

    def wait_for_speech(self, seconds):
        """Listens until something is said, or `seconds` of silence."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            self.check()
            self.speech.update()
            if len(self.speech.messages) > self.read:
                return self.listen()
            time.sleep(0.2)
        return []

    # --- what the words mean -------------------------------------------------------------

    def hear(self, said):
        box = next((text for text in BOXES if text in said), None)
        if box and not said.startswith(NOTIFICATION):
            if self.box != box:
                self.boxes.append([box, time.time(), None])
            self.box = box
            self.focus = "box"
            return
        if said.startswith(NOTIFICATION):
            turn = YOUR_TURN.search(said)
            if turn:
                self.turn = (parse_card(turn.group("top")), int(turn.group("n") or 0))
                self.top = self.turn[0]
            if SCORES in said and "の勝ち。" in said:
                self.scores = True
            return
        if COLOUR_DIALOG in said.split():
            self.colour_dialog = True
        discard = DISCARD.match(said)
        if discard:
            self.focus = "discard"
            self.top = parse_card(discard.group("card"))
            return
        button = BUTTON.match(said)
        name = button.group("name") if button else said.rstrip(".")
        if name in COLOURS and (self.colour_dialog or not button):
            self.focus = "colour"
            self.colour_dialog = True
            self.card = name
        elif parse_card(name):
            self.focus = "row"
            self.card = name
        elif name.startswith(PILE):
            self.focus = "pile"
        elif name == TABLE:
            self.focus = "table"
        elif name in MENU_ITEMS:
            self.focus = "menu"

    # --- the player's moves --------------------------------------------------------------

    def answer_box(self):
        box = self.box
        if box == CHALLENGE:
            self.challenges += 1
            # The first challenge is taken, to hear how it ends; the rest let by.
            keys, why = ("y", "challenge") if self.challenges == 1 else ("n", "no challenge")
        elif box == PLAY_DRAWN:
            keys, why = "y", "lay the card drawn"
        else:
            keys, why = "Return", "OK"
        if box == FINISH:
            self.finished = True
        if box == REFUSAL and self.laid:
            # The turn is still the player's: another card, or the pile.
            self.refused.add(self.laid)
            self.turn = self.laid[0]
        self.laid = None
        self.boxes[-1][2] = time.time()
        self.box = None
        self.focus = None
        self.press(keys, f"{why}, to {box!r}")

    def choose_colour(self):
        """The colour most held in the row heard last; Tab until the voice names it."""
        held = [parse_card(name)[0] for name in self.row if parse_card(name)[0]]
        wanted = max(COLOURS, key=held.count) if held else COLOURS[0]
        for _ in range(len(COLOURS)):
            if self.focus == "colour" and self.card == wanted:
                break
            self.press("Tab", f"the colour buttons, looking for {wanted}", glance=True)
        chosen = self.card if self.focus == "colour" else "the button focused"
        self.colour_dialog = False
        self.focus = None
        self.press("space", f"choose {chosen}")

    def leave_menu(self):
        self.focus = None
        self.press("Escape", "out of the menu bar")

    def to_row(self):
        """Into the row by way of the pile, so that the voice names the card the focus lands
        on; then to the first card."""
        for _ in range(4):
            if self.focus == "pile":
                break
            if self.focus == "menu":
                self.leave_menu()
                continue
            self.press("Tab", "towards the pile", glance=True)
        if self.focus != "pile":
            raise Failed("Tab never reached the pile")
        self.press("shift+Tab", "back into the row", glance=True)
        if self.focus != "row":
            raise Failed("Shift+Tab from the pile named no card")
        first = self.card
        self.card = None
        self.press("Home", "the first card", glance=True)
        return self.card or first

    def walk(self, top, pending):
        """Home, then Right, hearing each card, until one fits that is not a wild; gives the
        cards heard and the place of the one to lay, or None."""
        self.row = [self.to_row()]
        wild = None
        while True:
            place = len(self.row) - 1
            card = parse_card(self.row[-1])
            if fits(card, top, pending) and ((top, pending), self.row[-1]) not in self.refused:
                if not card[1].startswith("ワイルド"):
                    return place
                wild = place if wild is None else wild
            self.card = None
            self.press("Right", "the next card", glance=True)
            if self.card is None:   # nothing said: the row ended
                break
            self.row.append(self.card)
        if wild is not None:
            for _ in range(len(self.row) - 1 - wild):
                self.press("Left", f"back to {self.row[wild]!r}", glance=True)
        return wild

    def take_turn(self):
        top, pending = self.turn
        self.turn = None
        if top is None:
            raise Failed("the voice named no top card for the turn")
        place = self.walk(top, pending)
        if place is not None:
            self.laid = ((top, pending), self.row[place])
            self.press("Return", f"lay {self.row[place]!r} on {' '.join(filter(None, top))!r}")
        else:
            self.press("Tab", "to the pile: no card fits", glance=True)
            if self.focus != "pile":
                raise Failed("Tab from the row's end did not name the pile")
            self.press("Return", "draw")

    def look_at_the_table(self):
        """Silence, with nothing to answer: the turn may have been told while the player did
        not listen; Tab to the discard top names the top card."""
        for _ in range(4):
            if self.focus == "discard":
                break
            self.press("Tab", "where is the game? towards the discard top", glance=True)
        if self.focus == "discard" and self.top:
            self.turn = (self.top, 0)

    def play(self):
        """A whole game, from the deal to the finish box and the scores."""
        self.listen(most=30)
        self.deal()
        # Alt+S makes ｽﾀｰﾄ the menu bar's current item for a moment, which Orca hears as the
        # focus going there; the table must be named as having it again, or a player would
        # think the menu bar held the keys.
        if self.focus == "menu":
            raise Failed("after Alt+S the voice left the focus on the menu bar")
        while not (self.finished and self.scores):
            if self.box:
                self.answer_box()
            elif self.colour_dialog:
                self.choose_colour()
            elif self.focus == "menu":
                self.leave_menu()
            elif self.turn:
                self.take_turn()
            elif self.finished:
                if not self.wait_for_speech(SILENCE):
                    raise Failed("no scores were said after the finish box")
                continue
            elif not self.wait_for_speech(SILENCE):
                self.look_at_the_table()
        self.settle()


# --- the judgement ----------------------------------------------------------------------


def orca_said(orca_path, transcript_lines):
    """Orca's SPEECH OUTPUT texts, in order."""
    return [line.split(" - SPEECH OUTPUT: ", 1)[1].strip().strip("'").strip()
            for line in transcript_lines(orca_path) if " - SPEECH OUTPUT: " in line]


def computer_moves(messages, orca_texts):
    """Each computer player's move the game told (Orca's notifications, and the messages Speech
    Dispatcher received) with whether it was heard to the end: in its message, or in one
    spoken later that told it again before the next turn."""
    moves = []
    told = [m for m in messages if m.words.startswith(NOTIFICATION)]
    for i, message in enumerate(told):
        later = told[i + 1:]
        until = next((n for n, m in enumerate(later) if YOUR_TURN.search(m.words)), len(later))
        for clause in SEAT_MOVE.findall(message.words):
            heard = message.heard() or any(clause in m.words and m.heard()
                                           for m in later[:until + 1])
            moves.append((clause, heard, message))
    # What Orca said it would speak but Speech Dispatcher never received counts as unheard.
    received = [m.words for m in told]
    for text in orca_texts:
        if text.startswith(NOTIFICATION):
            if text in received:
                received.remove(text)
            else:
                moves += [(clause, False, None) for clause in SEAT_MOVE.findall(text)]
    return moves


def box_hearings(player, messages):
    """For each box shown: how many times its text was spoken to the end while it showed."""
    counted = []
    since = 0.0
    for text, _, answered in player.boxes:
        until = answered if answered is not None else float("inf")
        spoken = [m for m in messages if text in m.words and not m.words.startswith(NOTIFICATION)
                  and since <= m.queued <= until and m.heard()]
        counted.append((text, len(spoken)))
        since = until
    return counted


def transcript(player, messages):
    """The keys pressed and what the voice said, in order of time."""
    events = [(at, f"key   {keys:<10} {why}") for at, keys, why in player.keys]
    for m in messages:
        mark = {"spoken": "heard", "cut": "cut  "}.get(m.state, m.state)
        events.append((m.queued, f"{mark} {m.words}"))
    events.sort(key=lambda e: e[0])
    start = events[0][0] if events else 0
    return [f"{at - start:7.1f}  {what}" for at, what in events]


def play_and_judge(player, transcript_path, orca_path, transcript_lines):
    failure = None
    began = time.monotonic()
    try:
        player.play()
    except Failed as error:
        failure = str(error)
    took = time.monotonic() - began
    player.speech.update()
    player.speech.idle()
    messages = player.speech.messages
    lines = transcript(player, messages)
    moves = computer_moves(messages, orca_said(orca_path, transcript_lines))
    heard = sum(1 for _, h, _ in moves if h)
    lines.append(f"computer moves told {len(moves)}, heard to the end {heard}")
    for clause, h, message in moves:
        if not h:
            lines.append(f"  not heard: {clause!r} ({message.state if message else 'not received'})")
    for text, times in box_hearings(player, messages):
        lines.append(f"box {text!r} spoken {times} times")
        if times != 1 and not failure:
            failure = f"the box {text!r} was spoken {times} times, not once"
    if not moves and not failure:
        failure = "no computer move was told"
    elif moves and heard < WANTED_HEARD * len(moves) and not failure:
        failure = f"only {heard} of {len(moves)} computer moves were heard to the end"
    lines.append(f"the game took {took:.0f} s; {len(player.keys)} keys")
    lines.append("passed" if not failure else f"failed: {failure}")
    with open(transcript_path, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")
    print("orca_voice_game: transcript", flush=True)
    for line in lines:
        print("  " + line, flush=True)
    return 0 if not failure else 1

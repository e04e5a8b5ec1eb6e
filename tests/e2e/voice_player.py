"""The blind player of tests/e2e/orca_voice_game.py.

The player knows only what the voice said to its end (voice_ear.py), understood through
heard_words.py, and listens patiently: before every key the voice is silent, so no key of its
own cuts a sentence. Each turn it lays a card that fits or draws, with today's keys (Tab to
the row, the arrows along it, Enter, Tab to the pile) or, given new_keys, with the keys the
game is getting: Down to the next card that may be laid, D to draw, R to hear the last
sentence again, T for the state of the table. It answers every box and the colour dialog,
and plays on to the finish box and the scores. It keeps every key it pressed and every move
it made, for the figures (voice_figures.py).
"""
import dataclasses
import time

import heard_words as words

# The computer players move in pauses of their own, saying nothing until the human's turn:
# silence this long means the turn was missed, and the player asks where the game is.
SILENCE = 30.0
# A game takes a few hundred keys; a player going round in circles is stopped.
MOST_KEYS = 800
# After an announcement was cut, the rest of the round may still be coming: the player waits
# this long for it before asking.
CUT_WAIT = 6.0
# A player who has asked where the game is this many times in a row, and heard no turn, is
# lost.
MOST_ASKS = 8
# Cards a row may hold: Down can name no more different ones before it comes round again.
ROW = 25


class Failed(Exception):
    pass


@dataclasses.dataclass
class Key:
    at: float          # wall clock
    keys: str
    why: str
    part: str          # "move": making a move; "then": what the move asked (the colour, laying
                       # the card drawn); "ask": learning what was missed; "other"


@dataclasses.dataclass
class Move:
    what: str          # "lay 赤 7", "draw"
    at: float          # the key that made it
    began: float       # the turn's first key


class Player:
    """What the player knows of the table, only as it was heard, and what it did: its keys,
    its moves, the boxes it answered."""

    def __init__(self, ear, note, new_keys=False, voice=words.DESKTOP):
        self.ear = ear
        self.note = note             # a line for Orca's log and the console
        self.new_keys = new_keys
        self.voice = voice
        self.keys = []
        self.moves = []
        self.turn_began = None       # the first key of the turn being played
        self.boxes = []              # [text, when it was first heard, when answered]
        self.surprises = []          # what the game said that a player could not make sense of
        self.box = None              # the box showing, by its text; "?" when only its buttons
        self.button = None           # the box's button last named
        self.colour_dialog = False
        self.turn = None             # (top, pending) once the voice said it is the human's turn
        self.top = None              # (colour in force, face) as last heard
        self.focus = None            # what the voice last named: "row", "pile", "discard", ...
        self.card = None             # the card of the row last named
        self.row = []                # the cards heard on the last walk of the row
        self.unsure = False          # an announcement was cut: something may have been missed
        self.scores = False
        self.finished = False
        self.challenges = 0
        self.laid = None             # ((top, pending), card) of the card last laid
        self.refused = set()
        self.asked = 0               # times asked where the game is since the last move
        self.state_told = False      # whether the asking was answered with the table's state

    # --- keys and what they set off -------------------------------------------------------

    def press(self, keys, why, part="move", move=None):
        """A key, once the voice is silent; gives what was heard for it. `move` names the move
        the key makes."""
        if len(self.keys) >= MOST_KEYS:
            raise Failed(f"{MOST_KEYS} keys pressed and the game is not over")
        at = time.time()
        self.keys.append(Key(at, keys, why, part))
        if part in ("move", "ask") and self.turn_began is None:
            self.turn_began = at
        if move:
            self.moves.append(Move(move, at, self.turn_began))
            self.turn_began = None
            self.asked = 0
        self.note(f"key {keys} ({why})")
        return self.take_in(self.ear.press(keys))

    def deal(self):
        self.keys.append(Key(time.time(), "alt+s", "deal", "other"))
        self.note("key alt+s (deal), Alt held 0.3 s around S")
        return self.take_in(self.ear.press_held("Alt_L", "s"))

    def take_in(self, heard):
        for said in heard.words:
            self.hear(said)
        if any(self.voice.announced(m.words) for m in heard.cut) and not self.turn:
            self.unsure = True
        return heard

    def wait(self, seconds):
        """What is said next, or None after `seconds` of silence."""
        heard = self.ear.wait_for_speech(seconds)
        return heard and self.take_in(heard)

    # --- what the words mean ----------------------------------------------------------------

    def hear(self, said):
        box = self.voice.box_in(said)
        if box:
            if self.box == "?":
                # The box its buttons told of, its text said after them (as on the page).
                self.boxes[-1][0] = box
            elif self.box != box:
                self.boxes.append([box, time.time(), None])
            self.box = box
            self.focus = "box"
            return
        if self.voice.announced(said):
            turn = words.your_turn(said)
            if turn:
                self.turn = turn
                self.top = turn[0]
                self.unsure = False
            elif words.table_state(said):
                self.learn(words.table_state(said))
            if words.SCORES in said and words.WON in said:
                self.scores = True
            return
        if words.COLOUR_DIALOG in said.split():
            self.colour_dialog_opened()
        discard = words.DISCARD.match(said)
        if discard:
            self.focus = "discard"
            self.top = words.parse_card(discard.group("card"))
        if words.table_state(said):
            self.learn(words.table_state(said))
        if discard:
            return
        name = words.focus_name(said)
        if name in words.COLOURS:
            # Only the colour dialog's buttons are named by a colour alone.
            self.colour_dialog_opened()
            self.focus = "colour"
            self.card = name
        elif words.parse_card(name):
            self.focus = "row"
            self.card = name
        elif name.startswith(words.PILE):
            self.focus = "pile"
        elif name == words.TABLE:
            self.focus = "table"
        elif name in words.MENU_ITEMS:
            self.focus = "menu"
        elif (name == words.OK_BUTTON or name in words.YES_NO_BUTTONS) and \
                not self.colour_dialog:
            self.button = name
            if not self.box:
                # A box whose text was not heard to its end: its buttons tell what it asks.
                self.boxes.append(["?", time.time(), None])
                self.box = "?"
                self.focus = "box"

    def colour_dialog_opened(self):
        """The colour dialog is kept with the boxes, to tell whether its text was heard."""
        if not self.colour_dialog:
            self.boxes.append([words.COLOUR_DIALOG, time.time(), None])
        self.colour_dialog = True

    def learn(self, state):
        """The state of the table as told on asking: the top card, and the turn if it is the
        human's."""
        self.state_told = True
        if state["top"]:
            self.top = state["top"]
        elif state["colour"] and self.top:
            self.top = (state["colour"], self.top[1])
        if state["yours"] and self.top:
            self.turn = (self.top, state["pending"])
            self.unsure = False

    # --- boxes and the colour dialog ----------------------------------------------------------

    def answer_box(self):
        box = self.box
        part = {words.REFUSAL: "move", words.PLAY_DRAWN: "then"}.get(box, "other")
        if box == words.CHALLENGE:
            self.challenges += 1
            # The first challenge is taken, to hear how it ends; the rest let by.
            keys, why = ("y", "challenge") if self.challenges == 1 else ("n", "no challenge")
        elif box == words.PLAY_DRAWN:
            keys, why = "y", "lay the card drawn"
        elif box == "?":
            keys, why = "Return", "the box whose text was cut: its focused button"
        else:
            keys, why = "Return", "OK"
        if keys in ("y", "n") and not self.voice.letters:
            keys = self.to_button(words.YES_NO_BUTTONS[keys == "n"], part)
        if box == words.FINISH:
            self.finished = True
        if box == words.REFUSAL and self.laid:
            # The turn is still the player's: another card, or the pile.
            self.refused.add(self.laid)
            self.turn = self.laid[0]
            move = self.moves.pop()
            self.turn_began = move.began
        self.laid = None
        self.boxes[-1][2] = time.time()
        self.box = None
        self.focus = None
        self.press(keys, f"{why}, to {box!r}", part)

    def to_button(self, wanted, part):
        """Tab round the box's buttons until the voice names `wanted`; gives the key that
        presses it."""
        for _ in range(len(words.YES_NO_BUTTONS) + 1):
            self.button = None
            self.press("Tab", f"to {wanted}", part)
            if self.button == wanted:
                break
        return "Return"

    def choose_colour(self):
        """Today: the colour most held in the row heard last, Tab until the voice names it.
        With the new keys, which walk no row, the colour the dialog opens on."""
        held = [words.parse_card(name)[0] for name in self.row if words.parse_card(name)[0]]
        wanted = max(words.COLOURS, key=held.count) if held else words.COLOURS[0]
        if self.new_keys and self.focus == "colour":
            wanted = self.card
        for _ in range(len(words.COLOURS)):
            if self.focus == "colour" and self.card == wanted:
                break
            self.press("Tab", f"the colour buttons, looking for {wanted}", "then")
        chosen = self.card if self.focus == "colour" else "the button focused"
        self.boxes[-1][2] = time.time()
        self.colour_dialog = False
        self.focus = None
        self.press("space", f"choose {chosen}", "then")

    def leave_menu(self):
        self.focus = None
        self.press("Escape", "out of the menu bar", "other")

    # --- a turn with today's keys ---------------------------------------------------------------

    def to_row(self):
        """To the row's first card, hearing its name, which it gives. In the row on a card not
        named (after a card laid), Home names the first card, or says nothing when the focus
        is on it; else Tab until the voice names the card the focus is on (from the pile
        Shift+Tab goes back to it), and Home."""
        on_first = False
        if self.focus == "row" and not self.card:
            self.press("Home", "the first card")
            if self.card:
                return self.card
            on_first = True
        for _ in range(5):
            if self.focus == "row" and self.card:
                break
            if self.focus == "menu":
                self.leave_menu()
                continue
            if self.focus == "pile":
                self.press("shift+Tab", "back into the row")
            else:
                self.press("Tab", "towards the row")
        if self.focus != "row" or not self.card:
            raise Failed("Tab and Shift+Tab never named a card of the row")
        first = self.card
        if on_first:
            return first
        self.card = None
        self.press("Home", "the first card")
        return self.card or first

    def walk(self, top, pending):
        """Home, then Right, hearing each card, until one fits that is not a wild; gives the
        place of the one to lay, or None."""
        self.row = [self.to_row()]
        wild = None
        while True:
            place = len(self.row) - 1
            card = words.parse_card(self.row[-1])
            refused = ((top, pending), self.row[-1]) in self.refused
            if words.fits(card, top, pending) and not refused:
                if not card[1].startswith("ワイルド"):
                    return place
                wild = place
            self.card = None
            self.press("Right", "the next card")
            if self.card is None:   # nothing said: the row ended
                break
            self.row.append(self.card)
        if wild is not None:
            self.back_to(wild)
        return wild

    def back_to(self, place):
        """From the row's end, where Right said nothing, back to the card at `place`, by Home
        when that is shorter. Left names the last card if Right had gone on past the row (on
        the page, in Orca's browse mode), else the one before it; nothing in a row of one."""
        self.card = None
        self.press("Left", f"back to {self.row[place]!r}")
        at = len(self.row) - (2 if self.card and self.card != self.row[-1] else 1)
        if 1 + place < at - place:
            self.press("Home", f"the first card, on the way to {self.row[place]!r}")
            at = 0
        while at != place:
            key = "Left" if at > place else "Right"
            self.press(key, f"back to {self.row[place]!r}")
            at += -1 if key == "Left" else 1
        if self.card is not None and self.card != self.row[place]:
            raise Failed(f"walking back to {self.row[place]!r} the voice named {self.card!r}")

    def turn_with_todays_keys(self, top, pending):
        place = self.walk(top, pending)
        if place is not None:
            self.lay(top, pending, self.row[place])
            return
        self.press("Tab", "to the pile: no card fits")
        if self.focus != "pile":
            raise Failed("Tab from the row's end did not name the pile")
        self.press("Return", "draw", move="draw")

    def lay(self, top, pending, card):
        self.laid = ((top, pending), card)
        self.focus, self.card = "row", None
        self.press("Return", f"lay {card!r} on {' '.join(filter(None, top))!r}",
                   move=f"lay {card}")

    # --- a turn with the new keys ----------------------------------------------------------------

    def turn_with_new_keys(self, top, pending):
        """Down until it names a card not refused this turn, and Enter; D when Down says none
        may go, or comes round to a card already tried. Down that says nothing left the focus
        where it was: on the only card that may be laid."""
        tried = []
        for _ in range(ROW):
            before = self.card if self.focus == "row" else None
            heard = self.press(words.NEW_KEYS["next"], "the next card that may be laid")
            if any(words.says_no_card_fits(said) for said in heard.words):
                break
            named = [words.focus_name(said) for said in heard.words
                     if words.parse_card(words.focus_name(said))]
            spoken = [said for said in heard.words if not words.KEY_ECHO.match(said)]
            if named:
                card = named[-1]
            elif not spoken and self.focus == "row":
                card = before or "the card the focus is on"
                if ((top, pending), card) in self.refused:
                    break
            else:
                raise Failed(f"Down named neither a card nor the pile: the voice said "
                             f"{heard.words}")
            if card in tried:
                break
            tried.append(card)
            if ((top, pending), card) in self.refused:
                continue
            named = words.parse_card(card)
            if named and not words.fits(named, top, pending):
                self.surprises.append(f"Down named {card!r}, which does not fit "
                                      f"{' '.join(filter(None, top))!r}")
            self.lay(top, pending, card)
            return
        self.press(words.NEW_KEYS["draw"], "draw: no card may be laid", move="draw")

    def take_turn(self):
        top, pending = self.turn
        self.turn = None
        if top is None:
            raise Failed("the voice named no top card for the turn")
        if self.new_keys:
            self.turn_with_new_keys(top, pending)
        else:
            self.turn_with_todays_keys(top, pending)

    # --- a turn not heard -------------------------------------------------------------------------

    def ask_again(self):
        """The turn may have come unheard. With the new keys: R for the sentence cut, T for
        the table after a silence. Today: the discard top (Tab onto it, or off it and back
        when it is there already), whose description tells whose turn it is. Orca on the
        desktop says its name alone: after a silence longer than any of the computers' rounds
        the turn is then taken to be the human's, on the top card named."""
        cut, self.unsure = self.unsure, False
        self.asked += 1
        if self.asked > MOST_ASKS:
            raise Failed(f"asked {MOST_ASKS} times in a row where the game is, and no turn came")
        self.state_told = False
        if self.new_keys:
            key, why = ((words.NEW_KEYS["again"], "the sentence that was cut, again") if cut
                        else (words.NEW_KEYS["table"], "where is the game? the table's state"))
            self.press(key, why, "ask")
            return
        if self.focus == "discard":
            self.press("shift+Tab", "off the discard top, to hear it again", "ask")
        for _ in range(4):
            if self.focus == "discard" or self.box or self.colour_dialog or self.turn:
                break
            self.press("Tab", "where is the game? towards the discard top", "ask")
        if self.focus == "discard" and self.top and not (self.turn or self.state_told or cut):
            self.turn = (self.top, 0)

    def play(self):
        """A whole game, from the deal to the finish box and the scores."""
        self.take_in(self.ear.listen(most=30))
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
                if not self.wait(SILENCE):
                    raise Failed("no scores were said after the finish box")
            elif not self.wait(CUT_WAIT if self.unsure else SILENCE):
                self.ask_again()
        self.ear.listen()

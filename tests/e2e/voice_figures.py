"""The figures of a blind player's game (tests/e2e/voice_player.py), and the judgement on them.

From the keys the player pressed, the moves it made and Speech Dispatcher's messages:

  - keys a move: the keys pressed to make the moves (a move is a card laid or a draw), with
    those a move asked for (the colour, laying the card drawn) and those pressed to learn what
    was missed, over the moves; the keys that answered the computers' doings (the challenge,
    its outcome, the finish box) and the deal apart;
  - each turn, from one move of the human's to the next: how long the voice sounded in it
    (the listening) and how long it took;
  - each computer player's move the game told, and whether it was heard to its end, as told
    or told again before the human's next move;
  - each box and colour dialog, and how many times its text was heard to its end while it
    showed;
  - each of the human's turns, and whether the narrator's turn sentence was heard to its end
    before its first key.

Today's criteria, which CI holds the game to, are nine in ten computer moves heard and each
box heard once. The strict ones, which the game is about to meet: every computer move heard,
every box and colour dialog heard once, the turn sentence heard at every turn, at most 2.5
keys a move, and nothing said that the player could not make sense of.
"""
import dataclasses
import statistics

import heard_words as words

WANTED_HEARD = 0.9
STRICT_KEYS_A_MOVE = 2.5


@dataclasses.dataclass
class Figures:
    moves: int = 0
    draws: int = 0
    move_keys: int = 0
    other_keys: int = 0
    listening: list = dataclasses.field(default_factory=list)   # seconds a turn
    turn_times: list = dataclasses.field(default_factory=list)
    computer_moves: list = dataclasses.field(default_factory=list)  # (clause, how, message)
    boxes: list = dataclasses.field(default_factory=list)       # (text, times heard)
    turn_sentences: list = dataclasses.field(default_factory=list)  # (move, how)
    game_time: float = 0.0

    @property
    def keys_a_move(self):
        return self.move_keys / self.moves if self.moves else float("inf")

    def heard_moves(self, how=("as told", "told again")):
        return sum(1 for _, heard, _ in self.computer_moves if heard in how)

    def heard_turns(self, how=("as told", "told again")):
        return sum(1 for _, heard in self.turn_sentences if heard in how)

    def summary(self):
        def median(values):
            return f"{statistics.median(values):.1f} s" if values else "none"
        boxes_once = sum(1 for _, times in self.boxes if times == 1)
        a_move = f"{self.keys_a_move:.2f}" if self.moves else "no"
        return (f"figures: {self.moves} moves ({self.draws} draws); "
                f"{a_move} keys a move ({self.move_keys} keys, "
                f"{self.other_keys} others); listening a turn median {median(self.listening)}, "
                f"a turn median {median(self.turn_times)}; computer moves heard to the end "
                f"{self.heard_moves()} of {len(self.computer_moves)} "
                f"({self.heard_moves(('as told',))} as told); boxes heard once {boxes_once} of "
                f"{len(self.boxes)}; turn sentence heard {self.heard_turns()} of "
                f"{len(self.turn_sentences)} turns ({self.heard_turns(('as told',))} as told); "
                f"the game {self.game_time:.0f} s")


def orca_said(orca_path, transcript_lines):
    """Orca's SPEECH OUTPUT texts, in order."""
    return [line.split(" - SPEECH OUTPUT: ", 1)[1].strip().strip("'").strip()
            for line in transcript_lines(orca_path) if " - SPEECH OUTPUT: " in line]


def answers_to_asking(keys, messages):
    """The messages that answered a key pressed to learn what was missed (R, T, the discard
    top): they tell again, they tell nothing new."""
    told_again = set()
    for i, key in enumerate(keys):
        if key.part != "ask":
            continue
        until = keys[i + 1].at if i + 1 < len(keys) else float("inf")
        told_again.update(id(m) for m in messages if key.at <= m.queued < until)
    return told_again


def computer_moves(messages, orca_texts, moves, told_again, voice=words.DESKTOP):
    """Each computer player's move the game told, with how it was heard: "as told", "told
    again" (in a message heard to its end before the human's next move), or "not heard"."""
    found = []
    told = [m for m in messages if voice.announced(m.words) and id(m) not in told_again]
    for message in told:
        until = next((move.at for move in moves if move.at > message.queued), float("inf"))
        later = [m for m in messages if message.queued < m.queued < until and m.heard()]
        for clause in words.computer_clauses(message.words):
            if message.heard():
                how = "as told"
            elif any(clause in m.words for m in later):
                how = "told again"
            else:
                how = "not heard"
            found.append((clause, how, message))
    # What Orca said it would speak but Speech Dispatcher never received counts as unheard.
    received = [m.words for m in messages if voice.announced(m.words)]
    for text in orca_texts:
        if voice.announced(text):
            if text in received:
                received.remove(text)
            else:
                found += [(clause, "not heard", None) for clause in words.computer_clauses(text)]
    return found


def box_hearings(boxes, messages, voice=words.DESKTOP):
    """For each box shown: how many times its text was heard to its end while it showed; a
    box's text that sounded, or was queued, outside every box the player knew of is a box
    not heard."""
    counted = []
    since = 0.0
    known = set()
    for text, _, answered in boxes:
        until = answered if answered is not None else float("inf")
        said = words.COLOUR_QUESTION if text == words.COLOUR_DIALOG else text
        showing = [m for m in messages if since <= m.queued <= until and
                   (voice.box_in(m.words) or words.COLOUR_QUESTION in m.words)]
        known.update(id(m) for m in showing)
        counted.append((text, sum(1 for m in showing if m.heard() and said in m.words)))
        since = until
    for m in messages:
        if voice.box_in(m.words) and id(m) not in known:
            counted.append((voice.box_in(m.words), 0))
    return counted


def turn_sentences(moves, messages, dealt):
    """For each move: whether the turn sentence was heard before its turn's first key, "as
    told" (the first one said) or "told again", else "not heard"."""
    found = []
    since = dealt
    for move in moves:
        said = [m for m in messages if since <= m.queued <= move.began and
                words.your_turn(m.words)]
        if said and said[0].heard():
            how = "as told"
        elif any(m.heard() for m in said):
            how = "told again"
        else:
            how = "not heard"
        found.append((move, how))
        since = move.at
    return found


def sounding(messages, start, end):
    """Seconds the voice sounded between start and end."""
    total = 0.0
    for m in messages:
        if m.begun is None:
            continue
        stop = m.ended if m.ended is not None else m.cut
        if stop is None:
            continue
        total += max(0.0, min(stop, end) - max(m.begun, start))
    return total


def figures_of(player, messages, orca_texts, game_time):
    voice = player.voice
    dealt = next((k.at for k in player.keys if k.why == "deal"), 0.0)
    figures = Figures(game_time=game_time)
    figures.moves = len(player.moves)
    figures.draws = sum(1 for move in player.moves if move.what == "draw")
    figures.move_keys = sum(1 for k in player.keys if k.part != "other")
    figures.other_keys = len(player.keys) - figures.move_keys
    start = dealt
    for move in player.moves:
        figures.listening.append(sounding(messages, start, move.at))
        figures.turn_times.append(move.at - start)
        start = move.at
    told_again = answers_to_asking(player.keys, messages)
    figures.computer_moves = computer_moves(messages, orca_texts, player.moves, told_again,
                                            voice)
    figures.boxes = box_hearings(player.boxes, messages, voice)
    figures.turn_sentences = turn_sentences(player.moves, messages, dealt)
    return figures


def judged(figures, surprises, strict):
    """The first criterion the game failed, or None."""
    for text, times in figures.boxes:
        # Today's criteria leave the colour dialog out: they were set before it was counted.
        if times != 1 and (strict or text != words.COLOUR_DIALOG):
            return f"the box {text!r} was heard to its end {times} times, not once"
    moves = figures.computer_moves
    if not moves:
        return "no computer move was told"
    heard = figures.heard_moves()
    if not strict:
        if heard < WANTED_HEARD * len(moves):
            return f"only {heard} of {len(moves)} computer moves were heard to the end"
        return None
    if heard < len(moves):
        return f"{len(moves) - heard} of {len(moves)} computer moves were not heard to the end"
    missed = len(figures.turn_sentences) - figures.heard_turns()
    if missed:
        return f"the turn sentence was not heard at {missed} of {figures.moves} turns"
    if figures.keys_a_move > STRICT_KEYS_A_MOVE:
        return f"{figures.keys_a_move:.2f} keys a move, more than {STRICT_KEYS_A_MOVE}"
    if surprises:
        return f"the voice said what a player could not follow: {surprises[0]}"
    return None


def transcript(player, messages, figures):
    """The keys pressed, the moves they made and what the voice said, in order of time, then
    what was not heard."""
    events = [(k.at, 0, f"key   {k.keys:<10} {k.why}" + ("" if k.part in ("move", "then") else
                                                        f" [{k.part}]")) for k in player.keys]
    for n, move in enumerate(player.moves, 1):
        events.append((move.at, 1, f"move {n}: {move.what}"))
    for m in messages:
        mark = {"spoken": "heard", "cut": "cut  "}.get(m.state, m.state)
        events.append((m.queued, 2, f"{mark} {m.words}"))
    events.sort(key=lambda e: (e[0], e[1]))
    start = events[0][0] if events else 0
    lines = [f"{at - start:7.1f}  {what}" for at, _, what in events]
    for clause, how, message in figures.computer_moves:
        if how == "not heard":
            lines.append(f"  computer move not heard: {clause!r} "
                         f"({message.state if message else 'not received'})")
    for n, (_, how) in enumerate(figures.turn_sentences, 1):
        if how == "not heard":
            lines.append(f"  turn sentence not heard before move {n}")
    for text, times in figures.boxes:
        lines.append(f"box {text!r} heard to its end {times} times")
    lines += [f"  surprise: {s}" for s in player.surprises]
    return lines

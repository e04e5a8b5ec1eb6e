#!/usr/bin/python3
"""The blind player's decisions and the figures' judgement, on scripted speech.

A whole voice game (orca_voice_game.py) takes minutes and cannot reach the keys the game is
still getting; here each case gives the speech a turn would bring and checks the keys the
player answers it with, and the judgement of what a game's messages say was heard. No
display, no Orca:

    /usr/bin/python3 tests/e2e/voice_player_cases.py
"""
import dataclasses
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import heard_words  # noqa: E402  (found through the path above)
import voice_ear  # noqa: E402
import voice_figures  # noqa: E402
import voice_player  # noqa: E402

TURN = "通知 プレーヤー2 赤 5。プレーヤー3 赤 7。プレーヤー4 1枚 引く。あなたの番、場は 赤 7。"


@dataclasses.dataclass
class Said:
    words: str
    whole: bool = True
    queued: float = 0.0

    def heard(self):
        return self.whole

    def began(self):
        return True


class ScriptEnded(Exception):
    pass


class ScriptedEar:
    """Answers each key with the speech its step gives; a step ("", ...) is speech that comes
    of itself, heard when the player next waits. Speech is a text, heard to its end, or a text
    in a tuple, cut."""

    def __init__(self, steps):
        self.steps = list(steps)
        self.pressed = []
        self.waited = 0.0

    @staticmethod
    def heard(speech):
        said = [Said(s[0], False) if isinstance(s, tuple) else Said(s) for s in speech]
        return voice_ear.Heard([s for s in said if s.whole], [s for s in said if not s.whole])

    def press(self, keys):
        if not self.steps:
            raise ScriptEnded
        expected, speech = self.steps.pop(0)
        if expected != keys:
            raise AssertionError(f"pressed {keys!r} where the script expects {expected!r}; "
                                 f"pressed so far {self.pressed}")
        self.pressed.append(keys)
        return self.heard(speech)

    def press_held(self, modifier, key):
        return self.press(f"{modifier}+{key}")

    def listen(self, since=None, most=None):
        if self.steps and self.steps[0][0] == "":
            return self.heard(self.steps.pop(0)[1])
        return voice_ear.Heard([], [])

    def wait_for_speech(self, seconds):
        if not self.steps:
            raise ScriptEnded
        if self.steps[0][0] != "":
            return None
        return self.listen()


def played(steps, new_keys, voice=heard_words.DESKTOP):
    """The keys the player pressed on the script, after the deal, and the player."""
    ear = ScriptedEar([("Alt_L+s", ["テーブル."])] + steps)
    player = voice_player.Player(ear, lambda line: None, new_keys=new_keys, voice=voice)
    try:
        player.play()
    except ScriptEnded:
        pass
    return ear.pressed[1:], player


class NewKeys(unittest.TestCase):
    # (case, the steps after the deal, the moves made)
    CASES = [
        ("Down names a card that fits: Enter",
         [("", [TURN]), ("Down", ["赤 2 プッシュボタン."]), ("Return", ["通知 あなた 赤 2。"])],
         ["lay 赤 2"]),
        ("Down says no card may go, naming the pile: D",
         [("", [TURN]), ("Down", ["通知 出せるカードはありません。山から引きます。"]),
          ("d", ["通知 あなた 1枚 引く、青 3。"])],
         ["draw"]),
        ("the turn sentence cut: R, then the move",
         [("", [(TURN,)]), ("r", [TURN]), ("Down", ["赤 2 プッシュボタン."]),
          ("Return", [])],
         ["lay 赤 2"]),
        ("silence: T tells the table, the human on turn",
         [("t", ["通知 あなたの番。場は 青 7、色は 青。プレーヤー2 5枚。"]),
          ("Down", ["青 1 プッシュボタン."]), ("Return", [])],
         ["lay 青 1"]),
        ("a card refused: OK, Down to the next, Enter",
         [("", [TURN]), ("Down", ["赤 2 プッシュボタン."]),
          ("Return", ["このカードは出せません ダイアログ.", "OK プッシュボタン."]),
          ("Return", ["赤 2 プッシュボタン."]), ("Down", ["黄 7 プッシュボタン."]),
          ("Return", [])],
         ["lay 黄 7"]),
        ("Down comes round to the card refused: D",
         [("", [TURN]), ("Down", ["赤 2 プッシュボタン."]),
          ("Return", ["このカードは出せません ダイアログ.", "OK プッシュボタン."]),
          ("Return", ["赤 2 プッシュボタン."]), ("Down", []), ("d", [])],
         ["draw"]),
        ("a wild laid: the colour the dialog opens on",
         [("", [TURN]), ("Down", ["ワイルド プッシュボタン."]),
          ("Return", ["Color ダイアログ.", "緑 プッシュボタン."]), ("space", [])],
         ["lay ワイルド"]),
        ("a card drawn that fits: Yes to laying it",
         [("", [TURN]), ("Down", ["通知 出せるカードはありません、山。"]),
          ("d", ["通知 あなた 1枚 引く、赤 9。", "切りますか？ ダイアログ.", "はい(Y) プッシュボタン."]),
          ("y", [])],
         ["draw"]),
    ]

    def test_moves(self):
        for case, steps, moves in self.CASES:
            with self.subTest(case):
                pressed, player = played(steps, new_keys=True)
                want = [key for key, _ in steps if key]
                self.assertEqual(pressed, want)
                self.assertEqual([m.what for m in player.moves], moves)

    def test_down_unanswered_fails(self):
        """The game without the key: Down says nothing and the focus is nowhere known."""
        with self.assertRaisesRegex(voice_player.Failed, "Down named neither"):
            played([("", [TURN]), ("Down", ["down"])], new_keys=True)


class TodaysKeys(unittest.TestCase):
    CASES = [
        ("into the row, Home, Right to a card that fits",
         [("", [TURN]), ("Tab", ["tab", "青 3 プッシュボタン."]), ("Home", ["黄 1 プッシュボタン."]),
          ("Right", ["青 3 プッシュボタン."]), ("Right", ["赤 4 プッシュボタン."]),
          ("Return", ["return", "通知 あなた 赤 4。"])],
         ["lay 赤 4"]),
        ("Home says nothing on the first card; a wild kept for last",
         [("", [TURN]), ("Tab", ["ワイルド プッシュボタン."]), ("Home", []),
          ("Right", ["青 3 プッシュボタン."]), ("Right", []), ("Left", ["ワイルド プッシュボタン."]),
          ("Return", ["Color ダイアログ.", "赤 プッシュボタン."]), ("Tab", ["青 プッシュボタン."]),
          ("space", [])],
         ["lay ワイルド"]),
        ("a wild near the start of a long row: Home and Right back to it",
         [("", [TURN]), ("Tab", ["青 3 プッシュボタン."]), ("Home", ["ワイルド プッシュボタン."]),
          ("Right", ["青 3 プッシュボタン."]), ("Right", ["黄 1 プッシュボタン."]),
          ("Right", ["緑 5 プッシュボタン."]), ("Right", ["青 9 プッシュボタン."]), ("Right", []),
          ("Left", ["緑 5 プッシュボタン."]), ("Home", ["ワイルド プッシュボタン."]),
          ("Return", ["Color ダイアログ.", "青 プッシュボタン."]), ("space", [])],
         ["lay ワイルド"]),
        ("no card fits: the row's end, Tab to the pile, Enter",
         [("", [TURN]), ("Tab", ["青 3 プッシュボタン."]), ("Home", []), ("Right", []),
          ("Tab", ["Zorbin 山 プッシュボタン."]), ("Return", ["通知 あなた 1枚 引く、黄 2。"])],
         ["draw"]),
        ("after a card laid, Home names the first card",
         [("", [TURN]), ("Tab", ["赤 3 プッシュボタン."]), ("Home", []), ("Return", []),
          ("", [TURN]), ("Home", ["青 1 プッシュボタン."]), ("Right", ["赤 9 プッシュボタン."]),
          ("Return", [])],
         ["lay 赤 3", "lay 赤 9"]),
        ("after a card laid at the first place, Home says nothing: Tab, Shift+Tab name it",
         [("", [TURN]), ("Tab", ["赤 3 プッシュボタン."]), ("Home", []), ("Return", []),
          ("", [TURN]), ("Home", []), ("Tab", ["Zorbin 山 プッシュボタン."]),
          ("shift+Tab", ["赤 9 プッシュボタン."]), ("Return", [])],
         ["lay 赤 3", "lay 赤 9"]),
        ("from the pile, Shift+Tab back into the row",
         [("", [TURN]), ("Tab", ["Zorbin 山 プッシュボタン."]),
          ("shift+Tab", ["赤 3 プッシュボタン."]), ("Home", []), ("Return", [])],
         ["lay 赤 3"]),
        ("a round cut: the discard top's description tells the turn",
         [("", [(TURN,)]), ("Tab", ["Zorbin 山 プッシュボタン."]),
          ("Tab", ["場 赤 7 ラベル. あなたの番。色は 赤。プレーヤー2 5枚、プレーヤー3 4枚。"]),
          ("Tab", ["赤 1 プッシュボタン."]), ("Home", []), ("Return", [])],
         ["lay 赤 1"]),
        ("silence, and the discard top named without its description: the turn is taken",
         [("Tab", ["Zorbin 山 プッシュボタン."]), ("Tab", ["場 黄 ワイルド ドロー4 ラベル."]),
          ("Tab", ["赤 1 プッシュボタン."]), ("Home", []), ("Right", ["黄 3 プッシュボタン."]),
          ("Return", [])],
         ["lay 黄 3"]),
        ("silence, and the description says a computer is on turn: the player waits",
         [("Tab", ["Zorbin 山 プッシュボタン."]),
          ("Tab", ["場 赤 7 ラベル. プレーヤー3の番。色は 赤。"]), ("", [TURN]),
          ("Tab", ["赤 1 プッシュボタン."]), ("Home", []), ("Return", [])],
         ["lay 赤 1"]),
        ("a box whose text was cut: its OK button",
         [("", [("このカードは出せません ダイアログ.",), "OK プッシュボタン."]),
          ("Return", [])],
         []),
    ]

    def test_moves(self):
        for case, steps, moves in self.CASES:
            with self.subTest(case):
                pressed, player = played(steps, new_keys=False)
                self.assertEqual(pressed, [key for key, _ in steps if key])
                self.assertEqual([m.what for m in player.moves], moves)


class OnThePage(unittest.TestCase):
    """The page's live region is said as it is, and its boxes' buttons before their text."""
    ROUND = TURN.removeprefix(heard_words.NOTIFICATION)

    def test_moves(self):
        cases = [
            ("the round's sentence from the live region",
             [("", [self.ROUND]), ("Tab", ["赤 2 プッシュボタン."]), ("Home", []),
              ("Return", ["あなた 赤 2。"])],
             ["lay 赤 2"], []),
            ("a box's buttons, then its text: one box, heard",
             [("", [self.ROUND]), ("Tab", ["青 2 プッシュボタン."]), ("Home", []),
              ("Right", ["赤 2."]),
              ("Return", ["OK プッシュボタン.", "警告 このカードは出せません.", "OK プッシュボタン."]),
              ("Return", ["赤 2 プッシュボタン."])],
             [], [["このカードは出せません"]]),
            ("Right went on past the row: Left comes back onto its last card",
             [("", [self.ROUND]), ("Tab", ["ワイルド プッシュボタン."]), ("Home", []),
              ("Right", ["青 3."]), ("Right", []), ("Left", ["青 3."]), ("Left", ["ワイルド."]),
              ("Return", ["あなた ワイルド。"])],
             ["lay ワイルド"], []),
            ("a question: Tab to the button wanted and Enter, as Orca's browse mode takes Y",
             [("", [self.ROUND]), ("Tab", ["青 2 プッシュボタン."]), ("Home", []), ("Right", []),
              ("Tab", ["Zorbin 山 プッシュボタン."]),
              ("Return", ["はい(Y) プッシュボタン.", "いいえ(N) プッシュボタン.", "警告 切りますか？",
                          "はい(Y) プッシュボタン.", "いいえ(N) プッシュボタン."]),
              ("Tab", ["いいえ(N) プッシュボタン."]), ("Tab", ["はい(Y) プッシュボタン."]),
              ("Return", [])],
             ["draw"], [["切りますか？"]]),
        ]
        for case, steps, moves, boxes in cases:
            with self.subTest(case):
                pressed, player = played(steps, new_keys=False, voice=heard_words.PAGE)
                self.assertEqual(pressed, [key for key, _ in steps if key])
                self.assertEqual([m.what for m in player.moves], moves)
                self.assertEqual([box[:1] for box in player.boxes], boxes)


    def test_colour_dialog_found_by_its_buttons(self):
        """A dialog whose text is not said is answered once found, and kept as not heard."""
        steps = [("", [self.ROUND]), ("Tab", ["ワイルド プッシュボタン."]), ("Home", []),
                 ("Right", []), ("Left", []), ("Return", ["あなた ワイルド。"]),
                 ("Tab", ["赤 プッシュボタン."]),
                 ("space", [])]
        pressed, player = played(steps, new_keys=False, voice=heard_words.PAGE)
        self.assertEqual(pressed, [key for key, _ in steps if key])
        self.assertEqual([box[0] for box in player.boxes], [heard_words.COLOUR_DIALOG])
        self.assertEqual(voice_figures.box_hearings(player.boxes, []),
                         [(heard_words.COLOUR_DIALOG, 0)])


@dataclasses.dataclass
class Message:
    """A message as the Speech Dispatcher log gives it."""
    words: str
    queued: float
    begun: float = None
    ended: float = None
    cut: float = None

    @property
    def state(self):
        return "spoken" if self.ended is not None else "cut"

    def heard(self):
        return self.ended is not None

    def began(self):
        return self.begun is not None


def spoken(words, at, seconds, whole=True):
    return Message(words, at, at, at + seconds if whole else None,
                   None if whole else at + seconds / 2)


class Judgement(unittest.TestCase):
    ROUND = "通知 プレーヤー2 赤 5。プレーヤー3 1枚 引く。あなたの番、場は 赤 5。"

    def moves(self, *times):
        return [voice_player.Move("draw", at, at - 2) for at in times]

    def test_computer_moves(self):
        """(case, messages, the moves' keys, the keys pressed to ask, how each move was heard)"""
        cases = [
            ("heard as told", [spoken(self.ROUND, 10, 8)], [30], [],
             ["as told", "as told"]),
            ("cut, and told again by the discard top before the move",
             [spoken(self.ROUND, 10, 8, False),
              spoken("場 赤 5 ラベル. あなたの番。この間に プレーヤー2 赤 5。", 20, 5)],
             [30], [], ["told again", "not heard"]),
            ("cut, and told again only after the move",
             [spoken(self.ROUND, 10, 8, False),
              spoken("場 赤 5 ラベル. あなたの番。この間に プレーヤー2 赤 5。", 40, 5)], [30], [],
             ["not heard", "not heard"]),
            ("cut, and R repeats it: the repetition tells nothing new",
             [spoken(self.ROUND, 10, 8, False), spoken(self.ROUND, 21, 8)], [35], [20],
             ["told again", "told again"]),
            ("the scores are no move", [spoken("通知 あなた 青 3、上がり。あなたの勝ち。得点 あなた 30、"
                                               "プレーヤー2 -10、プレーヤー3 -10、プレーヤー4 -10。", 10, 9)],
             [5], [], []),
        ]
        for case, messages, moves, asks, want in cases:
            with self.subTest(case):
                keys = [voice_player.Key(at, "r", "again", "ask") for at in asks]
                keys += [voice_player.Key(at, "Return", "draw", "move") for at in moves]
                keys.sort(key=lambda k: k.at)
                again = voice_figures.answers_to_asking(keys, messages)
                found = voice_figures.computer_moves(messages, [], self.moves(*moves), again)
                self.assertEqual([how for _, how, _ in found], want)

    def test_turn_sentences(self):
        cases = [
            ("heard before the turn's first key", [spoken(self.ROUND, 10, 8)], "as told"),
            ("cut, then heard again", [spoken(self.ROUND, 10, 8, False),
                                       spoken(self.ROUND, 20, 8)], "told again"),
            ("cut only", [spoken(self.ROUND, 10, 8, False)], "not heard"),
            ("none said", [spoken("通知 プレーヤー2 赤 5。", 10, 3)], "not heard"),
        ]
        for case, messages, want in cases:
            with self.subTest(case):
                found = voice_figures.turn_sentences(self.moves(32), messages, 0.0)
                self.assertEqual([how for _, how in found], [want])

    def test_boxes(self):
        box = "このカードは出せません ダイアログ."
        cases = [
            ("heard once", [spoken(box, 10, 2)], [["このカードは出せません", 10, 14]], [1]),
            ("heard twice", [spoken(box, 10, 2), spoken(box, 12, 2)],
             [["このカードは出せません", 10, 14]], [2]),
            ("cut, answered by its button", [spoken(box, 10, 2, False)], [["?", 11, 14]], [0]),
            ("never known to the player", [spoken(box, 10, 2, False)], [], [0]),
            ("the colour dialog, its text heard",
             [spoken("Color ダイアログ 次に出す色を選んでください.", 10, 8)],
             [["Color", 10, 20]], [1]),
        ]
        for case, messages, boxes, want in cases:
            with self.subTest(case):
                found = voice_figures.box_hearings(boxes, messages)
                self.assertEqual([times for _, times in found], want)

    def test_listening(self):
        messages = [spoken("a", 0, 4), spoken("b", 8, 4, False), spoken("c", 11, 4)]
        self.assertAlmostEqual(voice_figures.sounding(messages, 1, 12), 3 + 2 + 1)

    def test_criteria(self):
        """(case, the figures, today's verdict, the strict verdict), None for a pass."""
        heard = [("プレーヤー2 赤 5", "as told", None)] * 9
        good = dict(moves=4, move_keys=8, computer_moves=heard + [("プレーヤー3 赤 7", "as told", None)],
                    boxes=[("このカードは出せません", 1)], turn_sentences=[(None, "as told")] * 4)
        cases = [
            ("everything heard, 2 keys a move", {}, None, None),
            ("2.75 keys a move", dict(move_keys=11), None, "2.75 keys a move"),
            ("one computer move in ten not heard",
             dict(computer_moves=heard + [("プレーヤー3 赤 7", "not heard", None)]),
             None, "1 of 10 computer moves"),
            ("two in ten not heard",
             dict(computer_moves=heard[:8] + [("プレーヤー3 赤 7", "not heard", None)] * 2),
             "only 8 of 10", "2 of 10"),
            ("a box heard twice", dict(boxes=[("成功！！", 2)]), "heard to its end 2 times",
             "heard to its end 2 times"),
            ("the colour dialog's text not heard", dict(boxes=[("Color", 0)]), None,
             "'Color' was heard to its end 0 times"),
            ("a turn sentence missed",
             dict(turn_sentences=[(None, "as told")] * 3 + [(None, "not heard")]), None,
             "not heard at 1 of 4 turns"),
        ]
        for case, changes, today, strict in cases:
            with self.subTest(case):
                figures = voice_figures.Figures(**dict(good, **changes))
                for verdict, want in ((voice_figures.judged(figures, [], False), today),
                                      (voice_figures.judged(figures, [], True), strict)):
                    if want is None:
                        self.assertIsNone(verdict)
                    else:
                        self.assertIn(want, verdict or "")


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/python3
"""What Orca says while the game is played.

Runs Debian's Orca on its default settings under a throwaway home, on its own Xvfb display and
session bus, with Speech Dispatcher's dummy module and a null audio driver, so that nothing is
heard but Orca still speaks. Starts the program, plays it through AT-SPI as tests/e2e/atspi_tree.py
does (a deal through the menu's Press action, real clicks on cards and the pile, every box,
question and colour dialog answered through its buttons), and writes every SPEECH OUTPUT line
of Orca's debug log, in order, between lines saying what the player did:

    /usr/bin/python3 tests/e2e/orca_speech.py [--transcript FILE] [build/app/zorbin]

--whole-game plays a whole game by Press actions alone (tests/e2e/atspi_whole_game.py) and fails
unless Orca spoke every computer seat's moves, the human's turn, each box's text, the finish and
the scores. --review-after-draw lays a card, reads the human's row by Orca's flat review, draws
a card by the keyboard and reads the row again by flat review and by focus, with real keys
alone, and fails unless both read the drawn card and Orca never took a card of the row for not
showing (tests/e2e/flat_review_after_draw.py). --mouse-review turns Orca's mouse review on in
the throwaway settings; --help-menu N opens the About box N times with Alt+H, A instead of
playing, and fails unless it opened every time; --no-orca runs without Orca; --wm none without
a window manager; --expect TEXT fails unless Orca said TEXT. Orca refuses to start beside
another Orca of the same user, so the run is made as a throwaway user of its own
(tests/e2e/throwaway_user.py), removed afterwards.
"""
import argparse
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import orca_session as session  # noqa: E402  (found through HERE)
import throwaway_user  # noqa: E402

# The whole run, and the waits inside it. A loaded machine is slow, but the run must end on its
# own either way.
WHOLE_RUN = 280.0
PLAYING = 150.0
# A whole game runs to about fifty computer moves, each after a second's pause.
WHOLE_GAME_RUN = 660.0



def whole_run(args):
    return WHOLE_GAME_RUN if args.whole_game else WHOLE_RUN


TITLE = "Zorbin"
ABOUT_TITLE = "Zorbinのﾊﾞｰｼﾞｮﾝ情報"
REFUSAL = "このカードは出せません"
COLOUR_TITLE = "Color"


def throwaway_home(top, mouse_review, lang):
    env = session.fresh_home(top, lang)
    # Speech Dispatcher's dummy module still wants a sound device: libao's null driver is one.
    speechd = os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher")
    os.makedirs(speechd)
    with open(os.path.join(speechd, "speechd.conf"), "w", encoding="utf-8") as conf:
        conf.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n'
                   'AudioOutputMethod "libao"\n')
    with open(os.path.join(env["HOME"], ".libao"), "w", encoding="utf-8") as conf:
        conf.write("default_driver=null\n")

    if mouse_review:
        orca = os.path.join(env["XDG_DATA_HOME"], "orca")
        os.makedirs(orca)
        settings = {"general": {"enableMouseReview": True},
                    "profiles": {"default": {"profile": ["Default", "default"]}},
                    "pronunciations": {}, "keybindings": {}}
        with open(os.path.join(orca, "user-settings.conf"), "w", encoding="utf-8") as conf:
            json.dump(settings, conf, indent=4)
    return env


def outside(args):
    began = time.monotonic()
    program = os.path.abspath(args.program)
    if not os.access(program, os.X_OK):
        raise SystemExit(f"orca_speech: {program} is not a program")
    needed = ["Xvfb", "dbus-run-session", "xdotool", "xprop", "pgrep"]
    needed += ["orca", "speech-dispatcher", "xkbcomp"] if not args.no_orca else []
    needed += ["openbox"] if args.wm == "openbox" else []
    missing = [tool for tool in needed if shutil.which(tool) is None]
    if missing:
        raise SystemExit(f"orca_speech: missing {' '.join(missing)} (Debian: orca "
                         "speech-dispatcher xvfb xdotool x11-utils openbox dbus-daemon)")

    top = tempfile.mkdtemp(prefix="orca-speech.", dir=throwaway_user.run_folder())
    env = throwaway_home(top, args.mouse_review, args.lang)
    log_path = os.path.join(top, "orca-debug.log")
    xvfb = session.start_display(env, top)
    wm = inner = None
    code = 1
    try:
        wm = session.start_window_manager(env, top) if args.wm == "openbox" else None
        command = ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                   "--inside", json.dumps({"program": program, "log": log_path,
                                           "top": top, "args": vars(args)})]
        # Its own process group, so that a run past its time is ended whole.
        inner = subprocess.Popen(command, env=env, start_new_session=True)
        try:
            code = inner.wait(max(10.0, whole_run(args) + 15 - (time.monotonic() - began)))
        except subprocess.TimeoutExpired:
            print(f"orca_speech: the run went past {whole_run(args) + 15:.0f} s; ending it",
                  flush=True)
            os.killpg(inner.pid, signal.SIGKILL)
            inner.wait()
            code = 1
    finally:
        session.end_speech_dispatcher(env)
        session.end(wm)
        session.end(xvfb)

    lines = session.transcript_lines(log_path)
    transcript = args.transcript or os.path.join(top, "transcript.txt")
    with open(transcript, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")
    print("orca_speech: transcript", flush=True)
    for line in lines:
        print("  " + line)
    print(f"orca_speech: {len(lines)} lines in {transcript}; Orca's whole log is {log_path}; "
          f"the run took {time.monotonic() - began:.1f} s", flush=True)
    spoken = [line for line in lines if " - SPEECH OUTPUT: " in line]
    # Orca names the window when it takes the focus; without that it never read the program.
    expected = list(args.expect) + ([] if args.no_orca else [TITLE])
    unsaid = [text for text in expected if not any(text in line for line in spoken)]
    if unsaid:
        print(f"orca_speech: Orca never said {unsaid}", flush=True)
        code = code or 1
    if args.transcript and not args.keep:
        shutil.rmtree(top, ignore_errors=True)
    return code


# --- inside the session bus: Orca, the program and the player --------------------------------


def make_player(atspi_tree, log):
    """The checker's player, telling Orca's log what it does and letting Orca finish speaking
    before it answers a box or acts again."""

    class Player(atspi_tree.Check):
        def __init__(self, program):
            super().__init__(program)
            self.kinds = set()
            self.refusals = 0
            self.refused = set()    # (top card, card) pairs the game refused

        def answer(self, dialog):
            # What the box shows is read first, so that its note stands before the answer.
            nodes = [n for n in atspi_tree.walk(dialog) if atspi_tree.showing(n)]
            text = " ".join(n.name for n in nodes if n.getRoleName() == "label" and n.name)
            text = text or dialog.name
            log.quiet()
            log.note(f"the {dialog.getRoleName()} {dialog.name!r} shows {text!r}; "
                     "answering it")
            if dialog.name == COLOUR_TITLE:
                self.kinds.add("colour")
            elif text == REFUSAL:
                self.kinds.add("refusal")
                self.refusals += 1
            elif text == atspi_tree.CHALLENGE:
                self.kinds.add("challenge")
            elif dialog.name == ABOUT_TITLE:
                self.kinds.add("about")
            super().answer(dialog)
            log.quiet()

        def top_card(self):
            for node in atspi_tree.children(self.table):
                if node.name.startswith("場 ") and atspi_tree.showing(node):
                    return node.name[2:]
            return None

        def point_at(self, node, what):
            x, y, w, h = atspi_tree.settled(lambda: atspi_tree.extents(node), "where to point")
            log.note(f"the pointer moves onto {what} at {x + min(8, w // 2)},{y + h // 2}")
            subprocess.run(["xdotool", "mousemove", str(x + min(8, w // 2)), str(y + h // 2)],
                           check=True, timeout=30)
            log.quiet(most=4)

        def lay(self, node, name, top, why):
            log.note(f"a click on {name!r} ({why})")
            before = atspi_tree.settled(self.names, "your row")
            answered = len(self.answered)
            refusals = self.refusals
            atspi_tree.click(node)

            def effect():
                now = self.names()
                if now != before:
                    return True
                return len(self.answered) > answered and self.no_dialog()

            self.wait_for(effect, atspi_tree.CLICK_EFFECT, f"an effect of clicking {name!r}")
            if self.refusals > refusals:
                self.refused.add((top, name))   # a pending draw, say: not tried again on it
            log.quiet()

        def draw(self):
            pile = atspi_tree.settled(
                lambda: atspi_tree.named(atspi_tree.children(self.table), atspi_tree.PILE,
                                          "the table"), "the pile")
            log.note("a click on the pile")
            before = atspi_tree.settled(self.names, "your row")
            answered = len(self.answered)
            atspi_tree.click(pile)
            self.wait_for(lambda: self.names() != before or len(self.answered) > answered
                          or self.turn_name() != atspi_tree.TURN_TO_YOU,
                          atspi_tree.CLICK_EFFECT, "an effect of drawing from the pile")
            log.quiet()

        def move(self):
            """One move of seat 1: first a card that cannot be laid, for the refusal; then a
            wild one, for the colour dialog; else one that fits, or the pile."""
            row = atspi_tree.settled(lambda: self.row(1), "your row")
            top = atspi_tree.settled(self.top_card, "the discard pile")
            top_colour, _, top_face = (top or "").partition(" ")
            top_wild = top is None or top.startswith("ワイルド")

            def fits(name):
                colour, _, face = name.partition(" ")
                return name.startswith("ワイルド") or colour == top_colour or face == top_face

            row = [(n, m) for n, m in row if (top, m) not in self.refused]
            misfit = next(((n, m) for n, m in row if not top_wild and not fits(m)), None)
            wild = next(((n, m) for n, m in row if m.startswith("ワイルド")), None)
            fitting = next(((n, m) for n, m in row if top_wild or fits(m)), None)
            if "refusal" not in self.kinds and misfit:
                self.lay(*misfit, top, f"on {top!r}, which it does not match")
            elif "colour" not in self.kinds and wild:
                self.lay(*wild, top, f"on {top!r}")
            elif fitting:
                self.lay(*fitting, top, f"on {top!r}")
            else:
                self.draw()

        def play_for_speech(self, seconds):
            self.find_window()
            log.quiet()
            self.turn = self.wait_for(
                lambda: next((n for n in atspi_tree.children(self.table)
                              if n.name.startswith("手番 ")), None),
                atspi_tree.STEP, "the turn label")
            log.note("the menu's ｽﾀｰﾄ(S) pressed through AT-SPI")
            self.deal(lambda: self.turn_name() != "手番 プレーヤー")
            self.your_turn()
            log.quiet()
            row = atspi_tree.settled(lambda: self.row(1), "your row")
            self.point_at(row[0][0], f"the first card of your row, {row[0][1]!r}")
            pile = atspi_tree.settled(
                lambda: atspi_tree.named(atspi_tree.children(self.table), atspi_tree.PILE,
                                          "the table"), "the pile")
            self.point_at(pile, "the pile")
            end = time.monotonic() + seconds
            wanted = {"refusal", "colour", "challenge"}
            while not wanted <= self.kinds and time.monotonic() < end:
                self.your_turn()
                self.move()
            missing = sorted(wanted - self.kinds)
            log.note("played for speech; not met: " + (", ".join(missing) or "none"))
            return missing

        def about_box_open(self):
            return any(c.name == ABOUT_TITLE for c in self.open_dialogs())

        def help_menu(self, tries, gap, hold, focus):
            """Alt+H then A, as a keyboard user opens the About box; counts the times it
            opened and closes it again each time."""
            self.find_window()
            if focus:
                # No window manager gives the window the keyboard; as one would, once.
                log.note("the window is given the input focus with xdotool windowfocus")
                subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{TITLE}$",
                                "windowfocus", "--sync"], check=True, timeout=30)
            log.quiet()
            opened = 0
            for i in range(tries):
                self.wait_for(self.no_dialog, atspi_tree.STEP, "no box open")
                log.note(f"try {i + 1}: alt+h, then a")
                if hold:
                    # As a hand types it: Alt down a while before H.
                    subprocess.run(["xdotool", "keydown", "alt"], check=True, timeout=30)
                    time.sleep(hold)
                    subprocess.run(["xdotool", "key", "h", "keyup", "alt"], check=True,
                                   timeout=30)
                else:
                    subprocess.run(["xdotool", "key", "alt+h"], check=True, timeout=30)
                time.sleep(gap)
                menu_up = self.menu_showing()
                subprocess.run(["xdotool", "key", "a"], check=True, timeout=30)
                end = time.monotonic() + 5
                while time.monotonic() < end and not self.about_box_open():
                    time.sleep(0.1)
                found = self.about_box_open()
                opened += found
                log.note(f"try {i + 1}: the menu {'showed' if menu_up else 'did not show'} "
                         f"before 'a'; the About box {'opened' if found else 'did not open'}")
                if found:
                    self.answer_dialogs()
                else:
                    subprocess.run(["xdotool", "key", "Escape"], check=True, timeout=30)
                log.quiet(most=3)
            log.note(f"the About box opened {opened} times in {tries}")
            return opened

        def menu_showing(self):
            """Whether the popup of ﾍﾙﾌﾟ(H) shows: Qt keeps it under its menu item, showing
            only while it is open."""
            ch = atspi_tree.children
            try:
                return any(popup.getRoleName() == "popup menu" and atspi_tree.showing(popup)
                           for bar in ch(self.frame) if bar.getRoleName() == "menu bar"
                           for item in ch(bar) for popup in ch(item))
            except atspi_tree.GONE:
                return False

    return Player


def whole_game(log, program):
    """A whole game played by Press actions alone, with Orca listening; then what it said is
    held against what happened. Returns what is missing, or None."""
    import atspi_whole_game

    class Listened(atspi_whole_game.WholeGame):
        def answer(self, dialog):
            log.quiet()   # the box is spoken before it is answered
            super().answer(dialog)
            log.quiet()

    game = Listened(program)
    try:
        game.run()
        log.quiet(most=session.SPEAKING)
    finally:
        atspi_whole_game.at.stop(game.proc)
    said = [line.split(" - SPEECH OUTPUT: ", 1)[1].strip("'")
            for line in session.transcript_lines(log.path) if " - SPEECH OUTPUT: " in line]
    missing = missing_speech(said, [text for text, _ in game.answered])
    if missing:
        log.note(f"not spoken: {missing}")
    return missing


def missing_speech(said, dialogs):
    """What a blind player would not have heard: a computer's move, the turn coming to them,
    a dialog's text, or the finish with the scores."""
    notes = [s for s in said if s.startswith("通知 ")]
    missing = []
    for seat in ("プレーヤー2", "プレーヤー3", "プレーヤー4"):
        if not any(f"{seat} " in n or f"{seat}の勝ち" in n for n in notes):
            missing.append(f"no move of {seat}")
    if not any("あなたの番、場は " in n for n in notes):
        missing.append("no 'your turn'")
    for text in dialogs:
        if text and text != "Color" and not any(text in s for s in said):
            missing.append(f"the box {text!r} unspoken")
    if not any("の勝ち。" in n for n in notes):
        missing.append("no finish")
    seats = ("あなた ", "プレーヤー2 ", "プレーヤー3 ", "プレーヤー4 ")
    if not any("得点 " in n and all(seat in n.split("得点 ", 1)[1] for seat in seats)
               for n in notes):
        missing.append("no scores")
    return "; ".join(missing) or None


def inside(run):
    args = argparse.Namespace(**run["args"])
    log = session.OrcaLog(run["log"])
    import atspi_tree          # needs the session bus, which only this side has
    atspi_tree.Atspi.set_timeout(10000, 30000)
    orca = player = None
    failure = None
    began = time.monotonic()

    def overrun():
        log.note(f"the run went past {whole_run(args):.0f} s; ending it")
        for proc in (orca, player and player.proc):
            if proc is not None and proc.poll() is None:
                proc.kill()
        log.close()
        os._exit(1)

    watchdog = threading.Timer(whole_run(args), overrun)
    watchdog.daemon = True
    watchdog.start()
    try:
        if not args.no_orca:
            orca = session.start_orca(log, run["top"])
            log.note("Orca is listening; the program starts")
        os.environ.update(dict(item.split("=", 1) for item in args.env))
        Player = make_player(atspi_tree, log)
        if args.review_after_draw:
            import flat_review_after_draw
            Player = flat_review_after_draw.make_reviewer(Player, atspi_tree, log)
        player = Player(run["program"])
        if args.whole_game:
            failure = whole_game(log, run["program"])
            player = None
        elif args.help_menu:
            opened = player.help_menu(args.help_menu, args.gap, args.alt_hold,
                                      args.wm == "none")
            if opened < args.help_menu:
                failure = f"the About box opened {opened} times in {args.help_menu}"
        elif args.review_after_draw:
            player.run_review()
        else:
            left = PLAYING - (time.monotonic() - began)
            player.play_for_speech(max(10.0, min(args.play, left)))
    except (atspi_tree.Failed, RuntimeError) as error:
        failure = str(error)
    finally:
        if failure:
            log.note(f"failed: {failure}")
        code = session.stop_orca(orca, lambda: player and atspi_tree.stop(player.proc))
        if orca is not None:
            log.note(f"Orca ended with code {code}")
        time.sleep(0.2)
        log.close()
    return 1 if failure else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program", nargs="?", default="./build/app/zorbin")
    parser.add_argument("--transcript", help="where the transcript goes (default: the run's "
                        "folder, which is then kept)")
    parser.add_argument("--mouse-review", action="store_true")
    parser.add_argument("--wm", choices=("openbox", "none"), default="openbox")
    parser.add_argument("--lang", default="ja_JP.UTF-8",
                        help="the player's locale; made in the run's folder when missing")
    parser.add_argument("--play", type=float, default=PLAYING,
                        help="seconds to play on for a refusal, a colour dialog and a "
                        "challenge")
    parser.add_argument("--help-menu", type=int, default=0, metavar="N",
                        help="open the About box N times with Alt+H, A instead of playing")
    parser.add_argument("--gap", type=float, default=0.3,
                        help="seconds between Alt+H and A")
    parser.add_argument("--alt-hold", type=float, default=0.0, metavar="SECONDS",
                        help="hold Alt this long before H (default: xdotool's alt+h)")
    parser.add_argument("--no-orca", action="store_true")
    parser.add_argument("--whole-game", action="store_true",
                        help="play a whole game by Press actions and check what Orca said")
    parser.add_argument("--review-after-draw", action="store_true",
                        help="lay a card, then draw by the keyboard, and check that flat "
                        "review and focus tracking read the drawn card")
    parser.add_argument("--expect", action="append", default=[], metavar="TEXT",
                        help="fail unless Orca says TEXT (may be given again)")
    parser.add_argument("--env", action="append", default=[], metavar="NAME=VALUE",
                        help="set for the program (may be given again)")
    parser.add_argument("--keep", action="store_true", help="keep the run's folder")
    parser.add_argument("--inside", help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.inside:
        return inside(json.loads(args.inside))
    if not throwaway_user.inside():
        # Without a transcript file the run's folder holds the transcript, so it is kept.
        return throwaway_user.run_as_own_user(
            "orca-speech", whole_run(args) + 60, [args.transcript] if args.transcript else [],
            keep=args.keep or not args.transcript)
    return outside(args)


if __name__ == "__main__":
    sys.exit(main())

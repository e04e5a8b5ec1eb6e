#!/usr/bin/python3
"""What Orca says on the browser page, played by real keys.

Debian's Orca on its default settings reads the page in Chromium: a real window (headless
Chromium has no AT-SPI bridge) under Xvfb with openbox, on a session bus of its own, as a
throwaway user of its own (tests/e2e/throwaway_user.py), with the site served on the loopback.
The player presses keys with xdotool; the page's state is read over the DevTools protocol
only to choose a card and to know what Orca should have said. Each check below passes, fails
with what Orca said, or is not reached; the run fails unless every one passed:

  - after Alt+S, the round's sentence that the page put in its live region is spoken, once,
    and not again when a box over the table closes;
  - Tab into the row speaks the focused card's name with its role;
  - every Right and Left along the row speaks the card the focus came to;
  - Enter on a card that may not go acts on the card Orca named last, in either of Orca's
    modes (in browse mode Orca takes the arrows and moves the focus itself): the box
    "このカードは出せません" opens, and closing it gives the focus back to that card;
  - Orca speaks the box's text once, not twice;
  - Tab on to the discard top speaks its name and the summary it has as its description,
    and does not call it "clickable".

    /usr/bin/python3 tests/web/orca_reads_page.py [--keep] [--transcript FILE] [build-web/site]
"""
import argparse
import functools
import http.server
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.join(os.path.dirname(HERE), "e2e")]

import heard_words  # noqa: E402  (found through HERE)
import orca_chromium  # noqa: E402
import orca_session as session  # noqa: E402
import orca_speech  # noqa: E402
import throwaway_user  # noqa: E402

WHOLE_RUN = 300.0
NEEDED = ["Xvfb", "openbox", "dbus-run-session", "xdotool", "xprop", "orca",
          "speech-dispatcher", "chromium"]
PACKAGES = "orca speech-dispatcher chromium xvfb openbox xdotool x11-utils dbus-daemon"
# How long the page may take to show an effect of a key, and Orca to speak of it, on a
# loaded machine.
EFFECT = 30.0
# Orca has finished speaking of a key when its log has been quiet this long.
QUIET = 1.0
# An app window wants a page of its own to open on: about:blank makes none.
BLANK = "data:text/html,<title>Zorbin</title>"
# Turns in which to look for a card that may not go; one is nearly always in the first row.
TURNS = 6

REFUSAL = heard_words.REFUSAL
SPEECH = " - SPEECH OUTPUT: "
# Orca's word for a focused element's role, after its name: "赤 7 プッシュボタン."
BUTTON_ROLE = " プッシュボタン"
# The colour the cards must match, which the discard top's description tells after a wild.
COLOUR = re.compile(r"色は ([赤青黄緑])")
PENDING = re.compile(r"ドロー \d+枚 待ち")

# What the page shows, read in it: the human's row, the discard top, the live region, the
# focused element and an open dialog.
STATE = """(() => {
  if (!document.getElementById("voice")) return { shown: false, dialog: null };
  const name = (e) => e ? (e.getAttribute("aria-label") || e.textContent) : null;
  const row = [...document.querySelectorAll('#table button[data-element="player1"]')]
    .filter((e) => !e.hidden).map(name);
  const ba = document.querySelector('#table [data-element="ba"]');
  const active = document.activeElement;
  const dialog = document.querySelector("dialog[open]");
  return {
    row, top: name(ba), summary: ba && ba.getAttribute("aria-description"),
    voice: document.getElementById("voice").textContent,
    focus: active && active.dataset.element ? [active.dataset.element,
                                               Number(active.dataset.index)] : null,
    focusName: name(active),
    dialog: dialog && { text: dialog.getAttribute("aria-label"),
                        buttons: dialog.querySelectorAll("button.push").length },
    shown: !!document.getElementById("window") && !document.getElementById("window").hidden,
  };
})()"""


class Failed(Exception):
    pass


# --- outside the session bus ------------------------------------------------------------------


def outside(args):
    began = time.monotonic()
    site = os.path.abspath(args.site)
    if not os.path.isfile(os.path.join(site, "zorbin.wasm")):
        raise SystemExit(f"orca_reads_page: no site in {site} (cmake --build --preset web "
                         "--target web_site)")
    missing = [tool for tool in NEEDED if shutil.which(tool) is None]
    if missing:
        raise SystemExit(f"orca_reads_page: missing {' '.join(missing)} (Debian: {PACKAGES})")
    top = tempfile.mkdtemp(prefix="orca-web.", dir=throwaway_user.run_folder())
    env = orca_speech.throwaway_home(top, False, args.lang)
    log_path = os.path.join(top, "orca-debug.log")
    xvfb = session.start_display(env, top)
    wm = inner = None
    code = 1
    try:
        wm = session.start_window_manager(env, top)
        command = ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                   "--inside", json.dumps({"site": site, "log": log_path, "top": top,
                                           "seconds": WHOLE_RUN - 30})]
        inner = subprocess.Popen(command, env=env, start_new_session=True)
        try:
            code = inner.wait(max(10.0, WHOLE_RUN - 15 - (time.monotonic() - began)))
        except subprocess.TimeoutExpired:
            print("orca_reads_page: the run went past its time; ending it", flush=True)
            os.killpg(inner.pid, signal.SIGKILL)
            inner.wait()
            code = 1
    finally:
        session.end_speech_dispatcher(env)
        session.end(wm)
        session.end(xvfb)
    lines = session.transcript_lines(log_path)
    if args.transcript:
        with open(args.transcript, "w", encoding="utf-8") as out:
            out.write("\n".join(lines) + "\n")
    print("orca_reads_page: transcript", flush=True)
    for line in lines:
        print("  " + line)
    print(f"orca_reads_page: {'passed' if code == 0 else 'failed'}; Orca's whole log is "
          f"{log_path}; the run took {time.monotonic() - began:.1f} s", flush=True)
    return code


# --- inside the session bus: the site, Orca, Chromium and the player ------------------------


def serve(site):
    """The site on a port of the loopback that the system picks, so that runs side by side
    never meet."""
    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *_):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                             functools.partial(Quiet, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def said(log):
    """Orca's SPEECH OUTPUT texts so far, in order."""
    return [line.split(SPEECH, 1)[1].strip().strip("'").strip()
            for line in session.transcript_lines(log.path) if SPEECH in line]


def orca_mode(log):
    """Whether Orca last chose focus mode or browse mode in the page, as its log says."""
    mode = "unknown"
    with open(log.path, encoding="utf-8", errors="replace") as whole:
        for line in whole:
            if "WEB: Using focus mode" in line or "WEB: Staying in focus mode" in line:
                mode = "focus mode"
            elif "WEB: Not using focus mode" in line or "WEB: Forcing browse mode" in line:
                mode = "browse mode"
    return mode


# The checks, in the order the run meets them: each passes, fails with what Orca said, or is
# not reached when an earlier step could not be played.
CHECKS = {
    "sentence": "after Alt+S Orca speaks the round's sentence from the live region, once, "
                "and not again when a box closes",
    "row": "Tab into the row speaks the focused card's name and role",
    "arrows": "Right and Left along the row speak each card the focus comes to",
    "enter": "Enter acts on the card Orca named last, and the box gives the focus back to it",
    "box": f"the box {REFUSAL!r} is spoken once, as its text",
    "discard": "Tab onto the discard top speaks its name and summary, and no 'clickable'",
}


class Player:
    def __init__(self, log, browser, deadline):
        self.log = log
        self.browser = browser
        self.deadline = deadline
        self.mark = 0                # Orca's texts heard before the last key
        self.sentence = None         # the round's sentence in the live region after the deal
        self.verdicts = {}

    def verdict(self, check, failure=None):
        """The first failure of a check stands; a check passes only if nothing failed it."""
        if failure and self.verdicts.get(check) is None:
            self.verdicts[check] = failure
            self.log.note(f"check {check} failed: {failure}")
        else:
            self.verdicts.setdefault(check, None)

    def state(self):
        if time.monotonic() > self.deadline:
            raise Failed("the run's time ran out")
        return self.browser.evaluate(STATE)

    def until(self, test, what, seconds=EFFECT):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            now = self.state()
            if test(now):
                return now
            time.sleep(0.1)
        raise Failed(f"{what} within {seconds:.0f} s")

    def press(self, keys, why):
        """A real key to the focused window; gives the page's state and what Orca said once
        Orca has finished speaking of it."""
        self.mark = len(said(self.log))
        self.log.note(f"key {keys} ({why})")
        if keys == "alt+s":
            # As a hand types it: Alt down a moment before S and after, so that S reaches
            # the page with Alt held however late Orca hands the keys on.
            for step in (["keydown", "Alt_L"], ["key", "s"], ["keyup", "Alt_L"]):
                subprocess.run(["xdotool"] + step, check=True, timeout=30)
                time.sleep(0.3)
        else:
            subprocess.run(["xdotool", "key", "--clearmodifiers", keys], check=True,
                           timeout=30)
        self.log.quiet(QUIET, EFFECT)
        return self.state(), said(self.log)[self.mark:]

    def turn_comes(self, before, what):
        """Until the live region tells the human's turn anew; a box on the way is answered
        (No to a question, OK to a message), as it would be before the turn."""
        while True:
            now = self.until(lambda s: s["dialog"] or ("あなたの番" in s["voice"] and
                                                       s["voice"] != before), what)
            if not now["dialog"]:
                self.log.quiet(QUIET, EFFECT)
                return now
            dialog = now["dialog"]
            self.press("n" if dialog["buttons"] == 2 else "Return",
                       f"answer {dialog['text']!r}")
            self.until(lambda s: s["dialog"] != dialog, "the box closing")

    # --- the checks ----------------------------------------------------------------------------

    def deal(self):
        before = self.state()["voice"]
        self.press("alt+s", "deal")
        self.sentence = self.turn_comes(before, "the turn coming to the human after the deal")[
            "voice"]
        self.log.note(f"the live region holds {self.sentence!r}")
        self.sentence_once("after the deal")

    def sentence_once(self, when):
        times = said(self.log).count(self.sentence)
        self.log.note(f"{when} Orca has spoken the round's sentence {times} times")
        self.verdict("sentence", times != 1 and
                     f"{when} spoken {times} times: {self.sentence!r}")

    def into_row(self):
        """Tab until the focus is in the row; Orca names the card with its role."""
        for _ in range(3):
            now, texts = self.press("Tab", "into the row")
            if now["focus"] and now["focus"][0] == "player1":
                wanted = now["focusName"] + BUTTON_ROLE
                self.verdict("row", not spoke(texts, wanted) and
                             f"Orca said {texts}, not {wanted!r}")
                return now
        raise Failed("three Tabs did not bring the focus into the row")

    def along(self, keys, now):
        before = now["focus"]
        now, texts = self.press(keys, "along the row")
        if now["focus"] == before or now["focus"][0] != "player1":
            raise Failed(f"{keys} moved the focus from {before} to {now['focus']}")
        self.verdict("arrows", not spoke(texts, now["focusName"]) and
                     f"{keys} to {now['focusName']!r}: Orca said {texts}")
        return now

    def refusal(self, now, place):
        """Right to the row's end and Left back to the card that may not go, each card named;
        Enter on it opens the box, whose text Orca speaks once; OK closes it."""
        self.log.note(f"Orca is in {orca_mode(self.log)}; the row is {now['row']}, the top "
                      f"{now['top']!r}: {now['row'][place]!r} may not go")
        while now["focus"][1] < len(now["row"]) - 1:
            now = self.along("Right", now)
        while now["focus"][1] > place:
            now = self.along("Left", now)
        card, row, at = now["focusName"], now["row"], now["focus"]
        mark = len(said(self.log))
        self.press("Return", f"lay {card!r}")
        now = self.until(lambda s: s["dialog"] or s["row"] != row,
                         f"an effect of Enter on {card!r}")
        if not now["dialog"] or now["dialog"]["text"] != REFUSAL:
            laid = [c for c in row if c not in now["row"]]
            self.verdict("enter", f"Orca named {card!r}; Enter laid {laid}" if laid else
                         f"Enter on {card!r} opened {now['dialog']}")
            return False
        self.log.quiet(QUIET, EFFECT)
        texts = said(self.log)[mark:]
        times = sum(t.count(REFUSAL) for t in texts)
        self.log.note(f"the box {REFUSAL!r} is open; Orca spoke its text {times} times")
        self.verdict("box", times != 1 and f"spoken {times} times: {texts}")
        self.press("Return", "OK")
        now = self.until(lambda s: not s["dialog"], "the box closing on Enter")
        self.log.quiet(QUIET, EFFECT)
        # The modal box hid the live region; its return is no news to speak again.
        self.sentence_once("once the box closed")
        # The box gives the focus back to where the program has it: a program that did not
        # follow the focus Orca moved sends it elsewhere, though the card refused the same.
        self.verdict("enter", now["focus"] != at and
                     f"Orca named {card!r}; after the box the focus went to "
                     f"{now['focusName']!r}")
        return True

    def discard(self):
        """Tab on to the discard top: its name, then the summary it holds as description."""
        for _ in range(3):
            now, texts = self.press("Tab", "towards the discard top")
            if now["focus"] and now["focus"][0] == "ba":
                failure = None
                if not spoke(texts, now["top"]):
                    failure = f"Orca said {texts}, not {now['top']!r}"
                elif not any(now["summary"] in t for t in texts):
                    failure = f"Orca said {texts}, without the summary {now['summary']!r}"
                elif any("clickable" in t for t in texts):
                    failure = f"Orca called it clickable: {texts}"
                self.verdict("discard", failure)
                return
        raise Failed("three Tabs did not bring the focus to the discard top")

    def draw(self, now):
        """No card to be refused: the pile, and the next turn."""
        before = now["voice"]
        while not now["focus"] or now["focus"][0] != "yama":
            now, _ = self.press("Tab", "to the pile")
        self.press("Return", "draw")
        self.turn_comes(before, "the turn coming back")

    def open(self, url):
        try:
            orca_chromium.load_game(self.browser, self.log, url, QUIET)
        except orca_chromium.Failed as error:
            raise Failed(str(error)) from error

    def play(self, url):
        self.open(url)
        self.deal()
        for _ in range(TURNS):
            now = self.into_row()
            place = misfit(now)
            if place is not None:
                if self.refusal(now, place):
                    self.discard()
                return
            self.draw(now)
        raise Failed(f"in {TURNS} turns no card in the row could be refused")


def spoke(texts, wanted):
    """Whether Orca said `wanted` as a whole: alone, or followed by more after a space or a
    full stop ("赤 7 プッシュボタン.")."""
    return any(t == wanted or t.startswith((wanted + " ", wanted + ".")) for t in texts)


def misfit(now):
    """The last place in the row of a card the rules refuse on the discard top, or None: far
    from where Tab brought the focus in, so that Enter there tells whether the program's
    focus came along."""
    top = heard_words.parse_card(now["top"].removeprefix("場 "))
    colour = COLOUR.search(now["summary"] or "")
    pending = bool(PENDING.search(now["summary"] or ""))
    current = (colour.group(1) if colour else top[0], top[1])
    found = None
    for place, name in enumerate(now["row"]):
        card = heard_words.parse_card(name)
        if card and not card[1].startswith("ワイルド") and \
                not heard_words.fits(card, current, pending):
            found = place
    return found


def report(log, verdicts, failure):
    for check, what in CHECKS.items():
        if check not in verdicts:
            log.note(f"check {check}: not reached ({what})")
        elif verdicts[check]:
            log.note(f"check {check}: failed ({what}): {verdicts[check]}")
        else:
            log.note(f"check {check}: passed ({what})")
    return failure is None and len(verdicts) == len(CHECKS) and not any(verdicts.values())


def inside(run):
    log = session.OrcaLog(run["log"])
    server = serve(run["site"])
    url = f"http://127.0.0.1:{server.server_address[1]}/"
    orca = browser = player = None
    failure = None
    try:
        orca = session.start_orca(log, run["top"])
        # The browser opens on a blank page, and goes to the game once Orca has presented it,
        # as a player's would.
        log.note("Orca is listening; Chromium opens on a blank page")
        browser = orca_chromium.Chromium(BLANK, run["top"])
        browser.attach(BLANK)
        window = browser.window()
        subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True, timeout=30)
        log.quiet(QUIET, 20)
        player = Player(log, browser, time.monotonic() + run["seconds"])
        player.play(url)
    except (Failed, orca_chromium.Failed, RuntimeError) as error:
        failure = str(error)
        log.note(f"failed: {failure}")
    finally:
        passed = report(log, player.verdicts if player else {}, failure)
        session.stop_orca(orca, lambda: browser and browser.stop())
        server.shutdown()
        log.close()
    return 0 if passed else 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("site", nargs="?", default="build-web/site")
    parser.add_argument("--transcript", help="where the transcript goes as well")
    parser.add_argument("--lang", default="ja_JP.UTF-8",
                        help="the player's locale; made in the run's folder when missing")
    parser.add_argument("--keep", action="store_true", help="keep the run's folder")
    parser.add_argument("--inside", help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.inside:
        return inside(json.loads(args.inside))
    if not throwaway_user.inside():
        return throwaway_user.run_as_own_user(
            "orca-web", WHOLE_RUN + 30, [args.transcript] if args.transcript else [],
            keep=args.keep)
    return outside(args)


if __name__ == "__main__":
    sys.exit(main())

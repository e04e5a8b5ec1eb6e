#!/usr/bin/python3
"""A blind player's whole game on the page, by real keys, deciding only from what a real voice
said.

The desktop's voice game (tests/e2e/orca_voice_game.py) in Chromium: as a throwaway user of its
own, Xvfb with openbox, a session bus, PulseAudio into a null sink at a real voice's pace,
Speech Dispatcher with espeak-ng logging what it speaks, Orca on its default settings, the site
served on the loopback and Chromium showing it in a real window (orca_chromium.py). The same
patient player (tests/e2e/voice_player.py) plays it, hearing the page's live region where the
desktop's notifications would be; the page's state is never read to decide. It prints the same
transcript and figures and holds the page to the same criteria, --strict too:

    /usr/bin/python3 tests/web/orca_voice_page.py [--strict | --new-keys] [--transcript FILE]
        [--keep] [build-web/site]
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.join(os.path.dirname(HERE), "e2e")]

import heard_words  # noqa: E402  (found through the path above)
import orca_chromium  # noqa: E402
import orca_reads_page  # noqa: E402
import orca_session as session  # noqa: E402
import orca_voice_game  # noqa: E402
import speech_dispatcher_log as speechd  # noqa: E402
import throwaway_user  # noqa: E402
import voice_ear  # noqa: E402
import voice_player  # noqa: E402

WHOLE_RUN = orca_voice_game.WHOLE_RUN
NEEDED = orca_voice_game.NEEDED + ["chromium"]
PACKAGES = orca_voice_game.PACKAGES + " chromium"
# An app window wants a page of its own to open on: about:blank makes none.
BLANK = orca_reads_page.BLANK


def outside(args):
    began = time.monotonic()
    site = os.path.abspath(args.site)
    if not os.path.isfile(os.path.join(site, "zorbin.wasm")):
        raise SystemExit(f"orca_voice_page: no site in {site} (cmake --build --preset web "
                         "--target web_site)")
    missing = [tool for tool in NEEDED if shutil.which(tool) is None]
    if missing:
        raise SystemExit(f"orca_voice_page: missing {' '.join(missing)} (Debian: {PACKAGES})")
    top = tempfile.mkdtemp(prefix="voice-page.", dir=throwaway_user.run_folder())
    env = session.fresh_home(top, args.lang)
    speech_log = os.path.join(top, "speechd")
    os.makedirs(speech_log)
    orca_voice_game.speech_settings(env, speech_log)
    xvfb = session.start_display(env, top)
    wm = inner = None
    code = 1
    try:
        wm = session.start_window_manager(env, top)
        run = {"site": site, "top": top, "speech_log": speech_log,
               "orca_log": os.path.join(top, "orca-debug.log"),
               "transcript": args.transcript or os.path.join(top, "transcript.txt"),
               "seconds": WHOLE_RUN - (time.monotonic() - began) - 20,
               "new_keys": args.new_keys or args.strict, "strict": args.strict}
        command = ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                   "--inside", json.dumps(run)]
        inner = subprocess.Popen(command, env=env, start_new_session=True)
        try:
            code = inner.wait(max(10.0, WHOLE_RUN - 10 - (time.monotonic() - began)))
        except subprocess.TimeoutExpired:
            print(f"orca_voice_page: the run went past {WHOLE_RUN - 10:.0f} s; ending it",
                  flush=True)
            os.killpg(inner.pid, 9)
            inner.wait()
            code = 1
    finally:
        session.end(wm)
        session.end(xvfb)
    print(f"orca_voice_page: the run took {time.monotonic() - began:.1f} s; its files are in "
          f"{top}", flush=True)
    return code


def inside(run):
    log = session.OrcaLog(run["orca_log"])
    server = orca_reads_page.serve(run["site"])
    url = f"http://127.0.0.1:{server.server_address[1]}/"
    pulse = speech = orca = browser = None
    code = 1
    try:
        pulse = orca_voice_game.start_sound(run["top"])
        speech = orca_voice_game.start_speech(run["top"], run["speech_log"])
        orca = session.start_orca(log, run["top"])
        # The browser opens on a blank page, and goes to the game once Orca has presented it,
        # as a player's would.
        browser = orca_chromium.Chromium(BLANK, run["top"])
        browser.attach(BLANK)
        subprocess.run(["xdotool", "windowactivate", "--sync", browser.window()], check=True,
                       timeout=30)
        log.quiet(orca_reads_page.QUIET, 20)
        orca_chromium.load_game(browser, log, url, orca_reads_page.QUIET)
        deadline = time.monotonic() + run["seconds"]

        def alive():
            if browser.proc.poll() is not None:
                raise voice_player.Failed(f"Chromium ended with code {browser.proc.returncode}")
            if time.monotonic() > deadline:
                raise voice_player.Failed("the run's time ran out")

        heard = speechd.SpeechLog(speechd.log_file(run["speech_log"]))
        player = voice_player.Player(voice_ear.Ear(heard, log, alive), log.note,
                                     new_keys=run["new_keys"], voice=heard_words.PAGE)
        code = orca_voice_game.play_and_judge(player, heard, run)
    except (RuntimeError, voice_player.Failed, orca_chromium.Failed) as error:
        log.note(f"failed: {error}")
    finally:
        session.stop_orca(orca, lambda: browser and browser.stop())
        session.end(speech)
        session.end(pulse)
        server.shutdown()
        log.close()
    return code


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("site", nargs="?", default="build-web/site")
    parser.add_argument("--transcript", help="where the transcript goes as well")
    parser.add_argument("--lang", default="ja_JP.UTF-8",
                        help="the player's locale; made in the run's folder when missing")
    parser.add_argument("--keep", action="store_true", help="keep the run's folder")
    parser.add_argument("--new-keys", action="store_true",
                        help="play by Down, D, R and T, the keys the game is getting")
    parser.add_argument("--strict", action="store_true",
                        help="play by the new keys and fail unless everything was heard, "
                             "at every turn, in at most 2.5 keys a move")
    parser.add_argument("--inside", help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.inside:
        return inside(json.loads(args.inside))
    if not throwaway_user.inside():
        return throwaway_user.run_as_own_user(
            "voice-page", WHOLE_RUN + 30, [args.transcript] if args.transcript else [],
            keep=args.keep)
    return outside(args)


if __name__ == "__main__":
    sys.exit(main())

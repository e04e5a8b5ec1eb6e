#!/usr/bin/python3
"""A blind player's whole game, by real keys, deciding only from what a real voice said.

Everything runs as a throwaway user of its own (tests/e2e/throwaway_user.py): Xvfb with
openbox, a session bus, PulseAudio whose only sink is a null sink (it takes the sound at the
pace it would be heard, so speech lasts as long as it would aloud), Speech Dispatcher with the
espeak-ng module logging what it speaks, Orca on its default settings with its debug log kept,
and the program. The player (voice_player.py) presses keys with xdotool and listens as a
person who hears everything: before each key it waits until the voice is silent, and decides
only from what Speech Dispatcher's log says was spoken to its end. It walks its row hearing
each card, lays one that fits or draws, answers every box and the colour dialog by their keys,
and plays to the finish box. With --new-keys it plays by the keys the game is getting (Down to
the next card that may be laid, D to draw, R to hear the last sentence again, T for the
table's state).

It prints a transcript, the keys and what was heard, in order, and the figures
(voice_figures.py): keys a move, the listening a turn, the computer moves, boxes and turn
sentences heard to their end. It fails unless at least 90 % of the computer players' moves
the game told were heard to the end and every box's text was heard exactly once; with
--strict (which plays by the new keys) unless every computer move and every box was heard,
the turn sentence was heard at every turn, and a move took at most 2.5 keys on average:

    /usr/bin/python3 tests/e2e/orca_voice_game.py [--strict | --new-keys] [--transcript FILE]
        [--keep] [build/app/zorbin]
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
sys.path.insert(0, HERE)

import orca_session as session  # noqa: E402  (found through HERE)
import speech_dispatcher_log as speechd  # noqa: E402
import throwaway_user  # noqa: E402
import voice_ear  # noqa: E402
import voice_figures  # noqa: E402
import voice_player  # noqa: E402

# The whole run. With espeak-ng's Japanese voice, a player who waits for the voice to be silent
# before each key takes 5 to 15 minutes a game, a long one 26 (31 moves: 1579 s).
WHOLE_RUN = 3600.0
SPEECH_SERVER = 30.0
NEEDED = ["Xvfb", "openbox", "dbus-run-session", "xdotool", "xprop", "orca",
          "speech-dispatcher", "pulseaudio", "pactl", "espeak-ng"]
PACKAGES = ("orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng pulseaudio "
            "pulseaudio-utils xvfb openbox xdotool x11-utils dbus-daemon at-spi2-core")
# Settings of the system's speechd.conf that this run sets itself; the rest are kept.
OWN_SETTINGS = ("LogLevel", "LogDir", "AudioOutputMethod", "DefaultModule", "AddModule",
                "Include")
SYSTEM_SPEECHD = "/etc/speech-dispatcher/speechd.conf"


def speech_settings(env, log_dir):
    """The system's Speech Dispatcher settings with espeak-ng as the voice, sound through
    PulseAudio, and every message logged with when it began, ended or was cut."""
    kept = []
    with open(SYSTEM_SPEECHD, encoding="utf-8") as system:
        for line in system:
            if line.split()[:1] and line.split()[0] in OWN_SETTINGS:
                continue
            kept.append(line)
    folder = os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "speechd.conf"), "w", encoding="utf-8") as conf:
        conf.writelines(kept)
        conf.write(f'\nLogLevel 5\nLogDir "{log_dir}"\nAudioOutputMethod "pulse"\n'
                   'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                   'DefaultModule espeak-ng\n')


def outside(args):
    began = time.monotonic()
    program = os.path.abspath(args.program)
    if not os.access(program, os.X_OK):
        raise SystemExit(f"orca_voice_game: {program} is not a program")
    missing = [tool for tool in NEEDED if shutil.which(tool) is None]
    if missing:
        raise SystemExit(f"orca_voice_game: missing {' '.join(missing)} (Debian: {PACKAGES})")
    top = tempfile.mkdtemp(prefix="voice.", dir=throwaway_user.run_folder())
    env = session.fresh_home(top, args.lang)
    speech_log = os.path.join(top, "speechd")
    os.makedirs(speech_log)
    speech_settings(env, speech_log)
    xvfb = session.start_display(env, top)
    wm = inner = None
    code = 1
    try:
        wm = session.start_window_manager(env, top)
        run = {"program": program, "top": top, "speech_log": speech_log,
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
            print(f"orca_voice_game: the run went past {WHOLE_RUN - 10:.0f} s; ending it",
                  flush=True)
            os.killpg(inner.pid, 9)
            inner.wait()
            code = 1
    finally:
        session.end(wm)
        session.end(xvfb)
    print(f"orca_voice_game: the run took {time.monotonic() - began:.1f} s; its files are in "
          f"{top}", flush=True)
    return code


def start_sound(top):
    """PulseAudio with nothing but a null sink, which plays at the pace of a real one."""
    log = open(os.path.join(top, "pulseaudio.log"), "w", encoding="utf-8")
    pulse = subprocess.Popen(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                              "--use-pid-file=no", "--load=module-native-protocol-unix",
                              "--load=module-null-sink sink_name=unheard",
                              "--load=module-always-sink"],
                             stdout=log, stderr=subprocess.STDOUT)
    end = time.monotonic() + SPEECH_SERVER
    while subprocess.run(["pactl", "info"], capture_output=True, check=False).returncode:
        if pulse.poll() is not None or time.monotonic() > end:
            raise RuntimeError(f"PulseAudio did not start (see {log.name})")
        time.sleep(0.2)
    return pulse


def start_speech(top, log_dir):
    """Speech Dispatcher, started before Orca so that Orca uses this one and its log."""
    out = open(os.path.join(top, "speech-dispatcher.out"), "w", encoding="utf-8")
    server = subprocess.Popen(["speech-dispatcher", "--run-single", "--timeout", "0"],
                              stdout=out, stderr=subprocess.STDOUT)
    socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
    end = time.monotonic() + SPEECH_SERVER
    while not os.path.exists(socket) or not os.path.exists(speechd.log_file(log_dir)):
        if server.poll() is not None or time.monotonic() > end:
            raise RuntimeError(f"Speech Dispatcher did not start (see {out.name})")
        time.sleep(0.2)
    return server


def inside(run):
    log = session.OrcaLog(run["orca_log"])
    pulse = speech = orca = game = None
    code = 1
    try:
        pulse = start_sound(run["top"])
        speech = start_speech(run["top"], run["speech_log"])
        orca = session.start_orca(log, run["top"])
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        game = subprocess.Popen([run["program"]], env=env)
        deadline = time.monotonic() + run["seconds"]

        def alive():
            if game.poll() is not None:
                raise voice_player.Failed(f"the program ended with code {game.returncode}")
            if time.monotonic() > deadline:
                raise voice_player.Failed("the run's time ran out")

        heard = speechd.SpeechLog(speechd.log_file(run["speech_log"]))
        player = voice_player.Player(voice_ear.Ear(heard, log, alive), log.note,
                                     new_keys=run["new_keys"])
        code = play_and_judge(player, heard, run)
    except (RuntimeError, voice_player.Failed) as error:
        log.note(f"failed: {error}")
    finally:
        session.stop_orca(orca, lambda: game is not None and session.end(game))
        session.end(speech)
        session.end(pulse)
        log.close()
    return code


def play_and_judge(player, heard, run):
    failure = None
    began = time.monotonic()
    try:
        player.play()
    except voice_player.Failed as error:
        failure = str(error)
    took = time.monotonic() - began
    heard.update()
    heard.idle()
    orca_texts = voice_figures.orca_said(run["orca_log"], session.transcript_lines)
    figures = voice_figures.figures_of(player, heard.messages, orca_texts, took)
    failure = failure or voice_figures.judged(figures, player.surprises, run["strict"])
    lines = voice_figures.transcript(player, heard.messages, figures)
    lines.append(f"the game took {took:.0f} s, {player.ear.waited:.0f} s of it waiting for "
                 f"the voice; {len(player.keys)} keys")
    lines.append(figures.summary())
    criteria = "the strict criteria" if run["strict"] else "today's criteria"
    lines.append(f"passed {criteria}" if not failure else f"failed {criteria}: {failure}")
    with open(run["transcript"], "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")
    print("orca_voice_game: transcript", flush=True)
    for line in lines:
        print("  " + line, flush=True)
    return 0 if not failure else 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program", nargs="?", default="./build/app/zorbin")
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
            "orca-voice", WHOLE_RUN + 30, [args.transcript] if args.transcript else [],
            keep=args.keep)
    return outside(args)


if __name__ == "__main__":
    sys.exit(main())

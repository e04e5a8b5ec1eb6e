"""The blind player's hands and ears: real keys, and the voice heard as a person hears it.

A key goes to the window that has the keyboard by xdotool. Then the ear waits until the voice
is silent: Speech Dispatcher speaking nothing and holding nothing queued, and neither its log
nor Orca's grown for a moment. Only then does the player decide, from the messages spoken to
their end; of a message cut off it knows only that something was cut, not what.
"""
import dataclasses
import subprocess
import time

# The voice is silent when nothing is spoken or queued and neither log has grown for this long.
QUIET = 1.2
# On a loaded machine Orca may take this long to answer a key: silence before it proves nothing.
ANSWER = 4.0
# The longest one key's speech may take: a whole round's sentence in a slow voice.
SPEAKING = 60.0


@dataclasses.dataclass
class Heard:
    whole: list        # the messages spoken to their end, in order
    cut: list          # those whose sound began and was cut before its end

    @property
    def words(self):
        return [m.words for m in self.whole]


class Ear:
    def __init__(self, speech, orca_log, alive):
        self.speech = speech
        self.orca = orca_log
        self.alive = alive          # raises once the game or the run is over
        self.taken = set()          # ids of the messages the player has heard or lost
        self.waited = 0.0           # seconds spent waiting for the voice

    def press(self, keys):
        """A real key press; gives what the voice said once it is silent again."""
        self.alive()
        at = time.time()
        subprocess.run(["xdotool", "key", "--clearmodifiers", keys], check=True, timeout=30)
        return self.listen(since=at)

    def press_held(self, modifier, key):
        """A key with a modifier at a hand's pace: the modifier held a moment before and after.
        Qt asks Orca about each key and, should Orca answer late, handles that key after the
        next one: S quickly followed by Alt's release would read as Alt alone."""
        self.alive()
        at = time.time()
        for step in (["keydown", modifier], ["key", key], ["keyup", modifier]):
            subprocess.run(["xdotool"] + step, check=True, timeout=30)
            time.sleep(0.3)
        return self.listen(since=at)

    def silent(self, since):
        """Whether the voice is silent now, and has had time to answer what was done at
        `since` (wall clock)."""
        self.speech.update()
        now = time.monotonic()
        if now - self.speech.changed < QUIET or now - self.orca.last < QUIET:
            return False
        if since is not None and time.time() - since < ANSWER and \
                not any(m.queued >= since for m in self.speech.messages):
            return False
        return self.speech.idle()

    def listen(self, since=None, most=SPEAKING):
        """Until the voice is silent (or `most` has gone); gives what was heard since the last
        listening."""
        began = time.monotonic()
        end = began + most
        while time.monotonic() < end and not self.silent(since):
            self.alive()
            time.sleep(0.05)
        self.waited += time.monotonic() - began
        return self.take()

    def wait_for_speech(self, seconds):
        """Listens once something is said; gives None after `seconds` of silence."""
        began = time.monotonic()
        end = began + seconds
        while time.monotonic() < end:
            self.alive()
            self.speech.update()
            if any(id(m) not in self.taken and m.state != "dropped"
                   for m in self.speech.messages):
                self.waited += time.monotonic() - began
                return self.listen()
            time.sleep(0.2)
        self.waited += time.monotonic() - began
        return None

    def take(self):
        """The messages finished since the last take; one still sounding stays for the next, and
        one dropped unheard stays too, in case the server takes it after all."""
        whole, cut = [], []
        for message in self.speech.messages:
            if id(message) in self.taken or message.state in ("speaking", "queued", "dropped"):
                continue
            self.taken.add(id(message))
            if message.heard():
                whole.append(message)
            elif message.began():
                cut.append(message)
        return Heard(whole, cut)

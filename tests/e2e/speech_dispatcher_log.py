"""What Speech Dispatcher spoke, read from its own log as it is written.

At LogLevel 5 the server logs, for each message a client sends, its text as queued
("Queueing message |...| with priority N"), its text as taken from the queue for the
synthesiser ("MSG before index marking: |...|, ssml_mode=..."), and one of three index marks
for the message being spoken: __spd_begin when its sound began, __spd_end when the sound was
played to its end, __spd_stopped when a stop or a cancel cut it. A cancel from the client
("Cancel received from fd N.") drops every message still queued as well. A message the
server passes over for a newer one of its priority is logged no further: one never taken while
the server is idle was dropped.

The server speaks one message at a time, so each index mark belongs to the message taken last.

Each entry is dated by the second of a coarse clock and the microseconds of a fine one, so just
past the turn of a second an entry can be dated a second early ("07:57:08 : 3987" for
07:57:09.003987). Entries are written in order: one dated before the entry above it is taken a
second later.
"""
import dataclasses
import html
import os
import re
import time

ENTRY = re.compile(r"^\[\w{3} (\w{3} +\d+ \d\d:\d\d:\d\d \d{4}) : *(\d+)\] speechd: ?(.*)$", re.S)
QUEUED = re.compile(r"^\s*Queueing message \|(.*)\| with priority (\d+)$", re.S)
TAKEN = re.compile(r"^\s*MSG before index marking: \|(.*)\|, ssml_mode=\d+$", re.S)
MARK = re.compile(r"^\s*INDEX MARK: (__spd_begin|__spd_end|__spd_stopped)$")
CANCEL = re.compile(r"^\s*Cancel received from fd \d+\.$")
STOP = re.compile(r"^\s*Stop received from fd \d+\.$")
# A message still queued this long, with nothing being spoken, was passed over.
PASSED_OVER = 2.0


MARKUP = re.compile(r"<[^>]*>")


def plain(text):
    """A message's words: Orca sends SSML, with a mark before each word."""
    return html.unescape(MARKUP.sub("", text)).strip()


@dataclasses.dataclass
class Message:
    text: str
    priority: int
    queued: float
    taken: float = None
    begun: float = None
    ended: float = None       # its sound played to the end
    cut: float = None         # stopped while it was being spoken, or before its sound began
    dropped: float = None     # never spoken: cancelled in the queue, or passed over

    @property
    def words(self):
        return plain(self.text)

    @property
    def state(self):
        if self.ended is not None:
            return "spoken"
        if self.cut is not None:
            return "cut" if self.begun is not None else "stopped before its sound"
        if self.dropped is not None:
            return "dropped"
        return "speaking" if self.taken is not None else "queued"

    def heard(self):
        """Whether it was spoken to its end."""
        return self.ended is not None

    def began(self):
        """Whether any of it could be heard."""
        return self.begun is not None


def wall_clock(day, micro):
    return time.mktime(time.strptime(day, "%b %d %H:%M:%S %Y")) + int(micro) / 1e6


class SpeechLog:
    """The messages of a Speech Dispatcher log, updated by update() as the file grows."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.rest = b""
        self.entry = None          # [time, text] of the entry still being read
        self.messages = []
        self.speaking = None
        self.changed = time.monotonic()   # when the log last grew
        self.dated = 0.0                  # the date of the latest entry
        self.stops = 0
        self.cancels = 0

    def update(self):
        try:
            with open(self.path, "rb") as log:
                log.seek(self.offset)
                chunk = log.read()
        except FileNotFoundError:
            return
        if not chunk:
            return
        self.offset += len(chunk)
        self.changed = time.monotonic()
        *lines, self.rest = (self.rest + chunk).split(b"\n")
        for raw in lines:
            line = raw.decode("utf-8", "replace")
            begins = ENTRY.match(line)
            if begins:
                at = wall_clock(begins.group(1), begins.group(2))
                if at < self.dated <= at + 1:
                    at += 1
                self.dated = max(self.dated, at)
                self.entry = [at, begins.group(3), False]
            elif self.entry is not None:
                self.entry[1] += "\n" + line
            else:
                continue
            # An entry whose text runs over lines is taken once its whole text has come.
            if not self.entry[2]:
                self.entry[2] = self.take(self.entry[0], self.entry[1])

    def take(self, at, text):
        queued = QUEUED.match(text)
        if queued:
            self.messages.append(Message(queued.group(1), int(queued.group(2)), at))
            return True
        taken = TAKEN.match(text)
        if taken:
            self.speaking = self.next_queued(taken.group(1))
            self.speaking.taken = at
            return True
        mark = MARK.match(text)
        if mark and self.speaking is not None:
            if mark.group(1) == "__spd_begin":
                self.speaking.begun = at
            else:
                if mark.group(1) == "__spd_end":
                    self.speaking.ended = at
                else:
                    self.speaking.cut = at
                self.speaking = None
            return True
        if CANCEL.match(text):
            self.cancels += 1
            for message in self.waiting():
                message.dropped = at
            return True
        if STOP.match(text):
            self.stops += 1
            return True
        return bool(mark)

    def waiting(self):
        return [m for m in self.messages if m.taken is None and m.dropped is None]

    def next_queued(self, text):
        """The queued message the server took: the oldest of that text, else the oldest (the
        text taken may be the queued one with its symbols spelt out)."""
        waiting = self.waiting()
        same = [m for m in waiting if m.text == text]
        if same or waiting:
            return (same or waiting)[0]
        # Taken after all, though it had waited long enough to be thought passed over.
        late = [m for m in self.messages if m.dropped is not None and m.taken is None and
                m.text == text]
        if late:
            late[-1].dropped = None
            return late[-1]
        found = Message(text, 0, time.time())
        self.messages.append(found)
        return found

    def idle(self):
        """Nothing being spoken nor about to be: what has waited in the queue a while with
        nothing spoken was passed over."""
        if self.speaking is not None:
            return False
        now = time.time()
        waiting = self.waiting()
        if any(now - m.queued < PASSED_OVER for m in waiting):
            return False
        for message in waiting:
            message.dropped = message.queued
        return True

    def since(self, moment):
        return [m for m in self.messages if m.queued >= moment]


def log_file(folder):
    return os.path.join(folder, "speech-dispatcher.log")

"""What every check of the site shares, whatever the browser: the failure that ends a check with
what was seen, the timed line each step prints, and the wait that polls for a state."""
import time

POLL = 0.02

START = time.monotonic()


class Failure(Exception):
    """A check failed or a wait ran out; the message says what was seen."""


def say(line):
    print(f"{time.monotonic() - START:7.2f} {line}", flush=True)


def within(seconds, what, poll, seen=None):
    """Calls poll until it gives something true, for at most `seconds`, and returns that; on
    running out, fails with what `seen` tells of the last state."""
    deadline = time.monotonic() + seconds
    while True:
        got = poll()
        if got:
            return got
        if time.monotonic() > deadline:
            raise Failure(f"waited {seconds:.0f} s for {what}" +
                          (f"; last seen: {seen()}" if seen else ""))
        time.sleep(POLL)

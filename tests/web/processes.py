"""The processes a check starts, ended by their own ids whatever happened: a process is known
by its id and its start time together, so that an id the kernel has since given to another
process is never signalled; a browser's helpers are the processes it started, found by their
parent ids while it still runs."""
import os
import signal
import subprocess


def end(proc):
    """A process started here, asked to end, and killed should it not within ten seconds."""
    if proc.poll() is None:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def stat(pid):
    """(parent id, start time) of a process, or None once it is gone."""
    try:
        with open(f"/proc/{pid}/stat") as line:
            fields = line.read().rsplit(")", 1)[1].split()
        return int(fields[1]), int(fields[19])
    except (OSError, IndexError, ValueError):
        return None


def descendants(pid):
    """Every process below `pid` as (id, start time): its children, theirs, and so on."""
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit() and (known := stat(int(entry))):
            children.setdefault(known[0], []).append((int(entry), known[1]))
    found, below = [], [pid]
    while below:
        for child in children.get(below.pop(), []):
            found.append(child)
            below.append(child[0])
    return found


def kill_left(processes):
    """SIGKILL to each (id, start time) still running as that same process."""
    for pid, started in processes:
        known = stat(pid)
        if known and known[1] == started:
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass

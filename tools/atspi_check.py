#!/usr/bin/python3
"""What a blind player gets, read through AT-SPI as a screen reader reads it.

Starts the program, deals a game through its menu, and checks that every showing element of
the table has a name; then plays cards of the bottom row with real clicks until one is laid,
and checks that the names of that row changed. Run it under a display and a session bus:

    dbus-run-session -- xvfb-run -a /usr/bin/python3 tools/atspi_check.py build/app/zorbin
"""
import os
import subprocess
import sys
import time

import pyatspi


def wait_for(what, seconds=20.0):
    end = time.time() + seconds
    while time.time() < end:
        found = what()
        if found:
            return found
        time.sleep(0.1)
    return None


def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def table_frame(app):
    for node in walk(app):
        if node.getRoleName() == "frame" and node.name == "Zorbin" and showing(node):
            return node
    return None


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def bottom_row(frame):
    """The card labels of the lowest row, left to right."""
    cards = [n for n in walk(frame) if showing(n) and n.getRoleName() == "label"
             and extents(n)[3] > 40]
    if not cards:
        return []
    lowest = max(extents(n)[1] for n in cards)
    return sorted((n for n in cards if extents(n)[1] == lowest), key=lambda n: extents(n)[0])


def press(node):
    node.queryAction().doAction(0)


def click(node):
    """A real click of the mouse, a little inside the left edge that a fanned card shows."""
    x, y, _, h = extents(node)
    subprocess.run(["xdotool", "mousemove", str(x + 3), str(y + h // 2), "click", "1"], check=True)
    time.sleep(0.5)


def any_dialog(app):
    return next((n for n in walk(app)
                 if n.getRoleName() in ("dialog", "alert") and showing(n)), None)


def answer_any_dialog(app):
    """Closes a message box, says yes to a question, or picks red in the colour dialog."""
    dialog = any_dialog(app)
    if not dialog:
        return False
    buttons = {b.name: b for b in walk(dialog) if b.getRoleName() == "push button"}
    for name in ("OK", "はい(Y)", "赤"):
        if name in buttons:
            press(buttons[name])
            time.sleep(0.5)
            return True
    return False


def main():
    program = sys.argv[1]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
               QT_QPA_PLATFORM="xcb")
    proc = subprocess.Popen([program], env=env)
    try:
        app = wait_for(lambda: application("Zorbin"))
        frame = app and wait_for(lambda: table_frame(app))
        if not frame:
            print("atspi: the program's window never appeared on the bus")
            return 1
        start = wait_for(lambda: next((n for n in walk(frame) if n.name == "ｽﾀｰﾄ(S)"), None))
        press(start)
        turn = wait_for(lambda: next((n for n in walk(frame)
                                      if n.name == "手番 プレーヤー　１"), None), 30)
        if not turn:
            print("atspi: after the deal the turn never came to seat 1")
            return 1
        unnamed = [f"{n.getRoleName()} at {extents(n)}" for n in walk(frame)
                   if showing(n) and not n.name]
        shown = sum(1 for n in walk(frame) if showing(n))
        print(f"atspi: {shown} showing elements after the deal, {len(unnamed)} without a name")
        for line in unnamed:
            print("  unnamed:", line)
        if unnamed:
            return 1

        # Seat 1 clicks its cards left to right; a refusal's box is closed. With none that
        # fits, it draws and the computers move, and it tries again.
        for _ in range(20):
            before = [n.name for n in bottom_row(frame)]
            print("atspi: your row reads", before)
            for card in list(bottom_row(frame)):
                click(card)
                while answer_any_dialog(app):
                    time.sleep(0.5)
                after = [n.name for n in bottom_row(frame)]
                if len(after) < len(before):
                    print("atspi: after a card was played your row reads", after)
                    return 0
            pile = next(n for n in walk(frame) if n.name == "山（クリックで引く）")
            click(pile)
            while answer_any_dialog(app):
                time.sleep(0.5)
            wait_for(lambda: turn.name == "手番 プレーヤー　１" and not any_dialog(app), 30)
        print("atspi: no card of your row was played in twenty turns")
        return 1
    finally:
        proc.terminate()
        proc.wait(10)


if __name__ == "__main__":
    sys.exit(main())

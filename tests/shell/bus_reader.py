"""What the tests that read the real program over the accessibility bus share: the checks and their
count, a poll, the tree's walk, the program's windows and its card table, and the keys xdotool
sends. Importing this switches the bus on as a screen reader does when it starts, so that the
program, started afterwards, makes its objects; import it before starting the program.
Debian's pyatspi needs /usr/bin/python3."""
import re
import signal
import subprocess
import time

failures = []


def fail(what):
    print("FAIL " + what)
    failures.append(what)


def check(ok, what):
    if ok:
        print("ok   " + what)
    else:
        fail(what)
    return ok


def poll(condition, seconds=15, pump=None):
    """The condition's first true value, or None when the deadline passes first."""
    deadline = time.monotonic() + seconds
    while True:
        if pump:
            pump()
        value = condition()
        if value or time.monotonic() > deadline:
            return value or None
        time.sleep(0.05)


for status in ("IsEnabled", "ScreenReaderEnabled"):
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:" + status,
                    "variant:boolean:true"], check=True, stdout=subprocess.DEVNULL)

import pyatspi  # noqa: E402  (after the bus is switched on)

# The main window's title, whatever the hand.
MAIN = "MOX BIL! SEVENS v.*"


def states(acc):
    return {pyatspi.stateToString(s) for s in acc.getState().getStates()}


def children(acc):
    try:
        return [c for c in (acc.getChildAtIndex(i) for i in range(acc.childCount)) if c is not None]
    except Exception:
        return []  # a window going away under the walk


def descendants(acc):
    for child in children(acc):
        yield child
        yield from descendants(child)


def window(title, pid):
    """The showing top-level window called `title` (a pattern) of the program with that process id."""
    for app in children(pyatspi.Registry.getDesktop(0)):
        try:
            if app.get_process_id() != pid:
                continue
        except Exception:
            continue
        for win in children(app):
            if re.fullmatch(title, win.name or "") and "showing" in states(win):
                return win
    return None


def card_table(pid):
    win = window(MAIN, pid)
    return next((acc for acc in descendants(win) if acc.name == "Card table"), None) if win else None


def cards(table, where):
    """The cards "In your hand" or "On the table"."""
    return [c for c in children(table) if c.description == where]


def users_turn(table):
    """True once the hand's playable cards are marked: the user is to play."""
    return any("sensitive" in states(c) for c in cards(table, "In your hand"))


def x_window(title, pid=None):
    """The X window of that title (of the program with that process id, when two run). A search
    dies when a window goes away under it (a dialog closing), which looks like finding nothing: it
    is tried again."""
    def search():
        owner = ["--all", "--pid", str(pid)] if pid else []
        found = subprocess.run(["xdotool", "search", "--onlyvisible", *owner, "--name", "^" + title + "$"],
                               capture_output=True, text=True, timeout=20).stdout.split()
        return found[0] if found else None
    return poll(search, 20)


def keys(title, *names, pid=None):
    # There is no window manager: a window has the keyboard only when told so.
    subprocess.run(["xdotool", "windowfocus", "--sync", x_window(title, pid), "key", "--delay", "30", *names],
                   check=True, timeout=20)


def type_text(title, text, pid=None):
    subprocess.run(["xdotool", "windowfocus", "--sync", x_window(title, pid), "type", "--delay", "20", text],
                   check=True, timeout=20)


def end(process):
    """Ends the program with SIGTERM, as a logout would; a program that stays is a failure."""
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        fail("the program did not end on SIGTERM")

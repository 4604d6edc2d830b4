"""A game closed with SIGTERM in the middle of a hand comes back when the program starts again and
the same player is chosen: the same cards in the hand and on the table, the same money and counts
on every seat, read from outside over the accessibility bus as a screen reader reads them. On the
way the coach's suggestion is read there too.

Runs inside a private session bus (dbus-run-session) and a private X server; started by
kept_game.sh. Debian's pyatspi needs /usr/bin/python3.
    kept_game.py PROGRAM
"""
import os
import re
import signal
import subprocess
import sys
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


def poll(condition, seconds=15):
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value or time.monotonic() > deadline:
            return value or None
        time.sleep(0.05)


for prop in ("IsEnabled", "ScreenReaderEnabled"):
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:" + prop,
                    "variant:boolean:true"], check=True, stdout=subprocess.DEVNULL)

import pyatspi  # noqa: E402  (after the bus is switched on)

program = sys.argv[1]
folder = os.path.dirname(program)
process = None
MAIN = "MOX BIL! SEVENS v.*"
PLAYER = "MOX BIL! Sevens"


def start():
    global process
    process = subprocess.Popen([program], cwd=folder, stderr=open(os.path.join(folder, "stderr"), "a"))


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


def window(title):
    for app in children(pyatspi.Registry.getDesktop(0)):
        try:
            if app.get_process_id() != process.pid:
                continue
        except Exception:
            continue
        for win in children(app):
            if re.fullmatch(title, win.name or "") and "showing" in states(win):
                return win
    return None


def x_window(title):
    """The X window of that title. A search dies when a window goes away under it (a dialog
    closing), which looks like finding nothing: it is tried again."""
    def search():
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"],
                               capture_output=True, text=True, timeout=20).stdout.split()
        return found[0] if found else None
    return poll(search, 20)


def keys(title, *names):
    subprocess.run(["xdotool", "windowfocus", "--sync", x_window(title), "key", "--delay", "30", *names],
                   check=True, timeout=20)


def card_table():
    win = window(MAIN)
    return next((acc for acc in descendants(win) if acc.name == "Card table"), None) if win else None


def cards(table, where):
    return [c for c in children(table) if c.description == where]


def users_turn(table):
    return any("sensitive" in states(c) for c in cards(table, "In your hand"))


def choose_ann():
    check(poll(lambda: window(PLAYER), 20) is not None, "the player dialog opens")
    subprocess.run(["xdotool", "windowfocus", "--sync", x_window(PLAYER), "type", "--delay", "20", "Ann"],
                   check=True, timeout=20)
    keys(PLAYER, "Return")


def read_table(table):
    """What a screen reader hears of the table: the hand, the table's cards, every seat's parts."""
    suggestion = re.compile(r".+: (wins \d+%.*|your only card\.)|No card to lay: pay the pot\.|Thinking\.\.\.")
    parts = [c.name for c in children(table) if c.description not in ("In your hand", "On the table")
             and "showing" in states(c) and not suggestion.fullmatch(c.name or "")]
    return {"hand": [c.name for c in cards(table, "In your hand")],
            "table": sorted(c.name for c in cards(table, "On the table")),
            "parts": parts}


def wait_for_users_turn(table):
    for _ in range(30):
        if poll(lambda: users_turn(table), 10):
            return True
        keys(MAIN, "p")  # no card to lay: pay the pot
    return False


# --- The first run: a card laid, a suggestion read, then SIGTERM in the middle of the hand -------
start()
choose_ann()
table = poll(card_table, 20)
if check(table is not None, '"Card table" found in the main window'):
    poll(lambda: len(cards(table, "In your hand")) == 13, 20)
    wait_for_users_turn(table)
    # Lay the first card the rule allows, twice, so the hand is well under way.
    for _ in range(2):
        allowed = [i for i, c in enumerate(cards(table, "In your hand")) if "sensitive" in states(c)]
        if allowed:
            # Left to the hand's first card wherever the frame is, then Right to the card allowed.
            keys(MAIN, *(["Left"] * 13), *(["Right"] * allowed[0]), "Return")
            poll(lambda: not users_turn(table), 5)
        wait_for_users_turn(table)

    keys(MAIN, "h")
    line = poll(lambda: next((c for c in descendants(window(MAIN))
                              if re.fullmatch(r".+: (wins \d+%.*|your only card\.)|No card to lay: pay the pot\.",
                                              c.name or "")), None), 20)
    if not check(line is not None, f"the suggestion is read: {line.name if line else None}"):
        print("     labels:", [(c.getRoleName(), c.name, sorted(states(c))) for c in descendants(window(MAIN))
                               if c.getRoleName() == "label"])

    before = read_table(table)
    print("     before:", before)
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        fail("the program did not end on SIGTERM")
    check(os.path.exists(os.path.join(folder, "kept-game-1.txt")), "the game is kept beside the settings")

    # --- The second run: the same player, the question, its default button ----------------------
    start()
    # The player dialog comes with the last player, Ann, already chosen.
    check(poll(lambda: window(PLAYER), 20) is not None, "the player dialog opens again")
    keys(PLAYER, "Return")
    box = poll(lambda: window("MOX BIL! Sevens") if any(c.name == "Continue the game you left?"
                                                        for c in descendants(window("MOX BIL! Sevens") or
                                                                             pyatspi.Registry.getDesktop(0)))
               else None, 20)
    check(box is not None, 'the question "Continue the game you left?" is asked')
    keys("MOX BIL! Sevens", "Return")
    table = poll(card_table, 20)
    after = None
    if table is not None and poll(lambda: users_turn(table), 20):
        after = read_table(table)
    print("     after: ", after)
    check(after == before, "the same cards, money and counts after continuing")

    process.send_signal(signal.SIGTERM)
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        fail("the program did not end on SIGTERM")
sys.exit(1 if failures else 0)

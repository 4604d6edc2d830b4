"""A game closed with SIGTERM in the middle of a hand comes back when the program starts again and
the same player is chosen: the same cards in the hand and on the table, the same money and counts
on every seat, read from outside over the accessibility bus as a screen reader reads them. On the
way the coach's suggestion is read there too.

Runs inside a private session bus (dbus-run-session) and a private X server; started by
on_accessibility_bus.sh.
    kept_game.py PROGRAM
"""
import os
import re
import subprocess
import sys

from bus_reader import (MAIN, cards, check, children, descendants, end, failures, keys, poll, states,
                        type_text, users_turn)
import bus_reader
import pyatspi

program = sys.argv[1]
folder = os.path.dirname(program)
process = None
PLAYER = "MOX BIL! Sevens"


def start():
    global process
    process = subprocess.Popen([program], cwd=folder, stderr=open(os.path.join(folder, "stderr"), "a"))


def window(title):
    return bus_reader.window(title, process.pid)


def card_table():
    return bus_reader.card_table(process.pid)


def choose_ann():
    check(poll(lambda: window(PLAYER), 20) is not None, "the player dialog opens")
    type_text(PLAYER, "Ann")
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
    end(process)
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

    end(process)
sys.exit(1 if failures else 0)

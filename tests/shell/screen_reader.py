"""What a screen reader finds in the real program, read from outside it over the accessibility bus,
as Orca reads it: the cards of the hand and of the table with their states, the events as the
keyboard's frame moves, and the names of the controls of the windows a player opens.

Runs inside a private session bus (dbus-run-session) and a private X server; started by
on_accessibility_bus.sh.
    screen_reader.py PROGRAM
"""
import os
import re
import subprocess
import sys

from bus_reader import (MAIN, cards, check, children, descendants, end, failures, keys, poll, states,
                        type_text, users_turn)
import bus_reader
import pyatspi
from gi.repository import GLib

program = sys.argv[1]
folder = os.path.dirname(program)
process = subprocess.Popen([program], cwd=folder, stderr=open(os.path.join(folder, "stderr"), "w"))


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def window(title):
    return bus_reader.window(title, process.pid)


def card_table():
    return bus_reader.card_table(process.pid)


# The controls a sighted player reads a name beside or upon.
CONTROL_ROLES = {"push button", "combo box", "text", "check box", "scroll bar", "slider", "spin button",
                 "radio button", "list", "menu item", "check menu item", "label"}


def controls(win):
    """(role, name) of the window's showing controls, a combo box's own parts left out."""
    found = []
    for acc in descendants(win):
        parent = acc.parent
        if parent is not None and parent.getRoleName() == "combo box":
            continue
        if acc.getRoleName() in CONTROL_ROLES and "showing" in states(acc):
            found.append((acc.getRoleName(), acc.name))
    return found


def check_names(title, expected):
    """Every control the window shows has a name, and the expected ones are there as named."""
    win = poll(lambda: window(title))
    if not check(win is not None, f'window "{title}" found'):
        return None
    found = controls(win)
    check(all(name.strip() for _, name in found), f'"{title}": every control named: {found}')
    missing = [pair for pair in expected if pair not in found]
    check(not missing, f'"{title}": controls named as a sighted player reads them (missing {missing})')
    return win


# --- The player dialog ---------------------------------------------------------------------------
check_names("MOX BIL! Sevens", [
    ("combo box", "Your first name:"), ("text", "1st Opponent:"), ("text", "2nd Opponent:"),
    ("text", "3rd Opponent:"), ("combo box", "Skill Level:"), ("push button", "OK"), ("push button", "Exit")])
type_text("MOX BIL! Sevens", "Ann")
keys("MOX BIL! Sevens", "Return")

# --- The table -----------------------------------------------------------------------------------
RANKS = ["Ace", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "Jack", "Queen", "King"]
SUITS = ["Clubs", "Diamonds", "Hearts", "Spades"]
CARD = re.compile(r"(%s) of (%s)" % ("|".join(RANKS), "|".join(SUITS)))


def playable_by_rule(hand, played):
    """The cards of the hand the rule allows, from the names alone: the Seven of Hearts opens;
    then any Seven, and the card next to a suit's run away from its Seven."""
    if not played:
        return {"Seven of Hearts"} & set(hand)
    on_table = {(RANKS.index(r), s) for r, s in (CARD.fullmatch(n).groups() for n in played)}
    allowed = set()
    for name in hand:
        rank, suit = CARD.fullmatch(name).groups()
        r = RANKS.index(rank)
        if r == 6 or (r < 6 and (r + 1, suit) in on_table) or (r > 6 and (r - 1, suit) in on_table):
            allowed.add(name)
    return allowed


table = poll(card_table, 20)
check(table is not None, '"Card table" found in the main window')
if table is not None:
    # A deal leaves the user to play; with no card to play, the pot is paid until there is one.
    # The table shows before the deal, with an empty hand.
    poll(lambda: len(cards(table, "In your hand")) == 13, 20)
    for _ in range(20):
        if poll(lambda: users_turn(table), 10):
            break
        keys(MAIN, "p")
    hand = cards(table, "In your hand")
    names = [c.name for c in hand]
    check(len(hand) == 13 and all(CARD.fullmatch(n) for n in names), f"the hand's 13 cards by name: {names}")
    check({c.getRoleName() for c in hand} == {"list item"}, "the hand's cards are list items")
    played = [c.name for c in cards(table, "On the table")]
    sensitive = {c.name for c in hand if "sensitive" in states(c) and "enabled" in states(c)}
    check(sensitive == playable_by_rule(names, played),
          f"the playable cards are enabled, the others not: {sorted(sensitive)} with {played} on the table")

    # The frame, moved with the keys, is heard: each card it reaches says it is focused.
    names += ["(no card)"] * (2 - len(names))
    heard = []
    listener = lambda event: heard.append((event.type, event.source.name))  # noqa: E731
    pyatspi.Registry.registerEventListener(listener, "object:state-changed:focused", "object:state-changed:selected")
    for presses in (1, 2):
        keys(MAIN, "Right")
        framed = names[presses - 1]
        focused = poll(lambda: any(n == framed and t.startswith("object:state-changed:focused") for t, n in heard),
                       5, pump)
        check(focused, f"Right press {presses}: the focus event names the framed {framed} (heard {heard})")
        marked = [c.name for c in cards(table, "In your hand") if {"selected", "focused"} <= states(c)]
        check(marked == [framed], f"Right press {presses}: only the {framed} is selected and focused: {marked}")
        heard.clear()
    pyatspi.Registry.deregisterEventListener(listener, "object:state-changed:focused",
                                             "object:state-changed:selected")

    # The user lays a card: Left to the first card allowed, then Enter. The table's cards follow.
    allowed = [i for i, c in enumerate(cards(table, "In your hand")) if "sensitive" in states(c)]
    if allowed:
        keys(MAIN, *(["Left"] * (1 - allowed[0]) if allowed[0] < 1 else ["Right"] * (allowed[0] - 1)), "Return")
        poll(lambda: users_turn(table) or window(".*Over.*"), 20)
        played = [c.name for c in cards(table, "On the table")]
        check(played and all(CARD.fullmatch(n) for n in played), f"the table's cards by name: {played}")

    # The seats, the pot and the buttons: each said once, by what a player reads on them.
    parts = [c for c in children(table) if c.description not in ("In your hand", "On the table")]
    showing = [c.name for c in parts if "showing" in states(c)]
    check(all(showing) and len(set(showing)) == len(showing), f"the table's parts are named once each: {showing}")
    buttons = [c.name for c in parts if c.getRoleName() == "push button"]
    check(sorted(buttons) == ["More Games!", "Pay Pot"], f"the table's buttons named as they read: {buttons}")

    # The menu's check entry says whether it is checked.
    win = window(MAIN)
    entry = next((a for a in descendants(win) if a.name == "Four-Colour Deck"), None)
    if check(entry is not None, "the Four-Colour Deck entry is found"):
        before = states(entry)
        entry.queryAction().doAction(0)
        after = poll(lambda: "checked" in states(entry) and states(entry), 5)
        check("checked" not in before and after, f"Four-Colour Deck shows its check once chosen: {sorted(before)}")

    # --- The other windows --------------------------------------------------------------------------
    keys(MAIN, "F7")
    check_names("Animation Speed", [("scroll bar", "Use the scollbar below to adjust the speed your opponents "
                                     "cards are played."), ("push button", "Reset"), ("push button", "OK")])
    keys("Animation Speed", "Escape")
    keys(MAIN, "ctrl+d")
    win = check_names("Distributing MOX BIL! Sevens", [("push button", "Close")])
    if win is not None:
        texts = [name for role, name in controls(win) if role == "label"]
        check(any(t.startswith("Share MOX BIL! Sevens\n\nYou are welcome") for t in texts),
              f"the distribution terms are read as written: {texts}")
    keys("Distributing MOX BIL! Sevens", "Escape")

end(process)
sys.exit(1 if failures else 0)

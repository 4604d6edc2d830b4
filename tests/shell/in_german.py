"""The real program started on a German desktop (LANGUAGE=de), read from outside over the
accessibility bus as a screen reader reads it: the menus, the window's caption, the card table and
every card of the hand in German, as the German translation source gives them.

Runs inside a private session bus (dbus-run-session) and a private X server; started by
on_accessibility_bus.sh.
    in_german.py PROGRAM
"""
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations"))
from check_ts import text_of  # noqa: E402

from bus_reader import check, children, descendants, end, failures, keys, poll, type_text  # noqa: E402
import bus_reader  # noqa: E402

program = sys.argv[1]
folder = os.path.dirname(program)
source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations", "sevens_de.ts")

german = {}
for context in ElementTree.parse(source).getroot().iter("context"):
    for message in context.iter("message"):
        german[(context.findtext("name"), text_of(message.find("source")))] = text_of(message.find("translation"))


def de(context, english):
    return german[(context, english)]


def shown(caption):
    """A caption as a screen reader says it: without its access key's mark."""
    return re.sub(r"\(&.\)$", "", caption).replace("&", "").strip()


environment = dict(os.environ, LANGUAGE="de", LANG="de_DE.UTF-8")
environment.pop("LC_ALL", None)
environment.pop("LC_MESSAGES", None)
process = subprocess.Popen([program], cwd=folder, env=environment,
                           stderr=open(os.path.join(folder, "stderr"), "w"))
PLAYER = "MOX BIL! Sevens"

check(poll(lambda: bus_reader.window(PLAYER, process.pid), 20) is not None, "the player dialog opens")
player = bus_reader.window(PLAYER, process.pid)
check(any(acc.name == shown(de("FUserName", "&OK")) for acc in descendants(player)),
      "the player dialog's OK button is named in German")
type_text(PLAYER, "Ann")
keys(PLAYER, "Return")

main = poll(lambda: bus_reader.window(bus_reader.MAIN, process.pid), 20)
check(main is not None, "the table's window opens")
if main is not None:
    caption = de("SevensGame", "%1 - Level 1 (1st Hand)").replace("%1", "MOX BIL! SEVENS v2.2")
    check(main.name == caption, f"the caption reads '{caption}' (it reads '{main.name}')")
    menus = [acc.name for acc in descendants(main) if acc.getRoleName() == "menu item" or acc.getRoleName() == "menu"]
    for english in ("&File", "&Users", "&Options", "&Help"):
        check(shown(de("FSevens", english)) in menus, f"the menu {english} reads '{shown(de('FSevens', english))}'")

    table_name = de("SevensTable", "Card table")
    table = poll(lambda: next((acc for acc in descendants(main) if acc.name == table_name), None), 20)
    check(table is not None, f"the card table is called '{table_name}'")
    in_hand = de("SevensTable", "In your hand")
    def dealt():
        cards = [c.name for c in children(table) if c.description == in_hand] if table else []
        return cards if len(cards) == 13 else None
    hand = poll(dealt, 20)
    ranks = [de("Cards", r) for r in ("Ace", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine",
                                       "Ten", "Jack", "Queen", "King")]
    suits = [de("Cards", s) for s in ("Clubs", "Diamonds", "Hearts", "Spades")]
    form = de("Cards", "%1 of %2")
    names = {form.replace("%1", r).replace("%2", s) for r in ranks for s in suits}
    check(len(names) == 52, "the 52 German card names differ")
    check(hand is not None and all(name in names for name in hand),
          f"the 13 cards of the hand are named in German: {hand}")

end(process)
sys.exit(1 if failures else 0)

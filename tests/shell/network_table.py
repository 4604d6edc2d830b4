"""Two copies of the real program on one machine at one table over the loopback: the first hosts
with --host and --table-code, the second joins with --join. Read from outside over the
accessibility bus, as a screen reader reads them: the guest's name on the host's seat label and
the host's on the guest's, a card laid in either window on the table of the other, and the guest
told in one line when the host's window closes.

Runs inside a private session bus (dbus-run-session) and a private X server; started by
on_accessibility_bus.sh. SEVENS_NETWORK_PICTURES=DIR keeps a picture of both windows there.
    network_table.py PROGRAM
"""
import os
import shutil
import signal
import socket
import subprocess
import sys
import time

from bus_reader import MAIN, card_table, cards, check, descendants, end, failures, keys, poll, states, type_text
import bus_reader

program = sys.argv[1]
host_folder = os.path.dirname(program)
guest_folder = host_folder + "-guest"
shutil.copytree(host_folder, guest_folder)
PLAYER = "MOX BIL! Sevens"
CODE = "482913"

with socket.socket() as probe:
    probe.bind(("127.0.0.1", 0))
    port = probe.getsockname()[1]


def start(folder, *arguments):
    return subprocess.Popen([os.path.join(folder, "sevens"), *arguments], cwd=folder,
                            stderr=open(os.path.join(folder, "stderr"), "w"))


def choose(process, name):
    check(poll(lambda: bus_reader.window(PLAYER, process.pid), 20) is not None, f"{name}'s player dialog opens")
    type_text(PLAYER, name, pid=process.pid)
    keys(PLAYER, "Return", pid=process.pid)


def names_on(process):
    win = bus_reader.window(MAIN, process.pid)
    return {acc.name for acc in descendants(win)} if win else set()


def on_table(process):
    table = card_table(process.pid)
    return sorted(c.name for c in cards(table, "On the table")) if table else []


def take_turn(process, name):
    """At this window's turn (its own seat says "To play"): lays the first card the rule allows and
    returns the cards down before it, or pays the pot and returns None. None when it is not its turn."""
    win = bus_reader.window(MAIN, process.pid)
    table = card_table(process.pid)
    if win is None or table is None:
        return None
    if not any(acc.name == name and acc.description == "To play" for acc in descendants(win)):
        return None
    hand = cards(table, "In your hand")
    allowed = [i for i, c in enumerate(hand) if "sensitive" in states(c)]
    if not allowed:
        keys(MAIN, "p", pid=process.pid)
        return None
    before = on_table(process)
    keys(MAIN, *(["Left"] * len(hand)), *(["Right"] * allowed[0]), "Return", pid=process.pid)
    return before


def picture(name):
    folder = os.environ.get("SEVENS_NETWORK_PICTURES")
    if folder:
        subprocess.run(["import", "-window", "root", os.path.join(folder, name)], check=False, timeout=20)


host = start(host_folder, "--host", str(port), "--table-code", CODE)
choose(host, "Ann")
check(poll(lambda: card_table(host.pid) is not None, 20), "the host's table is dealt")
check(poll(lambda: bus_reader.window("Host a Table", host.pid), 20) is not None, "the host's window opens")

guest = start(guest_folder, "--join", f"127.0.0.1:{port}", "--table-code", CODE)
choose(guest, "Bo")
check(poll(lambda: "Bo" in names_on(host), 20), "the guest's name is on the host's seat label")
check(poll(lambda: "Ann" in names_on(guest), 20), "the host's name is on the guest's seat label")
picture("joined.png")

# Each window lays a card at its turn; the other window shows it on its table.
laid = {"host": 0, "guest": 0}
for _ in range(200):
    if min(laid.values()) >= 2:
        break
    for name, player, here, there in (("host", "Ann", host, guest), ("guest", "Bo", guest, host)):
        before = take_turn(here, player)
        if before is None:
            continue
        if poll(lambda: len(on_table(here)) > len(before), 10):
            card = next(iter(set(on_table(here)) - set(before)))
            check(poll(lambda: card in on_table(there), 10), f"the {name}'s {card} shows on the other table")
            laid[name] += 1
    poll(lambda: False, 0.2)
check(min(laid.values()) >= 2, f"both windows laid cards ({laid})")
picture("playing.png")

# A guest that stops answering, as a lost network looks from the host, has its seat played by the
# computer; once it answers again it asks for its seat back and sits there again.
os.kill(guest.pid, signal.SIGSTOP)
stopped = time.monotonic()
gone = poll(lambda: "Bo" not in names_on(host), 10)
taken = time.monotonic() - stopped
os.kill(guest.pid, signal.SIGCONT)
# The 2 s of the seat's own test, and the reading of the host's window on top.
check(gone and taken < 3, f"a silent guest's seat goes to the computer ({taken:.1f} s)")
check(poll(lambda: "Bo" in names_on(host), 20), "the guest comes back to its seat by itself")
check(poll(lambda: "Ann" in names_on(guest), 20), "and sees the host's table again")

# The host's window closes: the guest is told in one line and plays on at a table of its own.
end(host)
def box_saying(process, text):
    box = bus_reader.window(PLAYER, process.pid)
    return box and next((acc for acc in descendants(box) if acc.name == text), None)


told = poll(lambda: box_saying(guest, "The host closed the table."), 15)
check(told is not None, "the guest is told that the host closed the table")
picture("host-closed.png")
# The game the guest left for the table waits for it, kept as it was.
keys(PLAYER, "Return", pid=guest.pid)
asked = poll(lambda: box_saying(guest, "Continue the game you left?"), 15)
check(asked is not None, "the guest is offered the game it left for the table")
if asked:
    keys(PLAYER, "Return", pid=guest.pid)
    check(poll(lambda: "Player 1" in names_on(guest) and "Ann" not in names_on(guest), 15),
          "the guest's own opponents sit at its table again")
    check(poll(lambda: len(cards(card_table(guest.pid), "In your hand")) > 0, 15), "the guest's own hand is back")
end(guest)
for folder in (host_folder, guest_folder):
    with open(os.path.join(folder, "stderr")) as errors:
        text = errors.read().strip()
    if text:
        print(f"    {os.path.basename(folder)}: {text}")
sys.exit(1 if failures else 0)

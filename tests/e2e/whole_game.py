#!/usr/bin/env python3
"""Whole games in a real window.

Starts the real program under Xvfb in a program folder of its own (the program, a fresh database,
no settings file), answers the start-up message, creates a user whose name has an apostrophe and
a non-ASCII letter, turns the sound off (F6) and the animation speed down to 0 (F7), and plays two
complete games with the mouse and the keyboard, reading the screen to know when it is the user's
turn and which cards lie where. It leaves through the game-over window's "No" and then checks what
the program stored: the user's row, the last game's standings and the top ten (read with the
sqlcipher shell, the password fed on its standard input), and the settings file written at the end.

    whole_game.py --program SEVENS --database FRESH.mdb --password-header DatabasePasswordDefault.h

Only the standard library, Xvfb, xdotool (mouse, keys, focus) and the sqlcipher shell: the screen
and the window list are read over the X protocol directly, which is fast enough to poll.

How the user plays: the played cards lie on the table in one column a suit, one row a rank, so
the table tells which ranks of each suit are down and therefore which cards may be played. The
user's hand shows the top-left corner of each card; a corner is recognised by comparing its pixels
with the corners of cards seen on the table (same drawing, same pixels). A card not seen yet is
tried by clicking it: a wrong card brings a hint, closed with Enter, and the next card is tried.
"""

import argparse
import os
import re
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import time

# --- Where things lie, in twips; see table/TableLayout.h, engine/SevensGame.h and
# engine/CardNames.cpp. One pixel is 15 twips.
TABLE_SIZE = (9630, 6690)  # the main window's client area, under the menu bar
USER_MARKER = (7920, 4320, 1575, 375)  # the turn marker of seat 3, the user's
MARKER_BORDER = 4  # pixels
USER_BUTTON = (7920, 3250, 1575, 840)  # "Pay Pot"
HAND_AREA = (1815, 7800)  # from the right edge of seat 0's frame to the left edge of seat 3's
HAND_TOP = 5100
CARD_SPACING = 360
CARD_SIZE = (71, 96)  # pixels, as the card library reports
COLUMN_LEFT = (2160, 3600, 6480, 5040)  # the played cards of clubs, diamonds, hearts, spades
ROW_STEP = 260  # the King at the top, each lower rank one step down
YELLOW = (255, 255, 0)  # the turn colour, 65535
MARKER_EDGE = (64, 64, 64)  # 0x404040

SUITS = "CDHS"  # the card numbering's order: card = 4 * rank + suit
RANKS = ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"]
SEVEN = 6
HEARTS = 2
HAND_SUIT_ORDER = (0, 1, 3, 2)  # the hand shows clubs, diamonds, spades, hearts
# The part of a card's top-left corner that shows its rank and suit; it stays visible both in the
# hand (24 pixels of each card) and on the table (17 pixels of each row).
CORNER = (3, 3, 20, 13)  # left, top, width, height from the card's top-left pixel, clear of its rounded corner

# Window titles.
MAIN_PREFIX = "MOX BIL! SEVENS v2.2 - Level 1 ("
START_MESSAGE = "The Sevens Game"
PLAYER_DIALOG = "MOX BIL! Sevens"
HINT = "MOX BIL! Sevens"  # FMessage carries the player dialog's caption
SPEED = "Animation Speed"
HAND_OVER = "Hand Over - Current Standings"
GAME_OVER = "MOX BIL! Sevens - Game Over"
HIGH_SCORE = "Congratulations!"
TOP_TEN = "MOX BIL! Sevens - Top Ten List"

USER_NAME = "Zo\u00eb O'Ryan"
OPPONENTS = ("Player 1", "Player 2", "Player 3")
START_MONEY = 200
GAMES = 2


class Failure(Exception):
    pass


def now():
    return time.monotonic()


def px(twips):
    """Twips to whole pixels, rounded as the program rounds them."""
    return int(twips / 15 + 0.5)


def card_name(card):
    suit, rank = card
    return RANKS[rank] + SUITS[suit]


def wait_for(what, condition, timeout, interval=0.02):
    """Polls condition until it returns something true; fails after timeout seconds."""
    deadline = now() + timeout
    while True:
        value = condition()
        if value:
            return value
        if now() > deadline:
            raise Failure(f"timed out after {timeout} s waiting for {what}")
        time.sleep(interval)


class Image:
    """A rectangle of the screen, 8 bits a channel, addressed in screen coordinates."""

    def __init__(self, x, y, width, height, data):
        self.x, self.y, self.width, self.height, self.data = x, y, width, height, data

    def pixel(self, x, y):
        i = 3 * ((y - self.y) * self.width + (x - self.x))
        return tuple(self.data[i:i + 3])

    def part(self, x, y, width, height):
        """The bytes of a smaller rectangle, for comparing."""
        rows = []
        for row in range(y - self.y, y - self.y + height):
            start = 3 * (row * self.width + x - self.x)
            rows.append(self.data[start:start + 3 * width])
        return b"".join(rows)


class XConnection:
    """Just enough of the X11 protocol to list the top-level windows and to read the screen."""

    def __init__(self, display):
        number = display.split(":", 1)[1].split(".")[0]
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(f"/tmp/.X11-unix/X{number}")
        self.sock.sendall(struct.pack("<BxHHHHxx", 0x6C, 11, 0, 0, 0))
        head = self.read(8)
        body = self.read(4 * struct.unpack_from("<H", head, 6)[0])
        if head[0] != 1:
            raise Failure(f"the X server refused a connection: {body[:head[1]].decode(errors='replace')}")
        vendor_length, formats = struct.unpack_from("<H", body, 16)[0], body[21]
        screens = 32 + (vendor_length + 3) // 4 * 4 + 8 * formats
        self.root = struct.unpack_from("<I", body, screens)[0]
        self.keycodes = body[26], body[27]
        self.atoms = {}

    def read(self, size):
        data = bytearray()
        while len(data) < size:
            chunk = self.sock.recv(size - len(data))
            if not chunk:
                raise Failure("the X server closed the connection")
            data += chunk
        return bytes(data)

    def request(self, opcode, detail, body):
        """One request and its reply; None for an error (a window that has gone, say)."""
        self.sock.sendall(struct.pack("<BBH", opcode, detail, 1 + len(body) // 4) + body)
        while True:
            head = self.read(32)
            if head[0] == 0:
                return None
            if head[0] == 1:
                return head + self.read(4 * struct.unpack_from("<I", head, 4)[0])
            # Anything else is an event; none was asked for.

    def give_keysyms_keys(self, keysyms):
        """Maps each keysym to a free keycode before any client starts. xdotool otherwise maps a
        key for a character the keymap lacks only while it types it, and a program that reads the
        key late, on a loaded machine, reads it after the mapping is gone and loses the
        character."""
        first, last = self.keycodes
        reply = self.request(101, 0, struct.pack("<BBxx", first, last - first + 1))  # GetKeyboardMapping
        if reply is None:
            return
        per = reply[1]
        table = struct.unpack_from(f"<{(last - first + 1) * per}I", reply, 32)
        free = [first + i for i in range(last - first + 1) if not any(table[i * per:(i + 1) * per])]
        for keycode, keysym in zip(reversed(free), keysyms):
            body = struct.pack("<BBxx", keycode, per) + struct.pack(f"<{per}I", keysym, *([0] * (per - 1)))
            self.sock.sendall(struct.pack("<BBH", 100, 1, 1 + len(body) // 4) + body)  # ChangeKeyboardMapping
        self.request(43, 0, b"")  # GetInputFocus: a round trip, so the server has the mappings

    def atom(self, name):
        if name not in self.atoms:
            data = name.encode()
            reply = self.request(16, 0, struct.pack("<HH", len(data), 0) + data + b"\0" * (-len(data) % 4))
            self.atoms[name] = struct.unpack_from("<I", reply, 8)[0]
        return self.atoms[name]

    def windows(self):
        """The viewable top-level windows that have a name, as (id, name), bottom first."""
        reply = self.request(15, 0, struct.pack("<I", self.root))  # QueryTree
        count = struct.unpack_from("<H", reply, 16)[0]
        found = []
        for window in struct.unpack_from(f"<{count}I", reply, 32):
            attributes = self.request(3, 0, struct.pack("<I", window))  # GetWindowAttributes
            if attributes is None or attributes[26] != 2:  # map state Viewable
                continue
            name = self.name(window)
            if name:
                found.append((window, name))
        return found

    def name(self, window):
        for prop, encoding in (("_NET_WM_NAME", "utf-8"), ("WM_NAME", "latin-1")):
            reply = self.request(20, 0, struct.pack("<IIIII", window, self.atom(prop), 0, 0, 256))  # GetProperty
            if reply is None:
                return None
            length = struct.unpack_from("<I", reply, 16)[0]
            if reply[1] == 8 and length:
                return reply[32:32 + length].decode(encoding, errors="replace")
        return None

    def geometry(self, window):
        """x, y, width, height; without a window manager a top-level window's x, y are the screen's."""
        reply = self.request(14, 0, struct.pack("<I", window))  # GetGeometry
        return None if reply is None else struct.unpack_from("<hhHH", reply, 12)

    def grab(self, x, y, width, height):
        reply = self.request(73, 2, struct.pack("<IhhHHI", self.root, x, y, width, height, 0xFFFFFFFF))  # GetImage
        if reply is None or reply[1] != 24 or len(reply) < 32 + 4 * width * height:
            raise Failure("the screen could not be read (a 24-bit screen is expected)")
        data = reply[32:32 + 4 * width * height]  # B, G, R, unused
        rgb = bytearray(3 * width * height)
        rgb[0::3], rgb[1::3], rgb[2::3] = data[2::4], data[1::4], data[0::4]
        return Image(x, y, width, height, bytes(rgb))


class Display:
    """Xvfb, read over the X protocol and driven through xdotool."""

    def __init__(self, work):
        self.work = work
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
             "-noreset"],  # a reset as the last client leaves refuses the next one
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        deadline = now() + 30
        while not number.endswith(b"\n"):
            if now() > deadline:
                raise Failure("Xvfb did not report its display")
            chunk = os.read(read_end, 16)
            if not chunk:
                raise Failure("Xvfb ended before it reported its display")
            number += chunk
        os.close(read_end)
        self.env = dict(os.environ)
        self.env["DISPLAY"] = ":" + number.decode().strip()
        self.x = XConnection(self.env["DISPLAY"])
        # Keysyms of Latin-1 are the characters' own code points.
        self.x.give_keysyms_keys(sorted({ord(c) for c in USER_NAME if ord(c) > 0x7E}))

    def close(self):
        self.server.terminate()
        try:
            self.server.wait(10)
        except subprocess.TimeoutExpired:
            self.server.kill()
            self.server.wait()

    def xdotool(self, *args, timeout=10):
        # xdotool reads the text it types in the locale's encoding: UTF-8 whatever the caller's.
        env = dict(self.env, LC_ALL="C.UTF-8")
        try:
            result = subprocess.run(["xdotool", *args], env=env, capture_output=True, timeout=timeout)
        except subprocess.TimeoutExpired:
            return False
        return result.returncode == 0

    def windows(self):
        return self.x.windows()

    def geometry(self, window):
        return self.x.geometry(window)

    def grab(self, x, y, width, height):
        return self.x.grab(x, y, width, height)

    def screenshot(self, name):
        """The whole screen as a binary PPM, for a person to look at after a failure."""
        image = self.grab(0, 0, 1024, 768)
        path = os.path.join(self.work, name)
        with open(path, "wb") as file:
            file.write(b"P6 1024 768 255\n" + image.data)
        return path

    def focus(self, window):
        """Gives the window the keyboard: without a window manager nobody else does."""
        return any(self.xdotool("windowfocus", "--sync", str(window), timeout=3) for _ in range(5))

    def key(self, window, key):
        return self.focus(window) and self.xdotool("key", "--clearmodifiers", key)

    def type(self, window, text):
        if not (self.focus(window) and self.xdotool("type", "--delay", "30", text, timeout=30)):
            raise Failure("the name could not be typed")

    def click(self, x, y, then=None):
        args = ["mousemove", str(x), str(y), "click", "1"]
        if then is not None:
            # Away again at once, so that no tooltip opens over the table.
            args += ["mousemove", str(then[0]), str(then[1])]
        if not self.xdotool(*args):
            raise Failure("xdotool could not click")

    def drag(self, start, end):
        if not self.xdotool("mousemove", "--sync", str(start[0]), str(start[1]), "mousedown", "1",
                            "mousemove", "--sync", str((start[0] + end[0]) // 2), str(end[1]),
                            "mousemove", "--sync", str(end[0]), str(end[1]), "mouseup", "1"):
            raise Failure("xdotool could not drag")


class Database:
    """The game database, read with the sqlcipher shell; the password goes in on standard input."""

    def __init__(self, path, password):
        self.path, self.password = path, password

    def query(self, sql):
        key = self.password.replace("'", "''")
        script = f"PRAGMA key = '{key}';\n.separator \"\\t\"\n{sql};\n"
        result = subprocess.run(["sqlcipher", "-batch", "-noheader", self.path], input=script.encode("utf-8"),
                                capture_output=True, timeout=30)
        errors = result.stderr.decode("utf-8", errors="replace").replace(self.password, "***").strip()
        if result.returncode != 0 or errors:
            raise Failure(f"sqlcipher could not read the database: {errors}")
        # Only the statement's rows, each marked so: whatever the key pragma answers is not one.
        return [line.split("\t")[1:] for line in result.stdout.decode("utf-8").splitlines()
                if line.startswith("row\t")]

    def users(self):
        return self.query("SELECT 'row', userid, name, player1, player2, player3, skilllevel, numgames, winnings "
                          "FROM user ORDER BY userid")

    def players(self):
        return [(name, int(funds)) for name, funds in self.query("SELECT 'row', name, funds FROM player ORDER BY rowid")]

    def top_ten(self):
        return [(name, int(score), date) for name, score, date in
                self.query("SELECT 'row', name, score, date FROM topten ORDER BY rowid")]


class Table:
    """What a settled table shows: the user's turn marker, the played cards and the hand."""

    def __init__(self, session, image):
        self.session, self.image = session, image
        self.users_turn = self.read_marker()
        self.played = self.read_played()
        self.hand = self.read_hand()  # (left, count) or None

    def read_marker(self):
        """Yellow along the lower edge of seat 3's marker, inside its border (the name is above)."""
        left, top, width, height = self.session.box(USER_MARKER)
        y = top + height - MARKER_BORDER - 1
        xs = (left + MARKER_BORDER + 1, left + width // 2, left + width - MARKER_BORDER - 2)
        return all(self.image.pixel(x, y) == YELLOW for x in xs)

    def card_top_left(self, card):
        suit, rank = card
        ox, oy = self.session.origin
        return ox + px(COLUMN_LEFT[suit]), oy + px((12 - rank) * ROW_STEP)

    def read_played(self):
        """The played cards: a card lies where its top edge, a dark line across, shows."""
        played = set()
        for suit in range(4):
            for rank in range(13):
                x, y = self.card_top_left((suit, rank))
                if all(max(self.image.pixel(x + dx, y)) < 80 for dx in range(6, CARD_SIZE[0] - 6, 4)):
                    played.add((suit, rank))
        return played

    def read_hand(self):
        """Left edge and number of cards of the hand, read along the cards' middle."""
        ox, oy = self.session.origin
        y = oy + px(HAND_TOP) + CARD_SIZE[1] // 2
        white = [x for x in range(ox + px(HAND_AREA[0]), ox + px(HAND_AREA[1])) if min(self.image.pixel(x, y)) >= 235]
        if not white:
            return None
        left, right = white[0] - 1, white[-1] + 1
        width = right - left + 1
        step = px(CARD_SPACING)
        count = round((width - CARD_SIZE[0]) / step) + 1
        if count < 1 or abs((count - 1) * step + CARD_SIZE[0] - width) > 2:
            return None
        return left, count

    def corner(self, x, y):
        return self.image.part(x + CORNER[0], y + CORNER[1], CORNER[2], CORNER[3])

    def slot_left(self, slot):
        return self.hand[0] + slot * px(CARD_SPACING)

    def slot_point(self, slot):
        visible = px(CARD_SPACING) if slot < self.hand[1] - 1 else CARD_SIZE[0]
        return self.slot_left(slot) + visible // 2, self.session.origin[1] + px(HAND_TOP) + CARD_SIZE[1] // 2

    def legal(self, card):
        """Sevens: the Seven of Hearts first; then a seven, or a card next to its suit's run."""
        suit, rank = card
        if (HEARTS, SEVEN) not in self.played:
            return card == (HEARTS, SEVEN)
        ranks = [r for s, r in self.played if s == suit]
        if not ranks:
            return rank == SEVEN
        return rank in (min(ranks) - 1, max(ranks) + 1)


class Session:
    def __init__(self, args, work):
        self.args = args
        self.work = work
        self.folder = os.path.join(work, "program")
        self.display = self.program = self.log = None
        self.main = None  # the main window
        self.origin = None  # the table's top left corner on the screen
        self.database = None
        self.corners = {}  # the pixels of a card's corner -> (suit, rank), learnt from the table
        self.refused = {}  # slot -> times a click on the unknown card there brought a hint, this hand
        self.games = []  # per game: hands, money, won, players
        self.hands_this_game = 0
        self.turns = self.cards = self.pots = self.hints = self.guesses = self.surprises = 0
        # A hand starts with the user's 13 cards: until they show, the table is the last hand's.
        self.new_hand = True

    # --- the program -----------------------------------------------------------------------------

    def start(self):
        os.makedirs(self.folder)
        shutil.copy2(self.args.program, os.path.join(self.folder, "sevens"))
        shutil.copyfile(self.args.database, os.path.join(self.folder, "MoxBil.mdb"))
        self.database = Database(os.path.join(self.folder, "MoxBil.mdb"), self.args.password)
        self.display = Display(self.work)
        env = self.display.env
        runtime = os.path.join(self.work, "runtime")
        os.mkdir(runtime, 0o700)
        env.update(XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(self.work, "config"), SDL_AUDIODRIVER="dummy", QT_QPA_PLATFORM="xcb")
        self.log = open(os.path.join(self.work, "program.log"), "wb")
        # Started from another folder: the program finds its own.
        self.program = subprocess.Popen([os.path.join(self.folder, "sevens")], cwd=self.work, env=env,
                                        stdout=self.log, stderr=subprocess.STDOUT)

    def stop(self):
        if self.program is not None and self.program.poll() is None:
            self.program.terminate()
            try:
                self.program.wait(5)
            except subprocess.TimeoutExpired:
                self.program.kill()  # once its sound has started, the program may not end on SIGTERM
                self.program.wait()
        if self.display is not None:
            self.display.close()
        if self.log is not None:
            self.log.close()

    def alive(self):
        if self.program.poll() is not None:
            raise Failure(f"the program ended early with status {self.program.returncode}")

    def window(self, title, timeout=30):
        def find():
            self.alive()
            return next((window for window, name in self.display.windows() if name == title), None)
        return wait_for(f'the window "{title}"', find, timeout)

    def gone(self, window, timeout):
        wait_for("a window to close", lambda: all(w != window for w, _ in self.display.windows()), timeout)

    def answer(self, window, key="Return"):
        """Answers a dialog with a key and waits for it to close; the focus is retried."""
        deadline = now() + 20
        while True:
            self.display.key(window, key)
            try:
                self.gone(window, 2)
                return
            except Failure:
                if now() > deadline:
                    raise Failure("a dialog did not close on its key")

    def click_button(self, window, box):
        """Clicks the middle of a button given in twips of the dialog's client area, until the
        dialog closes."""
        deadline = now() + 20
        while True:
            geometry = self.display.geometry(window)
            if geometry is None:
                return
            self.display.click(geometry[0] + px(box[0] + box[2] / 2), geometry[1] + px(box[1] + box[3] / 2))
            try:
                self.gone(window, 2)
                return
            except Failure:
                if now() > deadline:
                    raise Failure("a dialog did not close on its button")

    def dialogs(self):
        return [(window, name) for window, name in self.display.windows() if window != self.main]

    # --- the table -------------------------------------------------------------------------------

    def find_table(self):
        self.main = next((w for w, name in self.display.windows() if name.startswith(MAIN_PREFIX)), None)
        if self.main is None:
            raise Failure("no main window")
        x, y, width, height = self.display.geometry(self.main)
        if width != px(TABLE_SIZE[0]):
            raise Failure(f"the main window is {width} pixels wide, not {px(TABLE_SIZE[0])}")
        # The menu bar takes the top; the table fills the rest.
        self.origin = (x, y + height - px(TABLE_SIZE[1]))
        left, top, _, _ = self.box(USER_MARKER)
        if self.grab_table().pixel(left, top) != MARKER_EDGE:
            raise Failure("the user's turn marker is not where the layout puts it")

    def box(self, twips):
        """A box of the table, given in twips, in screen pixels."""
        return self.origin[0] + px(twips[0]), self.origin[1] + px(twips[1]), px(twips[2]), px(twips[3])

    def grab_table(self):
        return self.display.grab(self.origin[0], self.origin[1], px(TABLE_SIZE[0]), px(TABLE_SIZE[1]))

    def rest_point(self):
        """A place for the pointer over the empty felt, away from cards and buttons."""
        return self.origin[0] + px(TABLE_SIZE[0]) // 2, self.origin[1] + 2

    def settled_turn(self):
        """The table when the user is to play and it has stopped changing, else None."""
        first = self.grab_table()
        if not Table(self, first).users_turn:
            return None
        time.sleep(0.03)
        second = self.grab_table()
        if second.data != first.data or self.dialogs():
            return None
        table = Table(self, second)
        return table if table.hand is not None else None

    def learn(self, table):
        """Remembers the corner of every card on the table."""
        for card in table.played:
            x, y = table.card_top_left(card)
            corner = table.corner(x, y)
            known = self.corners.setdefault(corner, card)
            if known != card:
                raise Failure(f"the corners of {card_name(known)} and {card_name(card)} look the same")

    def recognise(self, table):
        """The cards of the hand, left to right; None for a card not seen on the table yet."""
        top = self.origin[1] + px(HAND_TOP)
        return [self.corners.get(table.corner(table.slot_left(slot), top)) for slot in range(table.hand[1])]

    # --- the user's turn -------------------------------------------------------------------------

    def hint_says_no_card(self, window):
        """The hint that the user holds no card to play has a second line; the one about a wrong
        card has none."""
        geometry = self.display.geometry(window)
        if geometry is None:
            return False
        corner = (geometry[0] + 2, geometry[1] + 2)
        # Until it is painted the window's face is not the light grey of a dialog.
        wait_for("the hint to be painted", lambda: min(self.display.grab(*corner, 1, 1).data) >= 200, 10)
        line = self.display.grab(geometry[0] + px(960), geometry[1] + px(570), px(1965), px(195))
        dark = sum(1 for i in range(0, len(line.data), 3) if max(line.data[i:i + 3]) < 100)
        return dark > 20

    def try_click(self, point, before):
        """Clicks and waits for the program's answer: "hint", "nocard", "dialog" or "changed"."""
        for _ in range(3):
            self.display.click(*point, then=self.rest_point())
            deadline = now() + 10
            while now() < deadline:
                self.alive()
                found = self.dialogs()
                if not found:
                    if self.grab_table().data == before.data:
                        time.sleep(0.01)
                        continue
                    found = self.dialogs()  # a dialog that opened during the grab changes the table too
                    if not found:
                        return "changed", None
                window, name = found[-1]
                if name == HINT:
                    self.hints += 1
                    return ("nocard" if self.hint_says_no_card(window) else "hint"), window
                return "dialog", window
            # Nothing happened: the click went astray. Is it still the user's turn?
            table = self.settled_turn()
            if table is None:
                return "changed", None
            before = table.image
        raise Failure("the table did not answer three clicks")

    def play_turn(self, table):
        self.turns += 1
        self.learn(table)
        cards = self.recognise(table)
        playable = [slot for slot, card in enumerate(cards) if card is not None and table.legal(card)]
        if playable:
            slot = playable[0]
            outcome, window = self.try_click(table.slot_point(slot), table.image)
            if outcome in ("hint", "nocard"):
                self.answer(window)
                self.surprise(f"the {card_name(cards[slot])} was refused", table)
                return
            self.card_played(slot)
            return
        unknown = self.worth_trying(table, cards)
        if not unknown:
            self.pay_pot(table)
            return
        # Cards not seen yet: try them, the likeliest first.
        for slot in unknown:
            self.guesses += 1
            outcome, window = self.try_click(table.slot_point(slot), table.image)
            if outcome in ("changed", "dialog"):
                self.card_played(slot)
                return
            self.answer(window)
            # The table shows again where the hint lay before it is the same table as before.
            table = wait_for("the table after a hint", self.settled_turn, 20)
            if outcome == "nocard":
                self.pay_pot(table)
                return
            self.refused[slot] = self.refused.get(slot, 0) + 1
        # Every card tried was refused without the hint that there is nothing to play: one that
        # was not tried should have been playable.
        self.surprise("the hint did not say that no card fits", table)

    def worth_trying(self, table, cards):
        """The slots of the cards not recognised yet that may be playable, the likeliest first.

        The hand is sorted by suit (clubs, diamonds, spades, hearts) and by rank from the Ace,
        so the recognised cards on either side bound what an unknown card can be. After a
        surprise every unknown card is worth a try."""
        def place(card):
            return HAND_SUIT_ORDER.index(card[0]) * 13 + card[1]
        seen = set(table.played) | {card for card in cards if card is not None}
        chances = {}
        for slot, card in enumerate(cards):
            if card is not None:
                continue
            low = max((place(c) for c in cards[:slot] if c is not None), default=-1)
            high = min((place(c) for c in cards[slot + 1:] if c is not None), default=52)
            could_be = [(suit, rank) for suit in range(4) for rank in range(13)
                        if low < place((suit, rank)) < high and (suit, rank) not in seen]
            playable = sum(1 for card in could_be if table.legal(card))
            if playable or self.surprises:
                chances[slot] = playable / max(len(could_be), 1)
        return sorted(chances, key=lambda slot: (self.refused.get(slot, 0), -chances[slot], slot))

    def surprise(self, what, table):
        """The program did not do what the table said it would; once may be a table read while it
        changed, twice in a row is a fault."""
        self.surprises += 1
        if self.surprises > 1:
            hand = " ".join(card_name(c) if c else "?" for c in self.recognise(table))
            raise Failure(f"{what}, though the table shows {' '.join(sorted(card_name(c) for c in table.played))} "
                          f"and the hand {hand}")

    def card_played(self, slot):
        self.cards += 1
        self.surprises = 0
        self.refused = {(s if s < slot else s - 1): n for s, n in self.refused.items() if s != slot}

    def pay_pot(self, table):
        left, top, width, height = self.box(USER_BUTTON)
        outcome, window = self.try_click((left + width // 2, top + height // 2), table.image)
        if outcome in ("hint", "nocard"):
            self.answer(window)
            self.surprise("the pot could not be paid", table)
            return
        self.pots += 1
        self.surprises = 0

    # --- the end of a hand and of a game ---------------------------------------------------------

    def game_over(self, window):
        number = len(self.games) + 1
        self.hands_this_game += 1
        # The program has stored the standings and the user's record before it asks.
        players = self.database.players()
        names = [name for name, _ in players]
        if names != list(OPPONENTS) + [USER_NAME]:
            raise Failure(f"game {number}: the standings hold {names}")
        total = sum(funds for _, funds in players)
        if total != 4 * START_MONEY:
            raise Failure(f"game {number}: the standings add up to {total}, not {4 * START_MONEY}")
        money = players[3][1]
        # The user is placed first only with more money than every other seat: the seat order
        # settles a tie, and the user's seat is the last.
        won = money > max(funds for _, funds in players[:3])
        self.games.append({"hands": self.hands_this_game, "money": money, "won": won, "players": players})
        self.hands_this_game = 0
        self.check_user(number)
        print(f"game {number}: {self.games[-1]['hands']} hands, the user ends with {money}"
              f"{', first place' if won else ''}; standings {players}", flush=True)
        # "Yes" for another game, "No" after the last.
        answer = 0 if number < GAMES else 1
        self.click_button(window, (397 + answer * (1215 + 180), 2220, 1215, 375))

    def check_user(self, games):
        rows = self.database.users()
        if len(rows) != 1:
            raise Failure(f"the user table has {len(rows)} rows, not 1: {rows}")
        userid, name, player1, player2, player3, level, numgames, winnings = rows[0]
        expected = sum(game["money"] - START_MONEY for game in self.games[:games])
        if name != USER_NAME:
            raise Failure(f"the user's name was stored as {name!r}, not {USER_NAME!r}")
        if (player1, player2, player3, level) != OPPONENTS + ("Easy",):
            raise Failure(f"the user's opponents and level are {(player1, player2, player3, level)}")
        if int(numgames) != games or int(winnings) != expected:
            raise Failure(f"after {games} games the user's row has numgames {numgames} and winnings {winnings}, "
                          f"not {games} and {expected}")
        return int(userid)

    def play(self):
        """Plays until the program has ended."""
        deadline = now() + self.args.play_timeout
        stranger_since = None
        while self.program.poll() is None:
            if now() > deadline:
                raise Failure(f"the games did not end within {self.args.play_timeout:.0f} s")
            found = self.dialogs()
            if found:
                window, name = found[-1]  # the topmost
                if name in (GAME_OVER, HAND_OVER, HIGH_SCORE, TOP_TEN, HINT):
                    stranger_since = None
                if name == GAME_OVER:
                    self.game_over(window)
                elif name == HAND_OVER:
                    self.hands_this_game += 1
                    self.answer(window)
                elif name in (HIGH_SCORE, TOP_TEN):
                    self.games[-1]["top ten" if name == TOP_TEN else "high score"] = True
                    self.answer(window)
                elif name == HINT:
                    self.answer(window)
                else:
                    stranger_since = stranger_since or now()
                    if now() - stranger_since > 5:
                        raise Failure(f'an unexpected window "{name}"')
                    time.sleep(0.05)
                if name in (HAND_OVER, GAME_OVER):
                    self.refused = {}
                    self.new_hand = True
                continue
            table = self.settled_turn()
            if table is not None and not (self.new_hand and table.hand[1] != 13):
                self.new_hand = False
                self.play_turn(table)
            else:
                time.sleep(0.02)

    # --- the whole run ---------------------------------------------------------------------------

    def run(self):
        started = now()
        self.start()

        # The settings file is missing: the program says so first.
        self.answer(self.window(START_MESSAGE))

        # The player dialog: a new user's name typed over "<New User>".
        dialog = self.window(PLAYER_DIALOG)
        self.display.type(dialog, USER_NAME)
        self.answer(dialog)

        # Sound off, the fastest animation, then the games.
        self.find_table()
        if not self.display.key(self.main, "F6"):
            raise Failure("F6 could not be sent")
        if not self.display.key(self.main, "F7"):
            raise Failure("F7 could not be sent")
        self.set_fastest(self.window(SPEED))
        self.play()
        status = self.program.wait(30)
        if status != 0:
            raise Failure(f"the program ended with status {status}")
        seconds = now() - started

        # What the program kept.
        userid = self.check_user(GAMES)
        if self.database.players() != self.games[-1]["players"]:
            raise Failure(f"the standings changed after the last game: {self.database.players()}")
        self.check_top_ten()
        self.check_settings(userid)

        hands = [game["hands"] for game in self.games]
        money = [game["money"] for game in self.games]
        print(f"ok: {len(self.games)} games of {hands} hands, the user's money at the end {money}; "
              f"{self.turns} turns: {self.cards} cards, {self.pots} pots paid, {self.guesses} cards tried unseen, "
              f"{self.hints} hints; {len(self.corners)} cards learnt; {seconds:.0f} s", flush=True)

    def set_fastest(self, speed):
        """Drags the speed bar's thumb to its right end ("Fastest", 0) and confirms with OK."""
        x, y, _, _ = self.display.geometry(speed)
        bar = (x + px(120), y + px(1200), px(4215), px(375))
        middle = bar[1] + bar[3] // 2
        thumb = (bar[0] + bar[3] + 6, middle)  # beside the left arrow: the slowest, 80
        before = self.display.grab(thumb[0], middle, 1, 1).data
        self.display.drag(thumb, (bar[0] + bar[2] + 40, middle))
        # A card sliding at the slowest speed holds the mouse back until it has landed.
        wait_for("the speed bar's thumb to move", lambda: self.display.grab(thumb[0], middle, 1, 1).data != before, 20)
        self.click_button(speed, (2160, 1800, 1455, 375))

    def check_top_ten(self):
        rows = self.database.top_ten()
        wins = [game for game in self.games if game["won"]]
        for game in self.games:
            if game["won"] != bool(game.get("top ten")):
                raise Failure(f"a game {'won' if game['won'] else 'lost'} {'without' if game['won'] else 'with'} "
                              "the top ten shown")
            if bool(game.get("high score")) != (game["won"] and game["money"] >= 500):
                raise Failure(f"the high-score window {'came' if game.get('high score') else 'did not come'} "
                              f"for a game {'won' if game['won'] else 'lost'} with {game['money']}")
        if not wins:
            if rows:
                raise Failure(f"the user won no game, yet the top ten holds {rows}")
            return
        # The list is written whole, ten rows, the empty places with a score of 0.
        if len(rows) != 10:
            raise Failure(f"the top ten has {len(rows)} rows, not 10")
        entries = [(name, score) for name, score, _ in rows if score != 0]
        expected = sorted(((USER_NAME, game["money"]) for game in wins), key=lambda e: -e[1])
        if entries != expected:
            raise Failure(f"the top ten holds {entries}, not {expected}")
        for _, _, date in rows:
            if not re.fullmatch(r"\d{4}-\d\d-\d\d \d\d:\d\d:\d\d", date):
                raise Failure(f"a top-ten date reads {date!r}")

    def check_settings(self, userid):
        with open(os.path.join(self.folder, "sevens.ini"), "rb") as file:
            text = file.read()
        lines = text.split(b"\r\n")
        if len(lines) != 9 or lines[-1] != b"" or any(b"\n" in line for line in lines):
            raise Failure(f"sevens.ini is not eight lines ending in CR LF: {text!r}")
        expected = [b"[Options]", b"user_id=%d" % userid, None, b"maxform=0", b"soundon=FALSE", b"animspd=0",
                    b"copylnk=FALSE", b"animals=FALSE"]
        for line, wanted in zip(lines, expected):
            if wanted is not None and line != wanted:
                raise Failure(f"sevens.ini has {line!r} where {wanted!r} belongs: {text!r}")
        # The database lies in the program's folder, which the program knows by its real path.
        if lines[2] != b"db_path=" + os.path.realpath(self.folder).encode():
            raise Failure(f"sevens.ini has {lines[2]!r} where the program's folder {self.folder} belongs")


def read_password(header):
    """The database password: the environment's, else the build's default from its header."""
    from_environment = os.environ.get("SEVENS_DB_PASSWORD", "")
    if from_environment:
        return from_environment
    with open(header, encoding="utf-8") as file:
        match = re.search(r'kDefaultDatabasePassword\[\]\s*=\s*"((?:[^"\\]|\\.)*)"', file.read())
    if not match:
        raise Failure(f"no default password in {header}")
    return re.sub(r"\\(.)", r"\1", match.group(1))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--database", required=True, help="a fresh MoxBil.mdb")
    parser.add_argument("--password-header", required=True)
    parser.add_argument("--play-timeout", type=float, default=200)
    parser.add_argument("--keep", action="store_true", help="keep the work folder (screenshot, program output)")
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool", "sqlcipher"):
        if shutil.which(tool) is None:
            print(f"FAIL: {tool} is not installed (scripts/setup installs it)")
            return 1
    try:
        args.password = read_password(args.password_header)
    except (OSError, Failure) as failure:
        print(f"FAIL: {failure}")
        return 1

    work = tempfile.mkdtemp(prefix="sevens-e2e-")
    session = Session(args, work)
    status = 0
    try:
        session.run()
    except Failure as failure:
        status = 1
        print(f"FAIL: {failure}", flush=True)
        if session.display is not None:
            try:
                print(f"screenshot: {session.display.screenshot('failure.ppm')}")
            except Failure:
                pass
        args.keep = True
    finally:
        session.stop()
        if args.keep:
            print(f"work folder kept: {work}")
            log = os.path.join(work, "program.log")
            if status and os.path.exists(log):
                with open(log, encoding="utf-8", errors="replace") as file:
                    text = file.read().replace(args.password, "***")
                if text.strip():
                    print("program output:\n" + text)
        else:
            shutil.rmtree(work, ignore_errors=True)
    return status


if __name__ == "__main__":
    # A test run that times out is ended with SIGTERM: leave through the clean-up all the same.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("FAIL: ended from outside"))
    sys.exit(main())

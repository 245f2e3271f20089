#!/usr/bin/python3
"""Reads the game's accessibility tree over the AT-SPI bus as a screen reader
does, and plays a whole game with XTest keys only. Started by under-atspi with
the game's process id; exits 0 when every check holds, 1 on the first one
that does not (with what was expected and what was there).

The client keeps its own model of what a player knows: where its ships lie,
which cells each side has shot and which ships are sunk. Every name and every
sentence read over the bus is checked against that model, so a word that is
right in form but wrong in fact fails as well."""

import argparse
import ctypes
import ctypes.util
import os
import re
import subprocess
import sys
import time

try:
    import pyatspi
    from gi.repository import Atspi, GLib
except ImportError as error:
    print(f"SKIP: pyatspi is not available ({error})")
    sys.exit(77)

from game_model import CELL, COLUMNS, TEXTS, CheckFailed, check, to_label, to_xy  # noqa: E402
from game_scenario import GameScenario, KeyedSession  # noqa: E402

# A board's cells are list items over AT-SPI (in a table, found by row and
# column through it): Orca reads a whole row aloud for a focused table cell.
CELL_ROLE = pyatspi.ROLE_LIST_ITEM

# Each wait polls the bus up to this long; a busy machine needs far less.
DEADLINE_S = float(os.environ.get("ATSPI_CLIENT_DEADLINE", "20"))
# Every event and key printed as it comes, for finding out why a wait failed.
TRACE = os.environ.get("ATSPI_CLIENT_TRACE") == "1"
# With --orca: a file to write every phrase the screen reader spoke to, to
# listen to the whole game afterwards.
SPOKEN = os.environ.get("ATSPI_CLIENT_SPOKEN")


def describe(accessible):
    try:
        return f"{accessible.getRoleName()} {accessible.name!r}"
    except Exception as error:  # an object that left the tree meanwhile
        return f"<gone: {error}>"


def fresh(accessible):
    """Reads over the bus, not from the client library's cache: Qt sends the
    object, not the new text, with a changed name or description."""
    accessible.clear_cache()
    return accessible


def states(accessible):
    return {pyatspi.stateToString(s) for s in fresh(accessible).getState().getStates()}


class OrcaLog:
    """What the screen reader would speak, read from its debug output as it
    is written: one "SPEECH OUTPUT: '...'" line per phrase."""

    PHRASE = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)? ?\{")
    # Where Orca begins to handle one event (a key, a focus change...).
    EVENT = "vvvvv PROCESS "

    def __init__(self, path, session):
        self.path = path
        self.session = session
        self.offset = 0
        self.partial = ""
        self.phrases = []
        self.rows_read = []
        self.block_cells = set()
        self.role_words = {Atspi.role_get_name(Atspi.Role(i)) for i in range(1, int(Atspi.Role.LAST_DEFINED))}
        self.role_words -= {"", "unknown", "invalid"}

    def read(self):
        with open(self.path, encoding="utf-8", errors="replace") as log:
            log.seek(self.offset)
            chunk = log.read()
            self.offset = log.tell()
        lines = (self.partial + chunk).split("\n")
        self.partial = lines.pop()
        for line in lines:
            if line.startswith(self.EVENT):
                self.block_cells = set()
            match = self.PHRASE.search(line)
            if match:
                self.phrases.append(match[1])
                # Ten cells spoken for one event are a row read whole,
                # whatever the role that made Orca read it.
                before = len(self.block_cells)
                self.block_cells.update(re.findall(rf"\b({CELL}), ", match[1]))
                if before == 1 and len(self.block_cells) == 2:
                    self.rows_read.append(" ".join(self.phrases[-2:]))
        return self.phrases

    def ends_in_role_word(self, phrase):
        """Words followed by the role of the object that carried them, as in
        "You fire at A1: miss. label." (a role word alone, such as "table." on
        entering a board, is the object's own role)."""
        words = phrase.rstrip(". ").rsplit(" ", 2)
        tail = {" ".join(words[-n:]) for n in (1, 2) if len(words) > n}
        return bool(tail & self.role_words)

    def summary(self):
        """What the whole game sounded like: the utterances that end in a
        role word, and the rows read whole; fails on a row read whole."""
        phrases = self.read()
        if SPOKEN:
            with open(SPOKEN, "w", encoding="utf-8") as out:
                out.write("".join(f"{p}\n" for p in phrases))
        ending = [p for p in phrases if self.ends_in_role_word(p)]
        print(f"the screen reader spoke {len(phrases)} utterances, {len(ending)} ending in a role word"
              + (f", such as {sorted(set(ending))[:5]}" if ending else ""))
        print(f"rows read whole: {len(self.rows_read)}")
        check(not self.rows_read, f"the screen reader read {len(self.rows_read)} rows whole, "
                                  f"the first: {self.rows_read[0][:120] if self.rows_read else ''}")

    def mark(self):
        return len(self.read())

    def wait_spoken(self, since, accept, what):
        """Waits until a phrase spoken after the mark satisfies accept. Orca
        handles the events one by one and falls behind the game on a busy
        machine, so its waits are longer than those on the bus."""
        try:
            return self.session.wait_for(
                lambda: next((p for p in self.read()[since:] if accept(p)), None), what,
                deadline_s=3 * DEADLINE_S)
        except CheckFailed as failure:
            spoken = self.phrases[since:][-15:]
            raise CheckFailed(f"{failure}; the screen reader spoke instead: {spoken}"
                              f"{self.errors()}") from None

    def errors(self):
        """What the screen reader could not speak, from its own complaints:
        why it stayed silent."""
        with open(self.path, encoding="utf-8", errors="replace") as log:
            lines = log.read().split("\n")
        failed = {}
        for i, line in enumerate(lines):
            match = re.search(r"ERROR: Could not process (\S+)", line)
            if match:
                cause = next((l for l in lines[i + 1:i + 30] if re.match(r"^\w+(Error|Exception)", l)), "?")
                key = f"failed on {match[1]} ({cause})"
            elif "SPEECH: bad content sent to speak()" in line:
                key = "was handed an object instead of words to speak (an event's any_data)"
            else:
                continue
            failed[key] = failed.get(key, 0) + 1
        return "".join(f"\n  the screen reader {what}: {n} times" for what, n in failed.items())


class Session(KeyedSession):
    """The bus, the game's application object, the events it sent and the
    keys sent to it."""

    deadline_s = DEADLINE_S
    trace = TRACE

    def __init__(self, pid):
        super().__init__()
        self.pid = pid
        self.context = GLib.MainContext.default()
        pyatspi.Registry.registerEventListener(
            self._record,
            "focus:",
            "object:state-changed:focused",
            "object:state-changed:showing",
            "object:property-change:accessible-name",
            "object:property-change:accessible-description",
            "object:children-changed",
        )
        self.app = self.wait_for(self._find_app, f"the game (pid {pid}) on the bus")

    def _record(self, event):
        self.events.append((event.type, event.detail1, event.source))
        if event.type.startswith("object:state-changed:showing") and event.detail1:
            try:
                if event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                    self.words_shown += 1
                    self.total_words += 1
            except Exception:  # an object that left the tree meanwhile
                pass
        if TRACE:
            print(f"  event {event.type} {event.detail1} {describe(event.source)}", flush=True)

    def _find_app(self):
        for app in pyatspi.Registry.getDesktop(0):
            try:
                pid = app.get_process_id() if app is not None else None
            except GLib.GError:
                # An application that has just ended can still be listed for a
                # moment, and then answers that its process is defunct: it has
                # left the bus.
                continue
            if pid == self.pid:
                return app
        return None

    def pump(self):
        while self.context.iteration(False):
            pass

    def focus_window(self):
        """There is no window manager: the game's top-level window gets the X
        input focus here, or keys would go nowhere."""
        def search():
            found = subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--pid", str(self.pid)],
                capture_output=True, text=True)
            return found.stdout.split()
        self.window = self.wait_for(search, "the game's visible X window")[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window], check=True)
        self.wait_for(lambda: self.x_focus() == self.window, "the X input focus on the game")

    def close_window(self):
        """Asks the window to close as a window manager would (WM_DELETE_WINDOW;
        this xdotool only destroys or kills), and waits for the game to leave
        the bus: its accessibility objects are torn down with the bridge on."""
        xlib = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        xlib.XInternAtom.restype = ctypes.c_ulong
        xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                    ctypes.c_void_p]
        xlib.XFlush.argtypes = [ctypes.c_void_p]
        xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]

        class ClientMessage(ctypes.Structure):
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                        ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                        ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                        ("format", ctypes.c_int), ("data", ctypes.c_long * 5),
                        ("pad", ctypes.c_long * 12)]  # the rest of the 192-byte XEvent

        display = xlib.XOpenDisplay(None)
        check(display, "cannot open the X display to close the window")
        event = ClientMessage(type=33, window=int(self.window), format=32,  # 33: ClientMessage
                              message_type=xlib.XInternAtom(display, b"WM_PROTOCOLS", 0))
        event.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        sent = xlib.XSendEvent(display, int(self.window), 0, 0, ctypes.byref(event))
        xlib.XFlush(display)
        xlib.XCloseDisplay(display)
        check(sent, "the close request was not sent")
        self.wait_for(lambda: self._find_app() is None, "the game to leave the bus after the close request")

    def wait_event(self, kind, accept, what):
        """Waits for an event of the kind whose source satisfies accept(detail1,
        source), and takes it from the list; the others stay, since one key's
        events need not come in the order its waits are written (a board's
        words may change before its cell's focus event). Returns the source."""
        def probe():
            self.pump()
            for i, event in enumerate(self.events):
                if not event[0].startswith(kind):
                    continue
                try:
                    accepted = accept(event[1], event[2])
                except Exception:  # an object that left the tree meanwhile
                    accepted = False
                if accepted:
                    del self.events[i]
                    return event[2]
            return None
        try:
            return self.wait_for(probe, what)
        except CheckFailed as failure:
            recent = "\n  ".join(str((e[0], e[1], describe(e[2]))) for e in self.events[-12:])
            raise CheckFailed(f"{failure}; the events since the last key:\n  {recent or 'none'}") from None


def find_all(root, role=None, name=None, into_tables=False):
    found = []
    def walk(node):
        if node is None:
            return
        try:
            node_role = node.getRole()
        except GLib.GError:
            # A board's object replaced (table to dock or back) while the
            # walk was on its way: the one that replaced it is met instead.
            return
        if (role is None or node_role == role) and (name is None or node.name == name):
            found.append(node)
        # A board's hundred cells are read through the table, not searched.
        if not into_tables and node_role in (pyatspi.ROLE_TABLE, pyatspi.ROLE_LIST):
            return
        for child in node:
            walk(child)
    walk(fresh(root))
    return found


def find_one(root, role, name):
    found = find_all(root, role, name)
    check(len(found) == 1, f"expected one {Atspi.role_get_name(role)} named {name!r} "
                           f"under {describe(root)}, found {len(found)}")
    return found[0]


class Game(GameScenario):
    """One game played by keys over AT-SPI (the steps, the rules and the
    words checked are GameScenario's)."""

    TABLE, LIST = pyatspi.ROLE_TABLE, pyatspi.ROLE_LIST

    def __init__(self, session, frame, orca=None):
        super().__init__(session)
        self.frame = frame
        self.orca = orca
        self.last_said = None
        self.notification = None
        self.boards = {}

    # -- reading the tree --------------------------------------------------

    def board(self, name, role=pyatspi.ROLE_TABLE):
        """The board of that name and role. The same widget is the dock while
        arranging and the computer's board otherwise, so a found object is
        kept only while it still has that role and name."""
        known = self.boards.get((name, role))
        if known is not None:
            try:
                if fresh(known).getRole() == role and known.name == name:
                    return known
            except Exception:
                pass
        found = self.session.wait_for(lambda: find_all(self.frame, role, name),
                                      f"a {Atspi.role_get_name(role)} named {name!r}")[0]
        self.boards[(name, role)] = found
        return found

    def absent(self, name, role):
        return not find_all(self.frame, role, name)

    def cell(self, board_name, x, y):
        table = fresh(self.board(board_name)).queryTable()
        cell = table.getAccessibleAt(y, x)
        check(cell is not None, f"{board_name} has no cell at row {y}, column {x}")
        return fresh(cell)

    def cell_word(self, board_name, x, y):
        cell = self.cell(board_name, x, y)
        match = TEXTS["cell"].match(cell.name)
        check(match and match["cell"] == to_label(x, y),
              f"{board_name}'s cell at column {x}, row {y} is named {cell.name!r}")
        return match["word"]

    def dock_counts(self):
        dock = fresh(self.board(TEXTS["dock"], pyatspi.ROLE_LIST))
        counts = {}
        for item in dock:
            check(item.getRole() == pyatspi.ROLE_LIST_ITEM, f"the dock holds {describe(item)}")
            match = TEXTS["dock_item"].match(fresh(item).name)
            check(match, f"a dock row is named {item.name!r}")
            counts[int(match["length"])] = int(match["left"])
        return counts

    def board_of(self, cell):
        parent = fresh(cell).parent
        return parent.name if parent is not None else None

    def said(self):
        """What the game said last: the name of its notification."""
        check(self.notification is not None, "the game has announced nothing")
        return fresh(self.notification).name

    # -- keys and the events that answer them ------------------------------

    def wait_focus(self, board, x=None, y=None, what=None):
        """Waits for the focus event on a cell of the board (at x, y when
        given) and records the cursor there."""
        label = to_label(x, y) if x is not None else None
        def accept(_, source):
            if source.getRole() != CELL_ROLE or self.board_of(source) != board:
                return False
            return label is None or fresh(source).name.startswith(label + ", ")
        cell = self.session.wait_event("focus:", accept, what or f"the focus on {board} {label or ''}")
        match = TEXTS["cell"].match(fresh(cell).name)
        check(match, f"the focused cell is named {cell.name!r}")
        check("focused" in states(cell), f"{describe(cell)} got a focus event but is not focused")
        self.cursor[board] = to_xy(match["cell"])
        self.focus_board = board
        return cell

    def wait_said(self, accept, what):
        """Waits for the game's notification to show with words that satisfy
        accept, and returns those words. The notification lies in a status bar
        of the window, outside both boards, and the focus stays where it was."""
        def check_text(shown, source):
            if not shown or source.getRole() != pyatspi.ROLE_NOTIFICATION:
                return False
            bar = source.parent
            return (bar is not None and bar.getRole() == pyatspi.ROLE_STATUS_BAR
                    and accept(fresh(source).name))
        source = self.session.wait_event("object:state-changed:showing", check_text, what)
        self.notification = source
        self.last_said = fresh(source).name
        return self.last_said

    # -- what the screen reader in the session heard ------------------------

    def mark(self):
        return self.orca.mark() if self.orca else 0

    def check_spoken(self, mark, words):
        """With the screen reader in the session: it spoke these words, once
        (a second saying would follow the first at once)."""
        if self.orca:
            spoken = self.orca.wait_spoken(mark, lambda p: words in p,
                                           f"the screen reader to speak {words!r}")
            time.sleep(0.5)
            heard = self.orca.read()[mark:]
            times = sum(words in p for p in heard)
            check(times == 1, f"the screen reader spoke {words!r} {times} times: {heard[-12:]}")
            print(f"the screen reader spoke: {spoken!r}")

    def heard_first_shot(self, mark, x, y):
        if self.orca:
            prefix = TEXTS["you_fire"].format(cell=to_label(x, y)).rstrip(": ")
            spoken = self.orca.wait_spoken(mark, lambda p: prefix in p,
                                           f"the screen reader to speak {prefix!r}")
            print(f"the screen reader spoke: {spoken!r}")

    def check_told_last(self, text):
        check(self.said() == text, f"the focused cell says {self.said()!r} at the end")

    def is_focused(self, cell):
        return "focused" in states(cell)

    def describe_cell(self, cell):
        return describe(cell)

    def tab_onto(self, keys, board, heard_as_table=False):
        """Tab or Shift+Tab onto a board; with heard_as_table and the screen
        reader in the session, it speaks the focused cell and the board as a
        table, never as a list."""
        self.session.drop_events()
        mark = self.mark()
        self.session.key(keys)
        cell = self.wait_focus(board, what=f"the focus on {board} after {keys}")
        if heard_as_table and self.orca:
            name = cell.name
            self.orca.wait_spoken(mark, lambda p: name in p,
                                  f"the screen reader to speak the focused cell {name!r}")
            heard = self.orca.read()[mark:]
            print(f"the screen reader spoke: {heard!r}")
            roles = [p for p in heard if re.match(r"^(table|list)\b", p)]
            check(roles and all(p.startswith("table") for p in roles),
                  f"the computer's board is not heard as a table on the first Tab: {heard!r}")

    def wait_dock_row(self, what):
        def dock_row(_, source):
            return source.getRole() == pyatspi.ROLE_LIST_ITEM and self.board_of(source) == TEXTS["dock"]
        row = self.session.wait_event("focus:", dock_row, what)
        check("focused" in states(row), f"{describe(row)} got the focus but is not focused")
        return fresh(row).name

    def wait_menu_focus(self, name, what):
        self.session.wait_event("focus:", lambda _, s: s.getRole() == pyatspi.ROLE_MENU_ITEM and s.name == name,
                                what)

    # -- what the platform shows besides the words --------------------------

    def check_ten_by_ten(self, board_name):
        table = fresh(self.board(board_name)).queryTable()
        check((table.nRows, table.nColumns) == (10, 10),
              f"{board_name} has {table.nRows} rows and {table.nColumns} columns")

    def check_ready_shown(self):
        button = find_one(self.frame, pyatspi.ROLE_PUSH_BUTTON, TEXTS["ready_button"])
        check("showing" in states(button), f"{describe(button)} is not showing with the fleet placed")

    def check_computer_cells_quiet(self):
        self.session.pump()
        for kind, _, source in self.session.events:
            try:
                board = self.board_of(source) if source.getRole() == CELL_ROLE else None
            except Exception:
                board = None
            check(board != TEXTS["computer_board"],
                  f"READY sent {kind} for the computer's {describe(source)}")

    def check_battle_boards(self):
        self.check_no_trace("as the battle starts")
        print("battle: both boards are 10 x 10 tables; no unshot cell of the computer's board differs")

    def check_no_trace(self, when):
        """Every cell of the computer's board that has not been shot reads the
        same, whether a ship hides there or not."""
        board = fresh(self.board(TEXTS["computer_board"]))
        table = board.queryTable()
        check((table.nRows, table.nColumns) == (10, 10),
              f"the computer's board has {table.nRows} rows and {table.nColumns} columns")
        # A caption or summary may tell the fleet, which is public, but no cell.
        for extra in (table.caption, table.summary):
            if extra is not None:
                words = f"{fresh(extra).name} {extra.description}"
                check(not re.search(CELL, words), f"the computer's board's {describe(extra)} says {words!r}")
        check(not re.search(CELL, f"{board.name} {board.description}"),
              f"the computer's board is described as {board.description!r}")
        check(board.childCount == 100, f"the computer's board has {board.childCount} children, "
                                       "not its 100 cells")
        others = [describe(board[i]) for i in range(board.childCount)
                  if board[i].getRole() != CELL_ROLE]
        check(not others, f"the computer's board holds more than cells: {others[:3]}")

        def look(x, y, at_cursor):
            cell = self.cell(TEXTS["computer_board"], x, y)
            cell_states = states(cell) - {"focused"}
            return (cell.getRole(), cell.childCount, tuple(sorted(cell_states)),
                    tuple(sorted((cell.get_attributes() or {}).items())),
                    cell.description if not at_cursor else "",
                    cell.getIndexInParent() == y * 10 + x)
        self.check_unshot_alike(when, look)
        for x in range(10):
            check(table.getColumnDescription(x) in ("", COLUMNS[x]),
                  f"column {x} is described as {table.getColumnDescription(x)!r}")


def check_idle_window(session):
    """The window as it starts: its frame, the game button and the menu bar
    with only the menus a player can open."""
    # The application registers before its window has all its children.
    frame = session.wait_for(lambda: find_all(session.app, pyatspi.ROLE_FRAME, TEXTS["frame"]),
                             f"the frame {TEXTS['frame']!r}")[0]
    session.wait_for(lambda: find_all(frame, pyatspi.ROLE_PUSH_BUTTON)
                     and find_all(frame, pyatspi.ROLE_MENU_BAR),
                     f"a push button and the menu bar in {describe(frame)}")
    button = find_one(frame, pyatspi.ROLE_PUSH_BUTTON, TEXTS["new_game_button"])
    check({"showing", "visible", "enabled"} <= states(button),
          f"{describe(button)} is not shown and enabled: {sorted(states(button))}")
    menu_bars = find_all(frame, pyatspi.ROLE_MENU_BAR)
    check(len(menu_bars) == 1, f"expected one menu bar, found {len(menu_bars)}")
    titles = {item.name: item for item in menu_bars[0]}
    for title in TEXTS["shown_menus"]:
        check(title in titles, f"no menu {title!r} in the menu bar: {sorted(titles)}")
        check("showing" in states(titles[title]), f"the menu {title!r} is not showing")
    for title in TEXTS["hidden_menus"]:
        check(title in titles, f"no menu {title!r} in the menu bar: {sorted(titles)}")
        shown = {"showing", "visible"} & states(titles[title])
        check(not shown, f"the hidden menu {title!r} says {sorted(shown)}")
    # Hidden entries and the hidden score labels must not read as shown.
    hidden = [find_one(menu_bars[0], pyatspi.ROLE_MENU_ITEM, name) for name in TEXTS["hidden_items"]]
    labels = find_all(frame, pyatspi.ROLE_LABEL)
    check(labels, "no score labels in the window")
    for item in hidden + labels:
        shown = {"showing", "visible"} & states(item)
        check(not shown, f"the hidden {describe(item)} says {sorted(shown)}")
    # Before a game both boards are tables.
    for name in (TEXTS["user_board"], TEXTS["computer_board"]):
        find_one(frame, pyatspi.ROLE_TABLE, name)
    return frame, button


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--orca-log", help="the screen reader's debug output, to check its words")
    args = parser.parse_args()
    started = time.monotonic()
    try:
        session = Session(args.pid)
        frame, button = check_idle_window(session)
        print(f"idle: {describe(frame)}, {describe(button)}, the menu bar and both boards as tables")
        session.focus_window()
        game = Game(session, frame, OrcaLog(args.orca_log, session) if args.orca_log else None)
        game.play()
        session.drop_events()
        print(f"the game announced {session.total_words} times, never twice for one key")
        session.close_window()
        if game.orca:
            game.orca.summary()
    except CheckFailed as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    print(f"all checks passed in {time.monotonic() - started:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())

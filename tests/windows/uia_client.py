#!/usr/bin/env python3
"""Reads Quorvantis.exe under Wine through UI Automation, as a Windows screen
reader does, and plays a whole game with X keys only: the Windows counterpart
of tests/app/atspi_client.py, with the same model of what a player knows
(tests/app/game_model.py), the same game step by step
(tests/app/game_scenario.py) and the same checks where the platform allows.

Wine's own UI Automation core cannot serve a client of the game (see
UiaStandIn.cpp), so the check installs that stand-in into the prefix's
system32 for the session, loads it with WINEDLLOVERRIDES=uiautomationcore=n,
starts Qt's accessibility with the request a client starts with
(WindowProbe.exe --ask-uia), and then reads the providers and the events Qt
raises over the stand-in's socket on 127.0.0.1.

The game's words reach UI Automation as notification events (Qt raises one
for a value change that carries words), which Windows screen readers speak as
they are; the client waits for each saying there, and for nothing else.

Run under xvfb-run (scripts/check-windows does). Exit code 0 when every check
held, 1 on the first one that did not."""
import argparse
import json
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app"))
from game_model import CELL, TEXTS, CheckFailed, check, to_label, to_xy  # noqa: E402
from game_scenario import GameScenario, KeyedSession  # noqa: E402
from wine_tools import stop_wine  # noqa: E402

# UI Automation's numbers for what the checks read.
FOCUS_CHANGED = 20005
BUTTON, LIST_ITEM, LIST, MENU_BAR, MENU_ITEM, TEXT, DATA_ITEM, TABLE = (
    50000, 50007, 50008, 50010, 50011, 50020, 50029, 50036)
NAME, BOUNDS, RUNTIME_ID, HAS_FOCUS, DESCRIPTION = "30005", "30001", "30000", "30008", "30159"
GRID, GRID_ITEM, TABLE_PATTERN, TABLE_ITEM = 10006, 10007, 10012, 10013

DEADLINE_S = float(os.environ.get("UIA_CLIENT_DEADLINE", "20"))
TRACE = os.environ.get("UIA_CLIENT_TRACE") == "1"


class StandIn:
    """The stand-in's socket: one command a line, one JSON answer a line."""

    def __init__(self, port):
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=60)
        self.reader = self.sock.makefile("r", encoding="utf-8")

    def ask(self, *words):
        self.sock.sendall((" ".join(str(w) for w in words) + "\n").encode())
        line = self.reader.readline()
        check(line, f"the stand-in closed its socket on {words}")
        answer = json.loads(line)
        if isinstance(answer, dict) and "error" in answer:
            raise CheckFailed(f"the stand-in answered {words}: {answer['error']}")
        return answer


class Session(KeyedSession):
    """The game under Wine with the stand-in loaded, its events and the keys
    sent to it."""

    deadline_s = DEADLINE_S
    trace = TRACE

    def __init__(self, exe, probe, dll, work):
        super().__init__()
        self.probe = probe
        self.work = work = os.path.abspath(work)
        self.keys_sent = []  # every key of the game, each press as one string
        self.focus_log = []  # (keys sent so far, event) of every focus-changed event
        self.system32 = os.path.join(os.environ["WINEPREFIX"], "drive_c", "windows", "system32")
        self.installed = os.path.join(self.system32, "uiautomationcore.dll")
        self.wine_own = self.installed + ".wine"
        stop_wine()
        if os.path.exists(self.installed) and not os.path.exists(self.wine_own):
            os.rename(self.installed, self.wine_own)
        shutil.copyfile(dll, self.installed)
        port_file = os.path.join(work, "uia-port")
        env = dict(os.environ,
                   WINEDLLOVERRIDES=";".join(filter(None, [os.environ.get("WINEDLLOVERRIDES"),
                                                           "uiautomationcore=n"])),
                   QUORVANTIS_UIA_PORT_FILE="Z:" + port_file.replace("/", "\\"))
        self.env = env
        self.port_file = port_file
        self.exe = os.path.abspath(exe)
        self.game_log = open(os.path.join(work, "game.log"), "w")
        self.game = None

    def start(self):
        folder = os.path.join(self.work, "cwd")
        os.makedirs(folder, exist_ok=True)
        port_file = self.port_file
        if os.path.exists(port_file):
            os.remove(port_file)
        self.game = subprocess.Popen(["wine", self.exe], cwd=folder, stdout=self.game_log,
                                     stderr=subprocess.STDOUT, env=self.env)
        self.window = self.wait_for(self._x_window, "the game's visible X window", pump=False)
        # Qt switches its accessibility on at the first request for the root.
        self.wait_for(lambda: self._probe("--ask-uia", TEXTS["frame"]) and os.path.exists(port_file),
                      "the stand-in's port file after the first UI Automation request", pump=False)
        with open(port_file) as f:
            self.uia = StandIn(int(f.read()))
        self.root = self.uia.ask("root")
        check(self.root, "the stand-in has no root element")

    def close(self):
        try:
            if self.game is not None and self.game.poll() is None:
                self.game.kill()
                self.game.wait(timeout=30)
        finally:
            stop_wine()
            if os.path.exists(self.wine_own):
                os.replace(self.wine_own, self.installed)
            self.game_log.close()

    def close_window(self):
        """Alt+F4, as a player closes the window: the game must end by
        itself, and cleanly, with the stand-in still holding Qt's providers."""
        self.key("alt+F4")
        try:
            code = self.game.wait(timeout=DEADLINE_S)
        except subprocess.TimeoutExpired:
            raise CheckFailed(f"the game did not end within {DEADLINE_S:.0f} s of Alt+F4") from None
        check(code == 0, f"the game ended with exit code {code} after Alt+F4")

    def _probe(self, *args):
        with tempfile.TemporaryFile(mode="w+") as output:
            done = subprocess.run(["wine", os.path.abspath(self.probe), *args], stdout=output,
                                  stderr=subprocess.DEVNULL, env=self.env, timeout=60)
        return done.returncode == 0

    def _x_window(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{TEXTS['frame']}$"],
                               capture_output=True, text=True)
        return found.stdout.split()[0] if found.stdout.split() else None

    def focus_window(self):
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window], check=True)
        self.wait_for(lambda: self.x_focus() == self.window, "the X input focus on the game")

    def pump(self):
        fresh_events = self.uia.ask("events")
        if TRACE:
            for e in fresh_events:
                print(f"  event {e}", flush=True)
        self.events += fresh_events
        self.focus_log += [(len(self.keys_sent), e) for e in fresh_events if is_focus(e)]
        told = sum(1 for e in fresh_events if e["kind"] == "notification")
        self.words_shown += told
        self.total_words += told

    def still_running(self, what):
        if self.game.poll() is not None:
            raise CheckFailed(f"the game ended (exit code {self.game.returncode}) while waiting for {what}")

    def focus_twice(self):
        """Each focus-changed event that repeats the one before it for the
        same element, with the key that raised it."""
        return [(self.keys_sent[keys - 1] if keys else "none", after["name"])
                for (_, before), (keys, after) in zip(self.focus_log, self.focus_log[1:])
                if before["id"] == after["id"]]

    def key(self, *names):
        super().key(*names)
        self.keys_sent.append(" ".join(names))

    def find_event(self, accept):
        self.pump()
        for i, event in enumerate(self.events):
            if accept(event):
                del self.events[i]
                return event
        return None

    def wait_event(self, accept, what, deadline_s=DEADLINE_S):
        try:
            return self.wait_for(lambda: self.find_event(accept), what, deadline_s)
        except CheckFailed as failure:
            recent = "\n  ".join(str(e) for e in self.events[-12:])
            raise CheckFailed(f"{failure}; the events since the last key:\n  {recent or 'none'}") from None

    # -- the tree -------------------------------------------------------------

    def element(self, element_id):
        return self.uia.ask("element", element_id)

    def find_all(self, control_type=None, name=None, under=None):
        """Walks the tree from the window; a board's cells are read through
        its Grid pattern, not searched."""
        found = []

        def walk(element_id):
            e = self.element(element_id)
            if (control_type is None or e["type"] == control_type) and (name is None or e["name"] == name):
                found.append(e)
            if e["type"] in (TABLE, LIST):
                return
            for child in self.uia.ask("children", element_id):
                walk(child)
        walk(under or self.root)
        return found

    def find_one(self, control_type, name, under=None):
        found = self.find_all(control_type, name, under)
        check(len(found) == 1, f"expected one element of type {control_type} named {name!r}, found {len(found)}")
        return found[0]


BOARDS = (TEXTS["user_board"], TEXTS["computer_board"], TEXTS["dock"])


def is_focus(event):
    return event["kind"] == "event" and event["event"] == FOCUS_CHANGED


class Game(GameScenario):
    """One game played by keys through UI Automation (the steps, the rules
    and the words checked are GameScenario's)."""

    # The kinds of a board and of the dock, as the steps name them.
    TABLE, LIST = TABLE, LIST

    def __init__(self, session):
        super().__init__(session)
        self.boards = {}
        self.cells = {}
        self.last_said = None

    # -- reading ----------------------------------------------------------------

    def board(self, name, control_type=TABLE):
        """The board of that name and control type; the computer's image is the
        dock while arranging, so a found element is kept only while it still
        has that name and type."""
        known = self.boards.get((name, control_type))
        if known is not None:
            e = self.session.element(known)
            if e["type"] == control_type and e["name"] == name:
                return known
        found = self.session.wait_for(lambda: self.session.find_all(control_type, name),
                                      f"an element of type {control_type} named {name!r}")[0]
        self.boards[(name, control_type)] = found["id"]
        return found["id"]

    def absent(self, name, control_type):
        return not self.session.find_all(control_type, name)

    def cell(self, board_name, x, y):
        board = self.board(board_name)
        key = (board, x, y)
        if key not in self.cells:
            item = self.session.uia.ask("item", board, y, x)
            check(item, f"{board_name}'s Grid pattern has no item at row {y}, column {x}")
            self.cells[key] = item
        return self.cells[key]

    def cell_word(self, board_name, x, y):
        e = self.session.element(self.cell(board_name, x, y))
        match = TEXTS["cell"].match(e["name"] or "")
        check(match and match["cell"] == to_label(x, y),
              f"{board_name}'s cell at column {x}, row {y} is named {e['name']!r}")
        return match["word"]

    def dock_counts(self):
        dock = self.board(TEXTS["dock"], LIST)
        counts = {}
        for child in self.session.uia.ask("children", dock):
            e = self.session.element(child)
            check(e["type"] == LIST_ITEM, f"the dock holds {e}")
            match = TEXTS["dock_item"].match(e["name"] or "")
            check(match, f"a dock row is named {e['name']!r}")
            counts[int(match["length"])] = int(match["left"])
        return counts

    # -- keys and what answers them -------------------------------------------

    def wait_focus(self, board, x=None, y=None, what=None):
        label = to_label(x, y) if x is not None else None

        def accept(e):
            return (is_focus(e) and e["type"] == DATA_ITEM and e.get("parent_name") == board
                    and (label is None or (e["name"] or "").startswith(label + ", ")))
        event = self.session.wait_event(accept, what or f"the focus on {board} {label or ''}")
        match = TEXTS["cell"].match(event["name"])
        check(match, f"the focused cell is named {event['name']!r}")
        check(self.session.element(event["id"])["focused"], f"{event['name']!r} got a focus event but is not focused")
        self.cursor[board] = to_xy(match["cell"])
        self.focus_board = board
        return event

    def wait_said(self, accept, what, deadline_s=DEADLINE_S):
        """The game's next words that satisfy accept: a notification event,
        raised for an element outside both boards, as the focus stays on the
        cell the words are about."""
        def heard(e):
            return (e["kind"] == "notification" and e.get("parent_name") not in BOARDS
                    and e.get("name") not in BOARDS and accept(e["text"]))
        event = self.session.wait_event(heard, what, deadline_s)
        self.last_said = event["text"]
        return self.last_said

    # -- keys and what answers them, as the steps name them ---------------------

    def is_focused(self, cell):
        return self.session.element(cell)["focused"]

    def describe_cell(self, cell):
        return f"the cell {cell}"

    def tab_onto(self, keys, board, heard_as_table=False):
        """Tab or Shift+Tab onto a board: its cursor's cell gets the focus,
        with one focus-changed event."""
        self.session.drop_events()
        self.session.key(keys)
        event = self.wait_focus(board, what=f"the focus on {board} after {keys}")
        time.sleep(0.5)
        self.session.pump()
        again = [e for e in self.session.events if is_focus(e) and e["id"] == event["id"]]
        check(not again, f"{keys} onto {board} raised {1 + len(again)} focus events for {event['name']!r}")

    def wait_dock_row(self, what):
        def dock_row(e):
            return is_focus(e) and e["type"] == LIST_ITEM and e.get("parent_name") == TEXTS["dock"]
        return self.session.wait_event(dock_row, what)["name"]

    def wait_menu_focus(self, name, what):
        self.session.wait_event(lambda e: is_focus(e) and e["type"] == MENU_ITEM and e["name"] == name, what)

    # -- what the platform shows besides the words ------------------------------

    def check_ten_by_ten(self, board_name):
        grid = self.session.uia.ask("grid", self.board(board_name))
        check(grid == {"rows": 10, "columns": 10}, f"{board_name}'s Grid pattern: {grid}")

    def check_ready_shown(self):
        button = self.session.find_one(BUTTON, TEXTS["ready_button"])
        check(button["enabled"] and not button["offscreen"], f"READY is not shown and enabled: {button}")

    def check_computer_cells_quiet(self):
        self.session.pump()
        for e in self.session.events:
            check(e.get("parent_name") != TEXTS["computer_board"] or e["type"] != DATA_ITEM,
                  f"READY raised an event for the computer's {e}")

    def check_battle_boards(self):
        session = self.session
        board = self.board(TEXTS["computer_board"])
        children = session.uia.ask("children", board)
        found = [(session.element(c)["name"] or "").split(",")[0] for c in children]
        check(found == [to_label(x, y) for y in range(10) for x in range(10)],
              f"the computer's board's children are not its 100 cells row by row: {found}")
        looks = self.check_no_trace("as the battle starts")
        look = next(iter(looks))
        print(f"battle: both boards are 10 x 10 grids; every unshot cell of the computer's board answers "
              f"the same properties {look[0]} and patterns {list(look[1])}")

    def check_no_trace(self, when):
        """Every cell of the computer's board that has not been shot answers
        every property and pattern alike, whether a ship hides there or not."""
        session = self.session
        name = TEXTS["computer_board"]
        self.check_ten_by_ten(name)
        board = self.board(name)
        board_props = session.uia.ask("props", board)
        check(not re.search(CELL, json.dumps(board_props)),
              f"a property of the computer's board names a cell: {board_props}")

        def look(x, y, at_cursor):
            cell = self.cell(name, x, y)
            props = session.uia.ask("props", cell)
            place = session.uia.ask("griditem", cell)
            check((place["row"], place["column"], place["grid"]) == (y, x, board),
                  f"{to_label(x, y)}'s GridItem pattern says {place}")
            for varying in (NAME, BOUNDS, RUNTIME_ID, HAS_FOCUS):
                props.pop(varying, None)
            if at_cursor:
                props.pop(DESCRIPTION, None)
            return (json.dumps(props, sort_keys=True), tuple(session.uia.ask("patterns", cell)))
        return self.check_unshot_alike(when, look)


def check_idle_window(session):
    """The window as it starts: its name, the game button, the menu bar with
    only the menus a player can open, and both boards as 10 x 10 grids."""
    window = session.element(session.root)
    check(window["name"] == TEXTS["frame"], f"the window's element is named {window['name']!r}")
    session.wait_for(lambda: session.find_all(BUTTON) and session.find_all(MENU_BAR),
                     "a button and the menu bar in the window")
    button = session.find_one(BUTTON, TEXTS["new_game_button"])
    check(button["enabled"] and not button["offscreen"], f"NEW GAME is not shown and enabled: {button}")
    bars = session.find_all(MENU_BAR)
    check(len(bars) == 1, f"expected one menu bar, found {len(bars)}")
    titles = [session.element(i)["name"] for i in session.uia.ask("children", bars[0]["id"])]
    check(titles == TEXTS["shown_menus"], f"the menu bar offers {titles}, expected {TEXTS['shown_menus']} "
                                          f"(hidden menus are no elements)")
    for name in (TEXTS["user_board"], TEXTS["computer_board"]):
        table = session.find_one(TABLE, name)
        patterns = session.uia.ask("patterns", table["id"])
        check(GRID in patterns and TABLE_PATTERN in patterns, f"{name} offers the patterns {patterns}")
        grid = session.uia.ask("grid", table["id"])
        check(grid == {"rows": 10, "columns": 10}, f"{name}'s Grid pattern: {grid}")
    print(f"idle: the window {window['name']!r}, the button {button['name']!r}, the menus {titles}, "
          f"both boards tables with a 10 x 10 Grid pattern")
    return button


def print_tree(session):
    """What a screen reader's object navigation meets, as found: the window's
    elements and each board's children beyond its cells."""
    def walk(element_id, depth):
        e = session.element(element_id)
        children = session.uia.ask("children", element_id)
        extra = ""
        if e["type"] == TABLE:
            kinds = {}
            for child in children:
                c = session.element(child)
                kinds.setdefault((c["type"], c["name"] if c["type"] != DATA_ITEM else "cells"), []).append(child)
            extra = " children: " + ", ".join(f"{len(v)} x type {t} {n!r}" for (t, n), v in kinds.items())
            children = []
        print(f"  {'  ' * depth}type {e['type']} {e['name']!r} localized type {e['localized_type']!r}{extra}")
        for child in children:
            walk(child, depth + 1)
    print("the tree:")
    walk(session.root, 0)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--exe", required=True)
    parser.add_argument("--probe", required=True, help="WindowProbe.exe")
    parser.add_argument("--dll", required=True, help="the stand-in uiautomationcore.dll")
    parser.add_argument("--out", required=True, help="a folder for the game's output")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    started = time.monotonic()
    session = None
    status = 0
    try:
        session = Session(args.exe, args.probe, args.dll, args.out)
        session.start()
        check_idle_window(session)
        print_tree(session)
        session.focus_window()
        game = Game(session)
        game.play()
        session.drop_events()
        reports = [e["name"] for _, e in session.focus_log if e["type"] == TEXT]
        check(not reports, f"{len(reports)} focus events on Text elements, such as {reports[:3]}: the words "
                           "must come as notification events, the focus staying on the cells")
        print(f"the game's words came as {session.total_words} notification events, never twice for one key")
        twice = session.focus_twice()
        check(not twice, f"{len(twice)} focus events repeat the one before for the same element, after the "
                         f"keys {sorted({k for k, _ in twice})}, e.g. {twice[:3]}")
        print(f"{len(session.focus_log)} focus events, none repeating the one before it")
        session.close_window()
        print("Alt+F4 ends the game with exit code 0")
    except CheckFailed as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        status = 1
    finally:
        if session is not None:
            session.close()
    if status == 0:
        print(f"all checks passed in {time.monotonic() - started:.1f} s")
    return status


if __name__ == "__main__":
    sys.exit(main())

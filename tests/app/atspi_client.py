#!/usr/bin/python3
"""Reads the game's accessibility tree over the AT-SPI bus as a screen reader
does, and drives the game with XTest keys only. Started by under-atspi with
the game's process id; exits 0 when every check holds, 1 on the first one
that does not (with what was expected and what was there)."""

import argparse
import os
import subprocess
import sys
import time

try:
    import pyatspi
    from gi.repository import Atspi, GLib
except ImportError as error:
    print(f"SKIP: pyatspi is not available ({error})")
    sys.exit(77)

# Every text the game is expected to show over the bus, in one place.
TEXTS = {
    "frame": "Quorvantis",
    "new_game_button": "NEW GAME",
    "ready_button": "READY",
    "shown_menus": ["Game", "Help"],
    "hidden_menus": ["Results", "Settings"],
    "new_game_item": "New game",
}

# Each wait polls the bus up to this long; a busy machine needs far less.
DEADLINE_S = float(os.environ.get("ATSPI_CLIENT_DEADLINE", "20"))


class CheckFailed(Exception):
    pass


def check(condition, message):
    if not condition:
        raise CheckFailed(message)


def describe(accessible):
    try:
        return f"{accessible.getRoleName()} {accessible.name!r}"
    except Exception as error:  # an object that left the tree meanwhile
        return f"<gone: {error}>"


def states(accessible):
    accessible.clear_cache()
    return {pyatspi.stateToString(s) for s in accessible.getState().getStates()}


class Session:
    """The bus, the game's application object, the events it sent and the
    keys sent to it."""

    def __init__(self, pid):
        self.pid = pid
        self.events = []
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
        self.window = None

    def _record(self, event):
        source = event.source
        try:
            name, role = source.name, source.getRoleName()
        except Exception:
            name, role = None, None
        detail = event.any_data if isinstance(event.any_data, (str, int)) else None
        self.events.append((event.type, event.detail1, role, name, detail, source))

    def _find_app(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.pid:
                return app
        return None

    def pump(self):
        while self.context.iteration(False):
            pass

    def wait_for(self, probe, what, deadline_s=DEADLINE_S):
        """Polls probe (pumping the bus's events in between) until it returns
        something true, and returns that."""
        end = time.monotonic() + deadline_s
        while True:
            self.pump()
            result = probe()
            if result:
                return result
            if time.monotonic() > end:
                raise CheckFailed(f"waited {deadline_s:.0f} s for {what}")
            time.sleep(0.02)

    def take_events(self):
        self.pump()
        taken, self.events = self.events, []
        return taken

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

    def x_focus(self):
        return subprocess.run(["xdotool", "getwindowfocus"], capture_output=True,
                              text=True).stdout.strip()

    def key(self, *names):
        check(self.x_focus() == self.window,
              f"the X input focus left the game (now window {self.x_focus()})")
        subprocess.run(["xdotool", "key", "--delay", "20", *names], check=True)

    def wait_event(self, kind, predicate, what):
        """Waits for an event of the kind whose (detail1, role, name) satisfies
        predicate; events before it are consumed."""
        passed = []
        def probe():
            self.pump()
            while self.events:
                event = self.events.pop(0)
                if event[0].startswith(kind) and predicate(*event[1:4]):
                    return event
                passed.append(event[:4])
            return None
        try:
            return self.wait_for(probe, what)
        except CheckFailed as failure:
            recent = "\n  ".join(map(str, passed[-12:])) or "none"
            raise CheckFailed(f"{failure}; the last events instead:\n  {recent}") from None


def find_all(root, role=None, name=None):
    found = []
    def walk(node):
        if node is None:
            return
        if (role is None or node.getRole() == role) and (name is None or node.name == name):
            found.append(node)
        for child in node:
            walk(child)
    walk(root)
    return found


def find_one(root, role, name):
    found = find_all(root, role, name)
    check(len(found) == 1, f"expected one {Atspi.role_get_name(role)} named {name!r} "
                           f"under {describe(root)}, found {len(found)}")
    return found[0]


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
    menu_bar = menu_bars[0]
    titles = {item.name: item for item in menu_bar}
    for title in TEXTS["shown_menus"]:
        check(title in titles, f"no menu {title!r} in the menu bar: {sorted(titles)}")
        check("showing" in states(titles[title]), f"the menu {title!r} is not showing")
    for title in TEXTS["hidden_menus"]:
        check(title in titles, f"no menu {title!r} in the menu bar: {sorted(titles)}")
        shown = {"showing", "visible"} & states(titles[title])
        check(not shown, f"the hidden menu {title!r} says {sorted(shown)}")
    return frame, menu_bar, button


def check_menu_by_keys(session, button):
    """Alt, Down, Enter: the menu bar and the Game menu take the focus with
    focus events, and New game starts arranging (the button leaves)."""
    session.take_events()
    session.key("alt")
    session.wait_event("focus:", lambda _, role, name: role == "menu item" and name == "Game",
                       "a focus event on the menu 'Game' after Alt")
    session.key("Down")
    item = TEXTS["new_game_item"]
    session.wait_event("focus:", lambda _, role, name: role == "menu item" and name == item,
                       f"a focus event on the menu item {item!r} after Down")
    session.key("Return")
    session.wait_event("object:state-changed:showing",
                       lambda shown, role, _: role == "push button" and shown == 0,
                       "the game button to hide once arranging starts")
    check("showing" not in states(button), f"{describe(button)} still shows while arranging")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pid", type=int, required=True)
    args = parser.parse_args()
    try:
        session = Session(args.pid)
        frame, _, button = check_idle_window(session)
        print(f"found {describe(frame)}, {describe(button)} and the menu bar")
        session.focus_window()
        check_menu_by_keys(session, button)
        print("Alt, Down, Enter reached the menu and started arranging")
    except CheckFailed as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())

"""The whole game both accessibility clients play by keys, step by step: New
game, the fleet arranged (taken from the dock and from the water, sent back,
turned, lifted, refused, placed), the battle to its end and New game again
from the menu; and the keys that play it. The steps, their order and the
words checked at each are the same on every platform; how a client reaches
the game's objects and events (AT-SPI on Linux, UI Automation on Windows) is
the subclass's."""
import subprocess
import time

from game_model import FLEET, PLAN, TEXTS, CheckFailed, PlayedGame, check, to_label, to_xy


class KeyedSession:
    """What both clients' sessions do alike: X keys sent to the game's window
    with xdotool, polling for what answers them, and the fence that no key is
    answered twice. A client sets window, deadline_s and trace, gives pump()
    (which keeps events and counts the game's sayings in words_shown and
    total_words), and may say in still_running(what) that the game ended."""

    deadline_s = 20.0
    trace = False

    def __init__(self):
        self.window = None
        self.events = []
        # Since the last drop_events: the keys sent and the game's sayings
        # shown, which must not outnumber them (each saying heard once).
        self.keys_since_drop = []
        self.words_shown = 0
        self.total_words = 0

    def still_running(self, what):
        pass

    def wait_for(self, probe, what, deadline_s=None, pump=True):
        """Polls probe (pumping the events in between) until it returns
        something true, and returns that."""
        deadline_s = self.deadline_s if deadline_s is None else deadline_s
        end = time.monotonic() + deadline_s
        while True:
            if pump:
                self.pump()
            result = probe()
            if result:
                return result
            self.still_running(what)
            if time.monotonic() > end:
                raise CheckFailed(f"waited {deadline_s:.0f} s for {what}")
            time.sleep(0.01)

    def drop_events(self):
        """Forgets the events so far, after checking that no key was
        answered twice: each key says its words once or not at all."""
        self.pump()
        check(self.words_shown <= len(self.keys_since_drop),
              f"the game said its words {self.words_shown} times for the keys {self.keys_since_drop}: "
              "a saying heard more than once")
        self.events = []
        self.keys_since_drop = []
        self.words_shown = 0

    def x_focus(self):
        return subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True).stdout.strip()

    def key(self, *names):
        check(self.x_focus() == self.window, f"the X input focus left the game (now window {self.x_focus()})")
        if self.trace:
            print(f"  key {' '.join(names)}", flush=True)
        self.keys_since_drop += names
        subprocess.run(["xdotool", "key", "--delay", "20", *names], check=True)


class GameScenario(PlayedGame):
    """PlayedGame's model and checks played through the whole game. Besides
    what PlayedGame asks for, a client gives:

    - TABLE and LIST, its kinds of a board and of the dock, for
      board(name, kind) and absent(name, kind);
    - cell(board, x, y), a handle of a cell; is_focused(cell) and
      describe_cell(cell);
    - wait_focus(board, x, y, what), wait_said(accept, what);
    - tab_onto(keys, board, heard_as_table=False): Tab or Shift+Tab onto a
      board and its focus event, with what the platform checks of that;
    - wait_dock_row(what): the focus event on a dock row, returns its name;
    - wait_menu_focus(name, what): the focus event on a menu or menu item;
    - check_ten_by_ten(board), check_ready_shown(),
      check_computer_cells_quiet() (nothing on the computer's board changed
      as its ships were laid), check_battle_boards() and check_no_trace(when);
    - and, with a screen reader listening, mark(), check_spoken(mark, words),
      heard_first_shot(mark, x, y) and check_told_last(text)."""

    def play(self):
        """The whole game; returns the words of its end."""
        self.arrange()
        self.start_battle()
        end = self.battle()
        self.new_game_by_menu()
        print(f"{end} New game from the menu by keys starts arranging again")
        return end

    # -- what a screen reader in the session heard; none by default ----------

    def mark(self):
        return 0

    def check_spoken(self, mark, words):
        pass

    def heard_first_shot(self, mark, x, y):
        pass

    def check_told_last(self, text):
        pass

    # -- moving ---------------------------------------------------------------

    def move_cursor(self, board, target, on_step=None):
        """Arrow keys, one at a time, each answered by a focus event on the next
        cell; on_step(x, y) runs after each."""
        tx, ty = target
        while self.cursor[board] != target:
            x, y = self.cursor[board]
            if x != tx:
                key, x = ("Right", x + 1) if tx > x else ("Left", x - 1)
            else:
                key, y = ("Down", y + 1) if ty > y else ("Up", y - 1)
            left = self.cell(board, *self.cursor[board])
            self.session.drop_events()
            self.session.key(key)
            self.wait_focus(board, x, y, f"the focus to move to {to_label(x, y)} on {board} after {key}")
            check(not self.is_focused(left), f"{self.describe_cell(left)} keeps the focus after {key}")
            if on_step:
                on_step(x, y)

    def check_board(self, board, expected, when):
        """Every cell of the board reads what expected(x, y) says."""
        for y in range(10):
            for x in range(10):
                word = self.cell_word(board, x, y)
                check(word == expected(x, y), f"{to_label(x, y)} on {board} reads {word!r} {when}")

    # -- arranging ------------------------------------------------------------

    def arrange(self):
        session = self.session
        user, dock = TEXTS["user_board"], TEXTS["dock"]
        session.drop_events()
        mark = self.mark()
        # F3 is the game button, NEW GAME here (F2 is the menu's New game,
        # pressed through the menu at the end).
        session.key("F3")
        words = self.wait_said(lambda t: t in TEXTS["new_game"], "the New game words after F3 (NEW GAME)")
        print(f"F3 (NEW GAME) said: {words!r}")
        self.check_spoken(mark, words)
        self.board(dock, self.LIST)
        check(self.absent(TEXTS["computer_board"], self.TABLE),
              "the computer's board is still a table while arranging")
        check(self.dock_counts() == FLEET, f"the dock at New game: {self.dock_counts()}")
        self.check_ten_by_ten(user)
        self.check_board(user, lambda x, y: TEXTS["water"], "on an empty board")
        print("arranging: the dock lists the whole fleet, the human's board is a 10 x 10 grid of water")

        # Tab: the human's board first, then the dock. Qt gives the first
        # widget in the tab order the focus when the window is activated, so
        # the human's board may hold it already.
        focused = [(x, y) for y in range(10) for x in range(10) if self.is_focused(self.cell(user, x, y))]
        check(len(focused) <= 1, f"more than one focused cell on {user}: {focused}")
        if focused:
            self.cursor[user], self.focus_board = focused[0], user
            print(f"the human's board holds the focus from the start, at {to_label(*focused[0])}")
        else:
            self.tab_onto("Tab", user)
        session.drop_events()
        session.key("Tab")
        row = self.wait_dock_row("the focus on a dock row after the second Tab")
        check(row == TEXTS["dock_row"].format(length=4, left=1), f"the first dock row: {row!r}")
        session.drop_events()
        session.key("Down")
        row = self.wait_dock_row("the focus on the next dock row after Down")
        check(row == TEXTS["dock_row"].format(length=3, left=2), f"the dock row after Down: {row!r}")
        # Enter on the dock takes that row's ship onto the human's board.
        self.take_and_place(PLAN[3][0], from_dock_row=3)
        print("a 3-cell ship taken from the dock and placed by keys")

        # Escape sends the ship in the hand back to the dock.
        self.move_cursor(user, to_xy("A2"))
        counts = self.dock_counts()
        session.drop_events()
        session.key("Return")
        self.expect_hand(4, True, 0, 1)
        session.drop_events()
        session.key("Escape")
        self.wait_said(lambda t: t == TEXTS["back_to_dock"], f"{TEXTS['back_to_dock']!r} after Escape")
        session.wait_for(lambda: self.dock_counts() == counts, f"the dock back at {counts}")

        # The 4-cell ship, turned down and back with Space on the way.
        session.drop_events()
        session.key("Return")
        self.expect_hand(4, True, 0, 1)
        for across in (False, True):
            session.drop_events()
            session.key("space")
            self.expect_hand(4, across, 0, 1)
        self.move_cursor(user, to_xy("A1"), lambda cx, cy: self.expect_hand(4, True, cx, cy))
        self.drop(4, "A1")

        # Enter on a placed ship lifts it by that cell; it goes back where it was.
        four = next(s for s in self.user_ships if len(s) == 4)
        self.move_cursor(user, to_xy("C1"))
        session.drop_events()
        session.key("Return")
        self.expect_hand(4, True, 2, 0, skip=four)
        self.move_cursor(user, to_xy("A1"), lambda cx, cy: self.expect_hand(4, True, cx, cy, skip=four))
        self.drop(4, "A1", lifted=four)
        print("Escape, Space and lifting a placed ship spoke as expected")

        # A refused drop: the 3-cell ship next to the 4-cell one.
        self.move_cursor(user, to_xy("A4"))
        session.drop_events()
        session.key("Return")
        self.expect_hand(3, True, 0, 3)
        self.move_cursor(user, to_xy("A3"), lambda cx, cy: self.expect_hand(3, True, cx, cy))
        self.move_cursor(user, to_xy("A2"), lambda cx, cy: self.expect_hand(3, True, cx, cy))
        counts = self.dock_counts()
        session.drop_events()
        session.key("Return")
        self.wait_said(lambda t: t and t.startswith(TEXTS["refused"]), "the refused drop's words")
        session.wait_for(lambda: self.dock_counts()[3] == counts[3] + 1,
                         "the refused 3-cell ship back in the dock")
        self.move_cursor(user, to_xy("A3"))
        self.take_and_place("A3")

        # The rest, each by Enter on empty water at its first cell.
        for length in (2, 1):
            for first in PLAN[length]:
                self.move_cursor(user, to_xy(first))
                taken = self.take_and_place(first)
                check(taken == length, f"Enter on empty water took a {taken}-cell ship, "
                                       f"expected the longest left, {length}")
        check(self.dock_counts() == {n: 0 for n in FLEET}, f"the dock after ten ships: {self.dock_counts()}")
        self.check_ready_shown()
        print("ten ships placed by keys; READY shows")

    # -- the battle -----------------------------------------------------------

    def check_unshot_alike(self, when, look_of):
        """Every cell of the computer's board reads what was learnt of it, and
        every unshot one reads unknown (or miss, beside a sunk ship) and has
        the same look_of(x, y, at_cursor), whether a ship hides there or not.
        Returns the looks, each with its cells."""
        name = TEXTS["computer_board"]
        cursor = self.cursor.get(name) if self.focus_board == name else None
        looks = {}
        for y in range(10):
            for x in range(10):
                word = self.cell_word(name, x, y)
                known = self.opponent_known.get((x, y))
                if known is not None:
                    check(word == known, f"{to_label(x, y)} reads {word!r}, it was {known!r}")
                    continue
                check(word in (TEXTS["unknown"], TEXTS["miss"]),
                      f"the unshot {to_label(x, y)} reads {word!r} {when}")
                if word != TEXTS["unknown"]:
                    continue  # water beside a sunk ship, known empty
                looks.setdefault(look_of(x, y, (x, y) == cursor), []).append(to_label(x, y))
        check(len(looks) <= 1, f"unshot cells differ {when}: " +
              "; ".join(f"{cells[:5]}... {look}" for look, cells in looks.items()))
        return looks

    def start_battle(self):
        session = self.session
        user, computer = TEXTS["user_board"], TEXTS["computer_board"]
        session.drop_events()
        mark = self.mark()
        session.key("F3")
        check(self.focus_board == user, f"READY is pressed on {self.focus_board}")
        words = self.wait_said(lambda t: t == TEXTS["battle_begins"], "the READY words after F3")
        print(f"F3 (READY) said: {words!r}")
        self.check_spoken(mark, words)
        self.board(computer)
        check(self.absent(TEXTS["dock"], self.LIST), "the dock is still there in the battle")
        # Laying the computer's ships must not show as a change on any of its cells.
        self.check_computer_cells_quiet()
        user_cells = self.occupied()
        self.check_board(user, lambda x, y: TEXTS["your_ship"] if (x, y) in user_cells else TEXTS["water"],
                         "as the battle starts")
        self.check_battle_boards()
        # N has nothing to do on the human's board in the battle, and says so.
        session.drop_events()
        mark = self.mark()
        session.key("n")
        self.wait_said(lambda t: t == TEXTS["battle_is_on"], f"{TEXTS['battle_is_on']!r} after N")
        self.check_spoken(mark, TEXTS["battle_is_on"])
        # Tab goes on from the human's board to the computer's, Shift+Tab back.
        self.tab_onto("Tab", computer)
        self.tab_onto("shift+Tab", user)
        self.tab_onto("Tab", computer, heard_as_table=True)

    def battle(self):
        board = TEXTS["computer_board"]
        # Row by row, the second of each pair of rows right to left, so that
        # each step is one arrow key.
        order = [(x if y % 2 == 0 else 9 - x, y) for y in range(10) for x in range(10)]
        first = True
        for x, y in order:
            self.move_cursor(board, (x, y))
            word = self.cell_word(board, x, y)
            if word != TEXTS["unknown"]:
                check(word in (TEXTS["miss"], TEXTS["sunk"]), f"{to_label(x, y)} reads {word!r}")
                continue
            mark = self.mark()
            end, text = self.shoot(x, y)
            if first:
                print(f"the first shot said: {text!r}")
                self.heard_first_shot(mark, x, y)
                fleets = self.check_fleets()
                if not end:
                    self.check_shot_again(x, y, fleets)
                first = False
            if end:
                self.check_told_last(text)
                print(f"after {self.shots} shots: {text!r}")
                self.check_spoken(mark, end)
                # After the end the game's keys say how to go on.
                self.session.drop_events()
                mark = self.mark()
                self.session.key("F3")
                self.wait_said(lambda t: t == TEXTS["game_over"], "the words of F3 after the end")
                self.check_spoken(mark, TEXTS["game_over"])
                return end
            if self.shots % 25 == 0:
                self.check_no_trace(f"after {self.shots} shots")
        raise CheckFailed("every cell was shot and the game did not end")

    # -- again ----------------------------------------------------------------

    def new_game_by_menu(self):
        """Alt, Down, Enter: the menu bar and the Game menu take the focus with
        focus events, and New game starts arranging with the whole fleet."""
        session = self.session
        session.drop_events()
        session.key("alt")
        self.wait_menu_focus("Game", "a focus event on the menu 'Game' after Alt")
        session.key("Down")
        item = TEXTS["new_game_item"]
        self.wait_menu_focus(item, f"a focus event on the menu item {item!r} after Down")
        mark = self.mark()
        session.key("Return")
        words = self.wait_said(lambda t: t in TEXTS["new_game"], "the New game words after the menu")
        print(f"New game from the menu said: {words!r}")
        self.check_spoken(mark, words)
        session.wait_for(lambda: not self.absent(TEXTS["dock"], self.LIST), "the dock after New game from the menu")
        check(self.dock_counts() == FLEET, f"the dock after New game: {self.dock_counts()}")
        self.check_board(TEXTS["user_board"], lambda x, y: TEXTS["water"], "after New game")

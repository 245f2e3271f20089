"""What a player of the game is told and knows, shared by the clients that
play it from outside through a platform's accessibility interface (AT-SPI on
Linux, UI Automation on Windows): every text the game is expected to say, the
fleet and where the clients lay it, and the rules a client checks the words
against."""
import re

# Every text the game is expected to say, in one place.
CELL = r"[A-J](?:10|[1-9])"
RESULT = r"(?P<{0}>miss|hit|hit, (?P<{0}_sunk>[1-4])-cell ship sunk)"
COUNTS = r"none|(?:\d [1-4]-cell(?:, | and )?)+"
TEXTS = {
    "frame": "Quorvantis",
    "new_game_button": "NEW GAME",
    "ready_button": "READY",
    "shown_menus": ["Game", "Help"],
    "hidden_menus": ["Results", "Settings"],
    "hidden_items": ["Load game", "Game Help", "Rate us", "Report a bug"],
    "new_game_item": "New game",
    "user_board": "Your board",
    "computer_board": "Computer's board",
    "dock": "Dock",
    "dock_item": re.compile(r"^(?P<length>[1-4])-cell ship: (?P<left>\d+) to place$"),
    "dock_row": "{length}-cell ship: {left} to place",
    "cell": re.compile(rf"^(?P<cell>{CELL}), (?P<word>.+)$"),
    "water": "water",
    "your_ship": "your ship",
    "unknown": "unknown",
    "hit": "hit",
    "sunk": "sunk",
    "miss": "miss",
    # The ship in the hand, with its first cell where the cursor is.
    "hand": re.compile(rf"(?P<length>[1-4])-cell ship (?P<direction>across|down) at "
                       rf"(?P<first>{CELL})(?: to (?P<last>{CELL})|, past the edge)?: "
                       rf"(?P<verdict>fits|does not fit)\."),
    "across": "across",
    "down": "down",
    "fits": "fits",
    "does_not_fit": "does not fit",
    "placed": "Placed.",
    "refused": "Does not fit",
    "back_to_dock": "Back to the dock.",
    "you_fire": "You fire at {cell}: ",
    "your_shot": re.compile(rf"^You fire at (?P<cell>{CELL}): {RESULT.format('result')}\."),
    "computer_shot": re.compile(rf" Computer fires at (?P<cell>{CELL}): {RESULT.format('result')}\."),
    # After every shot the ships afloat on each side; after the computer's
    # turn whose turn it is; at the end, the end with the winner's count.
    "afloat": " You have {yours} {ships} afloat, the computer {theirs}.",
    "your_turn": " Your turn.",
    "end": re.compile(r" (?P<end>You win with (?P<yours>\d+) ships? afloat|"
                      r"You lose: the computer has (?P<theirs>\d+) ships? afloat)\.$"),
    "win": "You win with {n} {ships} afloat.",
    "lose": "You lose: the computer has {n} {ships} afloat.",
    # F: for each side, yours first, the ships still afloat, and nothing more.
    "fleets": re.compile(rf"^Yours afloat: (?P<user_afloat>{COUNTS})\. "
                         rf"The computer's afloat: (?P<computer_afloat>{COUNTS})\.$"),
    # What New game and READY began and where to go; keys with nothing to do.
    "new_game": ["New game. Arrange your fleet: Tab to your board, N takes the longest ship.",
                 "New game. Arrange your fleet: N takes the longest ship."],
    "battle_begins": "Battle begins. Your turn: Tab to the computer's board and fire.",
    "battle_is_on": "The battle is on: Tab to the computer's board and fire.",
    "game_over": "The game is over: F2 starts a new one.",
}

FLEET = {4: 1, 3: 2, 2: 3, 1: 4}
COLUMNS = "ABCDEFGHIJ"
# First cells of the human's ships, all across; no two touch.
PLAN = {4: ["A1"], 3: ["F1", "A3"], 2: ["E3", "H3", "A5"], 1: ["D5", "F5", "H5", "J5"]}


class CheckFailed(Exception):
    pass


def check(condition, message):
    if not condition:
        raise CheckFailed(message)


def ships(n):
    return "ship" if n == 1 else "ships"


def to_xy(label):
    return COLUMNS.index(label[0]), int(label[1:]) - 1


def to_label(x, y):
    return f"{COLUMNS[x]}{y + 1}"


def ship_cells(first, length, across=True):
    x, y = to_xy(first)
    return [(x + i, y) if across else (x, y + i) for i in range(length)]


def fits(cells, occupied):
    """A ship fits when it lies on the board and no cell of it or around it
    holds another ship."""
    for x, y in cells:
        if not (0 <= x < 10 and 0 <= y < 10):
            return False
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                if (x + dx, y + dy) in occupied:
                    return False
    return True



def count_text(counts):
    """The words the game uses for ship counts by length, longest first."""
    parts = [f"{n} {length}-cell" for length, n in sorted(counts.items(), reverse=True) if n]
    if not parts:
        return "none"
    return parts[0] if len(parts) == 1 else ", ".join(parts[:-1]) + " and " + parts[-1]


class PlayedGame:
    """One game played by keys, with what the player knows of it: where its
    ships lie, which cells each side has shot and which ships are sunk, and
    the checks of the game's words against that knowledge. A client gives it
    the platform's side: session.drop_events() and session.key(...) to play,
    wait_said(accept, what) for the game's next words, cell_word(board, x, y)
    for a cell's word, dock_counts() and wait_focus(board, what=...); the
    shared scenario (game_scenario.GameScenario) adds move_cursor(board,
    target, on_step)."""

    def __init__(self, session):
        self.session = session
        self.cursor = {}  # board name -> (x, y) of its focused cell
        self.focus_board = None
        self.user_ships = []  # lists of (x, y) cells
        self.computer_shots = set()
        self.user_hits = set()
        self.opponent_known = {}  # (x, y) -> word
        self.sunk = {"user": {n: 0 for n in FLEET}, "computer": {n: 0 for n in FLEET}}
        self.shots = 0

    def occupied(self, skip=None):
        return {c for ship in self.user_ships if ship is not skip for c in ship}


    def expect_hand(self, length, across, x, y, skip=None):
        """The words for the ship in the hand with its first cell at (x, y),
        checked against where it would lie."""
        direction = TEXTS["across"] if across else TEXTS["down"]
        first = to_label(x, y)
        def accept(text):
            match = TEXTS["hand"].search(text or "")
            return match and match["first"] == first and match["direction"] == direction
        text = self.wait_said(accept, f"the hand's words for a {length}-cell ship {direction} at {first}")
        match = TEXTS["hand"].search(text)
        cells = ship_cells(first, length, across)
        check(int(match["length"]) == length, f"the hand holds a {length}-cell ship, it says {text!r}")
        lx, ly = cells[-1]
        if 0 <= lx < 10 and 0 <= ly < 10 and length > 1:
            check(match["last"] == to_label(lx, ly), f"expected the ship to end at {to_label(lx, ly)}: {text!r}")
        verdict = TEXTS["fits"] if fits(cells, self.occupied(skip)) else TEXTS["does_not_fit"]
        check(match["verdict"] == verdict, f"at {first} the ship {verdict}, but the game says {text!r}")
        return text


    def drop(self, length, first, lifted=None):
        """Enter with the ship in the hand at its planned first cell."""
        cells = ship_cells(first, length)
        self.session.drop_events()
        self.session.key("Return")
        self.wait_said(lambda t: t and t.startswith(TEXTS["placed"]), f"{TEXTS['placed']!r} at {first}")
        if lifted is not None:
            self.user_ships.remove(lifted)
        self.user_ships.append(cells)
        for x, y in cells:
            word = self.cell_word(TEXTS["user_board"], x, y)
            check(word == TEXTS["your_ship"], f"{to_label(x, y)} reads {word!r} after the drop")


    def take_and_place(self, first, from_dock_row=None):
        """Takes the next ship (Enter on empty water, or Enter on a dock row),
        carries it to its first cell with the verdict checked at every step,
        and drops it. Returns its length."""
        board = TEXTS["user_board"]
        before = self.dock_counts()
        self.session.drop_events()
        self.session.key("Return")
        if from_dock_row is None:
            length = max(n for n, left in before.items() if left)
            x, y = self.cursor[board]
        else:
            length = from_dock_row
            self.wait_focus(board, what="the focus to move from the dock to the board")
            x, y = self.cursor[board]
        self.expect_hand(length, True, x, y)
        self.session.wait_for(lambda: self.dock_counts()[length] == before[length] - 1,
                              f"the dock's {length}-cell row to count one less")
        self.move_cursor(board, to_xy(first), lambda cx, cy: self.expect_hand(length, True, cx, cy))
        self.drop(length, first)
        return length


    def check_fleets(self):
        self.session.drop_events()
        self.session.key("f")
        text = self.wait_said(lambda t: bool(TEXTS["fleets"].match(t or "")), "the fleets' words after F")
        check(not re.search(CELL, text), f"the fleets' words name a cell: {text!r}")
        match = TEXTS["fleets"].match(text)
        for side in ("user", "computer"):
            sunk = self.sunk[side]
            afloat = {n: FLEET[n] - sunk[n] for n in FLEET}
            check(match[f"{side}_afloat"] == count_text(afloat),
                  f"F says {text!r}; expected {side}'s ships afloat {count_text(afloat)}")
        # R says the same again, with an event a screen reader can hear.
        self.session.drop_events()
        self.session.key("r")
        again = self.wait_said(lambda t: t == text, "the same words again after R")
        check(again == text, f"R said {again!r}")
        return text


    def check_shot_again(self, x, y, last_said):
        """Enter on a cell already shot fires nothing, so it must not be told
        as a shot. R right after it is the fence: it repeats whatever Enter
        said, or the words before Enter when Enter said nothing."""
        label = to_label(x, y)
        self.session.drop_events()
        self.session.key("Return", "r")
        text = self.wait_said(lambda t: bool(t), f"words after Enter and R on the shot {label}")
        if text != last_said:
            check(not text.startswith(TEXTS["you_fire"].split("{")[0]) and label in text,
                  f"Enter on {label}, already shot, says {text!r}")
            self.wait_said(lambda t: t == text, "R to repeat what Enter said")


    def user_ship_of(self, cell):
        return next(s for s in self.user_ships if cell in s)


    def check_computer_shot(self, label, result, sunk_length):
        cell = to_xy(label)
        check(cell not in self.computer_shots, f"the computer fired at {label} twice")
        self.computer_shots.add(cell)
        ours = cell in self.occupied()
        check((result != "miss") == ours,
              f"the computer's shot at {label} is said to be a {result}, but "
              f"{'a ship' if ours else 'water'} lies there")
        if not ours:
            return
        self.user_hits.add(cell)
        ship = self.user_ship_of(cell)
        afloat = any(c not in self.user_hits for c in ship)
        check(bool(sunk_length) != afloat, f"the shot at {label} is said {result!r} but the ship is "
                                           f"{'afloat' if afloat else 'sunk'}")
        if sunk_length:
            check(int(sunk_length) == len(ship), f"a {sunk_length}-cell ship sunk at {label}, it has {len(ship)} cells")
            self.sunk["user"][len(ship)] += 1


    def check_user_board(self, shot_cells):
        """The human's board after the computer's turn: each cell it shot, and
        every cell of a ship it sank, reads what the model says."""
        cells = set(shot_cells)
        for ship in self.user_ships:
            if all(c in self.user_hits for c in ship) and cells & set(ship):
                cells |= set(ship)
        for cell in sorted(cells):
            if cell not in self.occupied():
                expected = TEXTS["miss"]
            elif all(c in self.user_hits for c in self.user_ship_of(cell)):
                expected = TEXTS["sunk"]
            else:
                expected = TEXTS["hit"]
            word = self.cell_word(TEXTS["user_board"], *cell)
            check(word == expected, f"{to_label(*cell)} on the human's board reads {word!r}, "
                                    f"expected {expected!r}")


    def sunk_run(self, x, y):
        """The cells of the computer's board that read sunk in one line with (x, y)."""
        run = {(x, y)}
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            cx, cy = x + dx, y + dy
            while 0 <= cx < 10 and 0 <= cy < 10 and self.cell_word(TEXTS["computer_board"], cx, cy) == TEXTS["sunk"]:
                run.add((cx, cy))
                cx, cy = cx + dx, cy + dy
        return run


    def shoot(self, x, y):
        """Enter on the cursor's cell: the words must name this shot, then the
        computer's turn, then the end if it came; returns the end or None."""
        board = TEXTS["computer_board"]
        label = to_label(x, y)
        self.session.drop_events()
        self.session.key("Return")
        prefix = TEXTS["you_fire"].format(cell=label)
        text = self.wait_said(lambda t: (t or "").startswith(prefix), f"{prefix!r}... after Enter")
        self.shots += 1
        match = TEXTS["your_shot"].match(text)
        check(match, f"the shot's words: {text!r}")
        rest = text[match.end():]
        end = None
        ending = TEXTS["end"].search(rest)
        if ending:
            end, rest = ending["end"] + ".", rest[: ending.start()]
        else:
            if rest.endswith(TEXTS["your_turn"]):
                rest = rest[: -len(TEXTS["your_turn"])]
                turn_told = True
            else:
                turn_told = False
            afloat = re.search(r" You have \d+ ships? afloat, the computer \d+\.$", rest)
            check(afloat, f"the shot's words do not end with the ships afloat: {text!r}")
            told_afloat, rest = afloat.group(0), rest[: afloat.start()]
        computer = list(TEXTS["computer_shot"].finditer(rest))
        check("".join(m.group(0) for m in computer) == rest,
              f"words after the shot that are not the computer's shots: {rest!r} in {text!r}")

        word = self.cell_word(board, x, y)
        result = match["result"]
        if result == "miss":
            check(word == TEXTS["miss"], f"{label} reads {word!r} after a miss")
        elif match["result_sunk"]:
            run = self.sunk_run(x, y)
            check(word == TEXTS["sunk"] and len(run) == int(match["result_sunk"]),
                  f"{label} reads {word!r} after sinking a {match['result_sunk']}-cell ship, "
                  f"{len(run)} cells in line read sunk")
            self.sunk["computer"][len(run)] += 1
            for c in run:
                self.opponent_known[c] = TEXTS["sunk"]
        else:
            check(word == TEXTS["hit"], f"{label} reads {word!r} after a hit")
        self.opponent_known[(x, y)] = word

        if result == "miss" and end is None:
            check(computer and computer[-1]["result"] == "miss",
                  f"after a miss the computer plays until it misses: {text!r}")
        if result != "miss":
            check(not computer, f"after a hit the computer does not play: {text!r}")
        for shot in computer:
            self.check_computer_shot(shot["cell"], shot["result"], shot["result_sunk"])
        self.check_user_board([to_xy(shot["cell"]) for shot in computer])

        computer_sunk = sum(self.sunk["computer"].values())
        user_left = len(self.occupied() - self.user_hits)
        # The counts from this client's own model: a ship is afloat until
        # every cell of it is hit.
        yours = sum(1 for ship in self.user_ships if any(c not in self.user_hits for c in ship))
        theirs = 10 - computer_sunk
        won = TEXTS["win"].format(n=yours, ships=ships(yours))
        lost = TEXTS["lose"].format(n=theirs, ships=ships(theirs))
        check((end == won) == (computer_sunk == 10),
              f"{computer_sunk} computer ships sunk, {yours} of the human's afloat; the words end "
              f"{text[-50:]!r}, expected {won!r} only with all ten sunk")
        check((end == lost) == (user_left == 0),
              f"{user_left} cells of the human's ships afloat, {theirs} of the computer's ships; "
              f"the words end {text[-50:]!r}, expected {lost!r} only with none afloat")
        if end is None:
            expected = TEXTS["afloat"].format(yours=yours, ships=ships(yours), theirs=theirs)
            check(told_afloat == expected, f"the shot's words count {told_afloat!r}, expected {expected!r}")
            check(turn_told == bool(computer),
                  f"'Your turn.' is told {'' if turn_told else 'not '}after {len(computer)} computer shots: {text!r}")
        return end, text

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

#include "input/BoardSpeech.h"

#include <QCoreApplication>
#include <QStringList>

#include "game/Arranging.h"

namespace {

QString ShipWord(int length) {
  //: A ship named by its length in cells (1 to 4), alone or inside a sentence:
  //: "3-cell ship". %n is the length.
  return QCoreApplication::translate("BoardSpeech", "%n-cell ship", nullptr, length);
}

// "1 4-cell, 2 3-cell and 3 2-cell", longest first; "none" for no ship.
QString CountList(const std::array<int, 4>& byLength) {
  QStringList parts;
  for (int length = 4; length >= 1; --length) {
    const int n = byLength[static_cast<std::size_t>(length - 1)];
    //: One item of a fleet's list, by length: %n ships of %1 cells each, the
    //: noun left out as in "2 3-cell" (read as "two three-cell ships").
    if (n > 0)
      parts << QCoreApplication::translate("BoardSpeech", "%n %1-cell", nullptr, n).arg(length);
  }
  //: A fleet's list with no ship in it.
  if (parts.isEmpty()) return QCoreApplication::translate("BoardSpeech", "none");
  if (parts.size() == 1) return parts.front();
  const QString last = parts.takeLast();
  //: Between the items of a fleet's list but the last two: "1 4-cell, 2 3-cell and 3 2-cell".
  const QString separator = QCoreApplication::translate("BoardSpeech", ", ");
  //: The last two items of a fleet's list: %1 is every item but the last.
  return QCoreApplication::translate("BoardSpeech", "%1 and %2").arg(parts.join(separator), last);
}

bool IsShipCode(TCellCode code) { return code == ccShip || code == ccHit || code == ccSunk; }

// The sunk ships of a grid by length. Ships never touch, so each straight
// run of sunk cells is one ship, counted from its first cell.
std::array<int, 4> SunkByLength(const TGrid& grid) {
  std::array<int, 4> sunk{};
  for (int x = 0; x < kBoardCells; ++x) {
    for (int y = 0; y < kBoardCells; ++y) {
      if (grid.At(x, y) != ccSunk) continue;
      const bool first =
          !(x > 0 && grid.At(x - 1, y) == ccSunk) && !(y > 0 && grid.At(x, y - 1) == ccSunk);
      const int length = SunkShipLength(grid, {x, y});
      if (first && length >= 1 && length <= 4) ++sunk[static_cast<std::size_t>(length - 1)];
    }
  }
  return sunk;
}

std::array<int, 4> Afloat(const std::array<int, 4>& sunk) {
  std::array<int, 4> afloat{};
  for (std::size_t i = 0; i < 4; ++i) afloat[i] = kFullFleet[i] - sunk[i];
  return afloat;
}

// A count of ships has its English singular as a text of its own, so that
// English reads right with no catalog at all (the C locale, a language the
// game has no catalog for); every other count goes through the plural forms.

// "You have 7 ships afloat, the computer 9.": short enough to follow every
// shot. Only the first number governs a noun.
QString AfloatText(int yours, int theirs) {
  if (yours == 1) {
    //: After a shot: the player has one ship not yet sunk; %1 is the computer's count.
    return QCoreApplication::translate("BoardSpeech", "You have 1 ship afloat, the computer %1.")
        .arg(theirs);
  }
  //: After a shot: the player's ships not yet sunk (%n, never 1 here) and the
  //: computer's (%1).
  return QCoreApplication::translate("BoardSpeech", "You have %n ships afloat, the computer %1.",
                                     nullptr, yours)
      .arg(theirs);
}

QString EndText(TBattleEnd end, int yours, int theirs) {
  if (end == TBattleEnd::HumanWon) {
    //: The end of the battle: the player sank the whole fleet and has one ship left.
    if (yours == 1)
      return QCoreApplication::translate("BoardSpeech", "You win with 1 ship afloat.");
    //: The end of the battle: the player sank the whole fleet with %n ships left (never 1 here).
    return QCoreApplication::translate("BoardSpeech", "You win with %n ships afloat.", nullptr,
                                       yours);
  }
  if (theirs == 1) {
    //: The end of the battle: the computer sank the player's fleet and has one ship left.
    return QCoreApplication::translate("BoardSpeech", "You lose: the computer has 1 ship afloat.");
  }
  //: The end of the battle: the computer sank the player's fleet with %n ships left (never 1 here).
  return QCoreApplication::translate("BoardSpeech", "You lose: the computer has %n ships afloat.",
                                     nullptr, theirs);
}

// Over when neither phase runs and a game has been played: a shot was fired
// at the computer's board, or the human's board holds ships.
bool GameOver(const TGameState& state) {
  if (state.FArranging || state.FBattle) return false;
  for (TCellCode code : state.FUserGrid.cells) {
    if (IsShipCode(code)) return true;
  }
  for (TCellCode code : state.FOpponentGrid.cells) {
    if (code != ccWater && code != ccHiddenShip) return true;
  }
  return false;
}

QString AllPlacedText() {
  //: The whole fleet is on the player's board: F3 presses the READY button
  //: (READY is the button's caption).
  return QCoreApplication::translate("BoardSpeech", "All ships placed: F3 is READY.");
}

int ShipsToPlace(const TGameState& state) {
  int n = state.FDragging ? 1 : 0;
  for (std::int32_t left : state.FShipsLeft) n += left;
  return n;
}

QString ShotResult(const TShot& shot) {
  switch (shot.result) {
    case TShotResult::Hit:
      //: What a shot did: it hit a ship that still floats.
      return QCoreApplication::translate("BoardSpeech", "hit", "shot");
    case TShotResult::Sunk:
      //: What a shot did: it hit the last cell of a ship and sank it; %1 is the
      //: ship ("3-cell ship").
      return QCoreApplication::translate("BoardSpeech", "hit, %1 sunk", "shot")
          .arg(ShipWord(shot.sunkLength));
    case TShotResult::Miss:
      break;
  }
  //: What a shot did: it fell into the water.
  return QCoreApplication::translate("BoardSpeech", "miss", "shot");
}

}  // namespace

QString ColumnLetter(int column) {
  //: The letters of the board's ten columns, left to right, one character
  //: each: the cells are named by them and the row's number ("C5").
  const QString letters = QCoreApplication::translate("BoardSpeech", "ABCDEFGHIJ");
  const QString fallback = QStringLiteral("ABCDEFGHIJ");
  const QString& names = letters.size() == kBoardCells ? letters : fallback;
  return column >= 0 && column < kBoardCells ? QString(names.at(column)) : QString();
}

QString CellLabel(TCell cell) { return ColumnLetter(cell.x) + QString::number(cell.y + 1); }

TCellSeen CellSeen(TCellCode code, TBoardSide side) {
  switch (code) {
    case ccHit:
      return TCellSeen::Hit;
    case ccSunk:
      return TCellSeen::Sunk;
    case ccMiss:
    case ccHalo:
      // Water beside a sunk ship is drawn as a miss is: both are known empty.
      return TCellSeen::Miss;
    case ccShip:
      return TCellSeen::YourShip;
    default:
      return side == TBoardSide::Opponent ? TCellSeen::Unknown : TCellSeen::Water;
  }
}

QString CellWord(TCellCode code, TBoardSide side) {
  switch (CellSeen(code, side)) {
    case TCellSeen::Hit:
      //: A cell's state: a ship was hit there and still floats ("C5, hit").
      return QCoreApplication::translate("BoardSpeech", "hit", "cell");
    case TCellSeen::Sunk:
      //: A cell's state: part of a sunk ship.
      return QCoreApplication::translate("BoardSpeech", "sunk", "cell");
    case TCellSeen::Miss:
      //: A cell's state: a shot fell into the water there (or it is water known
      //: beside a sunk ship). Must differ from "water".
      return QCoreApplication::translate("BoardSpeech", "miss", "cell");
    case TCellSeen::YourShip:
      //: A cell's state on the player's own board: an intact ship of the player's.
      return QCoreApplication::translate("BoardSpeech", "your ship", "cell");
    case TCellSeen::Unknown:
      //: A cell's state on the computer's board: not shot yet, nothing known.
      return QCoreApplication::translate("BoardSpeech", "unknown", "cell");
    case TCellSeen::Water:
      break;
  }
  //: A cell's state on the player's own board: open water, no ship, not shot at.
  //: Must differ from "miss".
  return QCoreApplication::translate("BoardSpeech", "water", "cell");
}

QString CellName(const TGrid& grid, TBoardSide side, TCell cell) {
  //: A cell's name: %1 its label ("C5"), %2 what is known there ("hit").
  return QCoreApplication::translate("BoardSpeech", "%1, %2", "cell")
      .arg(CellLabel(cell), CellWord(grid.At(cell.x, cell.y), side));
}

QString DockItemName(int length, std::int32_t left) {
  //: A row of the dock: %1 the ship ("3-cell ship"), %n how many of it are
  //: still to be placed on the player's board.
  return QCoreApplication::translate("BoardSpeech", "%1: %n to place", nullptr, left)
      .arg(ShipWord(length));
}

QString HandText(const TGameState& state, TCell target) {
  const int length = state.FShipSize;
  const bool across = state.FDragOrientation == 0;
  const TCell last{target.x + (across ? length - 1 : 0), target.y + (across ? 0 : length - 1)};
  QString where = CellLabel(target);
  if (!OnBoard(last.x, last.y)) {
    //: The ship in the hand reaches past the board's edge from cell %1.
    where = QCoreApplication::translate("BoardSpeech", "%1, past the edge").arg(where);
  } else if (length > 1) {
    //: The cells a ship in the hand would cover: from %1 to %2 ("B2 to D2").
    where = QCoreApplication::translate("BoardSpeech", "%1 to %2").arg(where, CellLabel(last));
  }
  const QString fits = ShipFits(state, target)
                           //: Whether the ship in the hand may be dropped where it is.
                           ? QCoreApplication::translate("BoardSpeech", "fits")
                           //: Whether the ship in the hand may be dropped where it is.
                           : QCoreApplication::translate("BoardSpeech", "does not fit");
  if (across) {
    //: The ship in the hand lying left to right: %1 the ship ("3-cell ship"), %2
    //: its cells ("B2 to D2"), %3 "fits" or "does not fit".
    return QCoreApplication::translate("BoardSpeech", "%1 across at %2: %3.")
        .arg(ShipWord(length), where, fits);
  }
  //: The ship in the hand lying top to bottom: %1 the ship ("3-cell ship"), %2
  //: its cells ("B2 to B4"), %3 "fits" or "does not fit".
  return QCoreApplication::translate("BoardSpeech", "%1 down at %2: %3.")
      .arg(ShipWord(length), where, fits);
}

int SunkShipLength(const TGrid& grid, TCell cell) {
  if (!OnBoard(cell.x, cell.y) || grid.At(cell.x, cell.y) != ccSunk) return 0;
  int length = 1;
  for (int d = 0; d < 4; ++d) {
    for (int x = cell.x + kWalkStepX[d], y = cell.y + kWalkStepY[d];
         OnBoard(x, y) && grid.At(x, y) == ccSunk; x += kWalkStepX[d], y += kWalkStepY[d]) {
      ++length;
    }
  }
  return length;
}

QString ShotReport(const TShotOutcome& shot, const TGameState& after) {
  if (shot.kind == TShotKind::Ignored) return {};
  const TCell target = shot.human.cell;
  // A cell already shot (or known empty beside a sunk ship) takes no shot and
  // starts no computer turn: saying "You fire at" there would tell of a shot
  // that never happened.
  if (shot.kind == TShotKind::AlreadyKnown) {
    //: A shot at a cell already shot: %1 the cell, %2 what is known there ("miss").
    return QCoreApplication::translate("BoardSpeech", "%1 is already known: %2.")
        .arg(CellLabel(target),
             CellWord(after.FOpponentGrid.At(target.x, target.y), TBoardSide::Opponent));
  }
  //: The player's shot: %1 the cell, %2 what it did ("hit", "miss").
  QString report = QCoreApplication::translate("BoardSpeech", "You fire at %1: %2.")
                       .arg(CellLabel(target), ShotResult(shot.human));
  for (const TShot& fired : shot.computer) {
    //: One shot of the computer's turn: %1 the cell, %2 what it did ("hit", "miss").
    report +=
        QLatin1Char(' ') + QCoreApplication::translate("BoardSpeech", "Computer fires at %1: %2.")
                               .arg(CellLabel(fired.cell), ShotResult(fired));
  }
  const int yours = ShipsAfloat(after.FUserGrid, ccShip);
  const int theirs = ShipsAfloat(after.FOpponentGrid, ccHiddenShip);
  if (shot.end != TBattleEnd::GoesOn)
    return report + QLatin1Char(' ') + EndText(shot.end, yours, theirs);
  report += QLatin1Char(' ') + AfloatText(yours, theirs);
  // The computer's whole turn passed inside the one key press.
  //: The computer's turn is over: the player shoots next.
  if (shot.computer.Count() > 0)
    report += QLatin1Char(' ') + QCoreApplication::translate("BoardSpeech", "Your turn.");
  return report;
}

QString DropText(const TMoveOutcome& drop) {
  QString words =
      drop.drop == TDropResult::Placed
          //: The ship in the hand was dropped onto the player's board.
          ? QCoreApplication::translate("BoardSpeech", "Placed.")
          //: The ship in the hand could not lie there and went back to the dock.
          : QCoreApplication::translate("BoardSpeech", "Does not fit: back to the dock.");
  if (drop.fleetComplete) words += QLatin1Char(' ') + AllPlacedText();
  return words;
}

QString FleetsReport(const TGameState& state) {
  if (state.FArranging) {
    std::array<int, 4> dock{};
    std::array<int, 4> placed{};
    for (std::size_t i = 0; i < 4; ++i) {
      dock[i] = state.FShipsLeft[i];
      placed[i] = kFullFleet[i] - state.FShipsLeft[i];
    }
    QString hand;
    if (state.FDragging && state.FShipSize >= 1 && state.FShipSize <= 4) {
      --placed[static_cast<std::size_t>(state.FShipSize - 1)];
      //: The ship the player holds while arranging: %1 the ship ("3-cell ship").
      hand = QLatin1Char(' ') + QCoreApplication::translate("BoardSpeech", "In the hand: a %1.")
                                    .arg(ShipWord(state.FShipSize));
    }
    //: The player's fleet while arranging: %1 the ships on the board, %2 those
    //: in the dock, each a list such as "1 4-cell and 2 3-cell" (or "none").
    return QCoreApplication::translate("BoardSpeech", "Your fleet: placed %1; to place %2.")
               .arg(CountList(placed), CountList(dock)) +
           hand;
  }
  bool played = false;
  for (TCellCode code : state.FUserGrid.cells) played = played || IsShipCode(code);
  //: The fleets before any game: the F2 key starts one.
  if (!played)
    return QCoreApplication::translate("BoardSpeech", "No game yet. F2 starts a new game.");
  //: Both fleets in or after the battle: the ships not yet sunk, the player's
  //: (%1) and the computer's (%2), each a list such as "1 4-cell and 2 3-cell".
  return QCoreApplication::translate("BoardSpeech", "Yours afloat: %1. The computer's afloat: %2.")
      .arg(CountList(Afloat(SunkByLength(state.FUserGrid))),
           CountList(Afloat(SunkByLength(state.FOpponentGrid))));
}

int ShipsAfloat(const TGrid& grid, TCellCode intact) {
  const auto afloat = [&](int x, int y) {
    return OnBoard(x, y) && (grid.At(x, y) == intact || grid.At(x, y) == ccHit);
  };
  // Ships never touch, so each run is one ship, counted from its first cell.
  int ships = 0;
  for (int x = 0; x < kBoardCells; ++x) {
    for (int y = 0; y < kBoardCells; ++y) {
      if (afloat(x, y) && !afloat(x - 1, y) && !afloat(x, y - 1)) ++ships;
    }
  }
  return ships;
}

// The keys named in these words are the game's own and stay as they are in
// every language: F2, F3, N, Enter, Escape, Tab, Shift+Tab and the arrows.

QString NewGameText(std::optional<TBoardSide> focus) {
  if (focus == TBoardSide::User) {
    //: New game began with the focus on the player's board; the N key takes a ship.
    return QCoreApplication::translate("BoardSpeech",
                                       "New game. Arrange your fleet: N takes the longest ship.");
  }
  //: New game began with the focus elsewhere: Tab reaches the player's board,
  //: where the N key takes a ship.
  return QCoreApplication::translate(
      "BoardSpeech", "New game. Arrange your fleet: Tab to your board, N takes the longest ship.");
}

// Tab goes from the human's board to the computer's; from the window, Tab
// reaches the human's board first and Shift+Tab the computer's.
QString BattleBeginsText(std::optional<TBoardSide> focus) {
  if (focus == TBoardSide::Opponent) {
    //: READY began the battle with the focus on the computer's board: the arrow
    //: keys move the aim, Enter shoots.
    return QCoreApplication::translate("BoardSpeech",
                                       "Battle begins. Your turn: arrows aim, Enter fires.");
  }
  if (focus == TBoardSide::User) {
    //: READY began the battle with the focus on the player's board.
    return QCoreApplication::translate(
        "BoardSpeech", "Battle begins. Your turn: Tab to the computer's board and fire.");
  }
  //: READY began the battle with the focus on neither board.
  return QCoreApplication::translate(
      "BoardSpeech", "Battle begins. Your turn: Shift+Tab to the computer's board and fire.");
}

QString NothingToDoText(const TGameState& state, TIdleKey key, std::optional<TBoardSide> focus) {
  if (state.FBattle) {
    if (focus == TBoardSide::Opponent) {
      //: A key with nothing to do in the battle, said on the computer's board.
      return QCoreApplication::translate("BoardSpeech",
                                         "The battle is on: arrows aim, Enter fires.");
    }
    if (focus == TBoardSide::User) {
      //: A key with nothing to do in the battle, said on the player's board.
      return QCoreApplication::translate("BoardSpeech",
                                         "The battle is on: Tab to the computer's board and fire.");
    }
    //: A key with nothing to do in the battle, said with neither board focused.
    return QCoreApplication::translate(
        "BoardSpeech", "The battle is on: Shift+Tab to the computer's board and fire.");
  }
  if (!state.FArranging) {
    if (GameOver(state)) {
      //: A key with nothing to do after a battle: F2 starts a new game.
      return QCoreApplication::translate("BoardSpeech", "The game is over: F2 starts a new one.");
    }
    //: A key with nothing to do before the first game: F2 starts one.
    return QCoreApplication::translate("BoardSpeech", "No game yet: F2 starts a new one.");
  }
  const int toPlace = ShipsToPlace(state);
  if (key == TIdleKey::GameButton && toPlace > 0) {
    if (toPlace == 1) {
      //: F3 (the READY button) while one ship is still to place. READY is the
      //: button's caption.
      return QCoreApplication::translate(
          "BoardSpeech", "READY comes once all ten ships are placed: 1 ship is still to place.");
    }
    //: F3 (the READY button) while %n ships are still to place (never 1 here).
    //: READY is the button's caption.
    return QCoreApplication::translate(
        "BoardSpeech", "READY comes once all ten ships are placed: %n ships are still to place.",
        nullptr, toPlace);
  }
  if (state.FDragging) {
    if (focus) {
      //: A key with nothing to do while the player holds a ship: %1 the ship
      //: ("3-cell ship"). Enter drops it on the board, Escape returns it to the dock.
      return QCoreApplication::translate(
                 "BoardSpeech",
                 "A %1 is in the hand: Enter on your board drops it, Escape puts it back.")
          .arg(ShipWord(state.FShipSize));
    }
    //: A key with nothing to do while the player holds a ship, with neither board
    //: focused: %1 the ship ("3-cell ship").
    return QCoreApplication::translate("BoardSpeech",
                                       "A %1 is in the hand: Tab to your board to drop it.")
        .arg(ShipWord(state.FShipSize));
  }
  if (toPlace == 0) return AllPlacedText();
  if (focus) {
    //: A key with nothing to do while arranging with no ship held: the N key
    //: takes the longest ship still in the dock.
    return QCoreApplication::translate("BoardSpeech",
                                       "No ship in the hand: N takes the longest ship left.");
  }
  //: As "No ship in the hand", with neither board focused.
  return QCoreApplication::translate(
      "BoardSpeech", "Tab to your board first, then N takes the longest ship left.");
}

#include "input/BoardSpeech.h"

#include <QStringList>

#include "game/Arranging.h"

namespace {

QString ShipWord(int length) { return QStringLiteral("%1-cell ship").arg(length); }

// "1 4-cell, 2 3-cell and 3 2-cell", longest first; "none" for no ship.
QString CountList(const std::array<int, 4>& byLength) {
  QStringList parts;
  for (int length = 4; length >= 1; --length) {
    const int n = byLength[static_cast<std::size_t>(length - 1)];
    if (n > 0) parts << QStringLiteral("%1 %2-cell").arg(n).arg(length);
  }
  if (parts.isEmpty()) return QStringLiteral("none");
  if (parts.size() == 1) return parts.front();
  const QString last = parts.takeLast();
  return parts.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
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

// "You have 7 ships afloat, the computer 9.": short enough to follow every
// shot. Only the first number governs a noun.
QString AfloatText(int yours, int theirs) {
  if (yours == 1) return QStringLiteral("You have 1 ship afloat, the computer %1.").arg(theirs);
  return QStringLiteral("You have %1 ships afloat, the computer %2.").arg(yours).arg(theirs);
}

QString EndText(TBattleEnd end, int yours, int theirs) {
  if (end == TBattleEnd::HumanWon) {
    return yours == 1 ? QStringLiteral("You win with 1 ship afloat.")
                      : QStringLiteral("You win with %1 ships afloat.").arg(yours);
  }
  return theirs == 1 ? QStringLiteral("You lose: the computer has 1 ship afloat.")
                     : QStringLiteral("You lose: the computer has %1 ships afloat.").arg(theirs);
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

int ShipsToPlace(const TGameState& state) {
  int n = state.FDragging ? 1 : 0;
  for (std::int32_t left : state.FShipsLeft) n += left;
  return n;
}

QString ShotResult(const TShot& shot) {
  switch (shot.result) {
    case TShotResult::Hit:
      return QStringLiteral("hit");
    case TShotResult::Sunk:
      return QStringLiteral("hit, %1 sunk").arg(ShipWord(shot.sunkLength));
    case TShotResult::Miss:
      break;
  }
  return QStringLiteral("miss");
}

}  // namespace

QString CellLabel(TCell cell) { return QChar(u'A' + cell.x) + QString::number(cell.y + 1); }

QString CellWord(TCellCode code, TBoardSide side) {
  switch (code) {
    case ccHit:
      return QStringLiteral("hit");
    case ccSunk:
      return QStringLiteral("sunk");
    case ccMiss:
    case ccHalo:
      // Water beside a sunk ship is drawn as a miss is: both are known empty.
      return QStringLiteral("miss");
    case ccShip:
      return QStringLiteral("your ship");
    default:
      return side == TBoardSide::Opponent ? QStringLiteral("unknown") : QStringLiteral("water");
  }
}

QString CellName(const TGrid& grid, TBoardSide side, TCell cell) {
  return CellLabel(cell) + QStringLiteral(", ") + CellWord(grid.At(cell.x, cell.y), side);
}

QString DockItemName(int length, std::int32_t left) {
  return QStringLiteral("%1: %2 to place").arg(ShipWord(length)).arg(left);
}

QString HandText(const TGameState& state, TCell target) {
  const int length = state.FShipSize;
  const bool across = state.FDragOrientation == 0;
  const TCell last{target.x + (across ? length - 1 : 0), target.y + (across ? 0 : length - 1)};
  QString where = CellLabel(target);
  if (!OnBoard(last.x, last.y)) {
    where += QStringLiteral(", past the edge");
  } else if (length > 1) {
    where += QStringLiteral(" to ") + CellLabel(last);
  }
  return QStringLiteral("%1 %2 at %3: %4.")
      .arg(ShipWord(length), across ? QStringLiteral("across") : QStringLiteral("down"), where,
           ShipFits(state, target) ? QStringLiteral("fits") : QStringLiteral("does not fit"));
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
    return QStringLiteral("%1 is already known: %2.")
        .arg(CellLabel(target),
             CellWord(after.FOpponentGrid.At(target.x, target.y), TBoardSide::Opponent));
  }
  QString report =
      QStringLiteral("You fire at %1: %2.").arg(CellLabel(target), ShotResult(shot.human));
  for (const TShot& fired : shot.computer) {
    report +=
        QStringLiteral(" Computer fires at %1: %2.").arg(CellLabel(fired.cell), ShotResult(fired));
  }
  const int yours = ShipsAfloat(after.FUserGrid, ccShip);
  const int theirs = ShipsAfloat(after.FOpponentGrid, ccHiddenShip);
  if (shot.end != TBattleEnd::GoesOn)
    return report + QLatin1Char(' ') + EndText(shot.end, yours, theirs);
  report += QLatin1Char(' ') + AfloatText(yours, theirs);
  // The computer's whole turn passed inside the one key press.
  if (shot.computer.Count() > 0) report += QStringLiteral(" Your turn.");
  return report;
}

QString DropText(const TMoveOutcome& drop) {
  QString words = drop.drop == TDropResult::Placed
                      ? QStringLiteral("Placed.")
                      : QStringLiteral("Does not fit: back to the dock.");
  if (drop.fleetComplete) words += QStringLiteral(" All ships placed: F3 is READY.");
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
      hand = QStringLiteral(" In the hand: a %1.").arg(ShipWord(state.FShipSize));
    }
    return QStringLiteral("Your fleet: placed %1; to place %2.%3")
        .arg(CountList(placed), CountList(dock), hand);
  }
  bool played = false;
  for (TCellCode code : state.FUserGrid.cells) played = played || IsShipCode(code);
  if (!played) return QStringLiteral("No game yet. F2 starts a new game.");
  return QStringLiteral("Yours afloat: %1. The computer's afloat: %2.")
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

QString NewGameText(std::optional<TBoardSide> focus) {
  return focus == TBoardSide::User
             ? QStringLiteral("New game. Arrange your fleet: N takes the longest ship.")
             : QStringLiteral(
                   "New game. Arrange your fleet: Tab to your board, N takes the "
                   "longest ship.");
}

// Tab goes from the human's board to the computer's; from the window, Tab
// reaches the human's board first and Shift+Tab the computer's.
QString BattleBeginsText(std::optional<TBoardSide> focus) {
  if (focus == TBoardSide::Opponent) {
    return QStringLiteral("Battle begins. Your turn: arrows aim, Enter fires.");
  }
  if (focus == TBoardSide::User) {
    return QStringLiteral("Battle begins. Your turn: Tab to the computer's board and fire.");
  }
  return QStringLiteral("Battle begins. Your turn: Shift+Tab to the computer's board and fire.");
}

QString NothingToDoText(const TGameState& state, TIdleKey key, std::optional<TBoardSide> focus) {
  if (state.FBattle) {
    if (focus == TBoardSide::Opponent) {
      return QStringLiteral("The battle is on: arrows aim, Enter fires.");
    }
    if (focus == TBoardSide::User) {
      return QStringLiteral("The battle is on: Tab to the computer's board and fire.");
    }
    return QStringLiteral("The battle is on: Shift+Tab to the computer's board and fire.");
  }
  if (!state.FArranging) {
    return GameOver(state) ? QStringLiteral("The game is over: F2 starts a new one.")
                           : QStringLiteral("No game yet: F2 starts a new one.");
  }
  const int toPlace = ShipsToPlace(state);
  if (key == TIdleKey::GameButton && toPlace > 0) {
    return toPlace == 1 ? QStringLiteral(
                              "READY comes once all ten ships are placed: 1 ship is still to "
                              "place.")
                        : QStringLiteral(
                              "READY comes once all ten ships are placed: %1 ships are still "
                              "to place.")
                              .arg(toPlace);
  }
  if (state.FDragging) {
    return focus ? QStringLiteral(
                       "A %1 is in the hand: Enter on your board drops it, Escape puts "
                       "it back.")
                       .arg(ShipWord(state.FShipSize))
                 : QStringLiteral("A %1 is in the hand: Tab to your board to drop it.")
                       .arg(ShipWord(state.FShipSize));
  }
  if (toPlace == 0) return QStringLiteral("All ships placed: F3 is READY.");
  return focus ? QStringLiteral("No ship in the hand: N takes the longest ship left.")
               : QStringLiteral("Tab to your board first, then N takes the longest ship left.");
}

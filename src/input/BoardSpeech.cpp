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

QString SideFleet(const QString& whose, const TGrid& grid) {
  const std::array<int, 4> sunk = SunkByLength(grid);
  return QStringLiteral("%1: sunk %2; to sink %3.")
      .arg(whose, CountList(sunk), CountList(Afloat(sunk)));
}

QString ShotResult(const TGrid& before, const TGrid& after, TCell cell) {
  switch (after.At(cell.x, cell.y)) {
    case ccHit:
      return QStringLiteral("hit");
    case ccSunk: {
      const TCellCode was = before.At(cell.x, cell.y);
      if (was == ccHit || was == ccSunk) return QStringLiteral("sunk");
      return QStringLiteral("hit, %1 sunk").arg(ShipWord(SunkShipLength(after, cell)));
    }
    default:
      return QStringLiteral("miss");
  }
}

QString ComputerShot(const TGrid& before, const TGrid& after, TCell cell) {
  return QStringLiteral(" Computer fires at %1: %2.")
      .arg(CellLabel(cell), ShotResult(before, after, cell));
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

QString ShotReport(const TGrid& userBefore, const TGrid& opponentBefore, const TGameState& after,
                   TCell target, TShotOutcome outcome) {
  if (outcome == TShotOutcome::Ignored) return {};
  // A cell already shot (or known empty beside a sunk ship) takes no shot and
  // starts no computer turn: saying "You fire at" there would tell of a shot
  // that never happened.
  const TCellCode was = opponentBefore.At(target.x, target.y);
  if (was != ccWater && was != ccHiddenShip) {
    return QStringLiteral("%1 is already known: %2.")
        .arg(CellLabel(target), CellWord(was, TBoardSide::Opponent));
  }
  QString report =
      QStringLiteral("You fire at %1: %2.")
          .arg(CellLabel(target), ShotResult(opponentBefore, after.FOpponentGrid, target));

  // The computer's shots are the human's cells that changed from intact or
  // water to a shot code. It finishes every ship it hits before it searches
  // again, so the ships it sank come first, each ending on its sinking shot,
  // then the hits on a ship still afloat, then the miss that ended the turn.
  const TGrid& user = after.FUserGrid;
  auto shotNow = [&](int x, int y) {
    return userBefore.At(x, y) == ccShip && (user.At(x, y) == ccHit || user.At(x, y) == ccSunk);
  };
  for (int x = 0; x < kBoardCells; ++x) {
    for (int y = 0; y < kBoardCells; ++y) {
      if (user.At(x, y) != ccSunk || userBefore.At(x, y) == ccSunk) continue;
      if ((x > 0 && user.At(x - 1, y) == ccSunk) || (y > 0 && user.At(x, y - 1) == ccSunk))
        continue;
      // (x, y) is the first cell of a ship sunk in this turn.
      const bool across = x + 1 < kBoardCells && user.At(x + 1, y) == ccSunk;
      QList<TCell> shots;
      for (int i = 0; OnBoard(x + (across ? i : 0), y + (across ? 0 : i)); ++i) {
        const TCell cell{x + (across ? i : 0), y + (across ? 0 : i)};
        if (user.At(cell.x, cell.y) != ccSunk) break;
        if (shotNow(cell.x, cell.y)) shots << cell;
      }
      // The sinking shot is named last, with the ship it sank.
      for (qsizetype i = 0; i < shots.size(); ++i) {
        const TCell cell = shots[i];
        report += i + 1 < shots.size()
                      ? QStringLiteral(" Computer fires at %1: hit.").arg(CellLabel(cell))
                      : ComputerShot(userBefore, user, cell);
      }
    }
  }
  for (int x = 0; x < kBoardCells; ++x) {
    for (int y = 0; y < kBoardCells; ++y) {
      if (shotNow(x, y) && user.At(x, y) == ccHit) report += ComputerShot(userBefore, user, {x, y});
    }
  }
  for (int x = 0; x < kBoardCells; ++x) {
    for (int y = 0; y < kBoardCells; ++y) {
      if (userBefore.At(x, y) == ccUserWater && user.At(x, y) == ccMiss) {
        report += ComputerShot(userBefore, user, {x, y});
      }
    }
  }

  if (outcome == TShotOutcome::HumanWon) report += QStringLiteral(" You win.");
  if (outcome == TShotOutcome::HumanLost) report += QStringLiteral(" You lose.");
  return report;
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
  return SideFleet(QStringLiteral("Your fleet"), state.FUserGrid) + QLatin1Char(' ') +
         SideFleet(QStringLiteral("Computer's fleet"), state.FOpponentGrid);
}

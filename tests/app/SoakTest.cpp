#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <initializer_list>

#include "game/BoardRules.h"
#include "support/GridHelpers.h"
#include "support/WindowFixture.h"

// Seeded random input on the real window across every phase: presses, moves
// and releases anywhere, Space, the game button, the menu's New game, shots
// and resizes down to nothing. After every event the game must be sound.
// QUORVANTIS_SOAK_SEED and QUORVANTIS_SOAK_EVENTS repeat or lengthen a run.
namespace {

bool OnlyCodes(const TGrid& grid, std::initializer_list<TCellCode> allowed) {
  for (TCellCode c : grid.cells) {
    if (std::find(allowed.begin(), allowed.end(), c) == allowed.end()) return false;
  }
  return true;
}

// What must hold between any two events; empty when it does.
std::string Unsound(const TGameState& s) {
  if (s.FArranging && s.FBattle) return "arranging and battle at once";
  const auto humanShips = FindShips(s.FUserGrid, {ccShip, ccHit, ccSunk}, ccShip);
  for (const FoundShip& ship : humanShips) {
    if (!ship.straight || ship.length > 4) return "ships on the human's board touch";
  }
  if (s.FArranging) {
    if (!OnlyCodes(s.FUserGrid, {ccUserWater, ccShip})) return "shot codes while arranging";
    if (!OnlyCodes(s.FOpponentGrid, {ccWater})) return "computer's grid not empty while arranging";
    std::array<int, 4> fleet = CountByLength(humanShips, false);
    for (std::size_t k = 0; k < 4; ++k) fleet[k] += s.FShipsLeft[k];
    if (s.FDragging) {
      if (s.FShipSize < 1 || s.FShipSize > 4) return "a ship of no length in the hand";
      ++fleet[static_cast<std::size_t>(s.FShipSize - 1)];
    }
    if (fleet != std::array<int, 4>{4, 3, 2, 1}) return "dock + hand + board is not the fleet";
    return {};
  }
  if (s.FDragging) return "a ship in the hand outside arranging";
  const bool started = s.FOpponentGrid.Count(ccWater) != 100 || s.FUserGrid.Count(ccWater) != 100;
  if (!started) return {};
  if (!OnlyCodes(s.FUserGrid, {ccUserWater, ccShip, ccMiss, ccHit, ccSunk, ccHalo}))
    return "a computer code on the human's grid";
  if (!OnlyCodes(s.FOpponentGrid, {ccWater, ccHiddenShip, ccMiss, ccHit, ccSunk, ccHalo}))
    return "a human code on the computer's grid";
  if (s.FBattle) {
    if (!IsAfloat(s.FUserGrid) || !IsAfloat(s.FOpponentGrid)) return "battle goes on after the end";
    const auto afloat = CountByLength(humanShips, true);
    for (std::size_t k = 0; k < 4; ++k) {
      if (s.FShipsLeft[k] != afloat[k]) return "the computer's counters miss the ships afloat";
    }
  }
  return {};
}

std::uint32_t EnvNumber(const char* name, std::uint32_t fallback) {
  bool ok = false;
  const std::uint32_t v = qEnvironmentVariable(name).toUInt(&ok);
  return ok ? v : fallback;
}

class SoakTest : public WindowTest {
 protected:
  // The button may be only a few pixels high on a small window.
  void PressGameButton() {
    Click(At(form->GameButton, form->GameButton->width() / 2, form->GameButton->height() / 2));
  }
  static bool Fits(const TGrid& grid, int cx, int cy, int length, int o) {
    if (cx + (1 - o) * (length - 1) > 9 || cy + o * (length - 1) > 9) return false;
    for (int i = 0; i < length; ++i) {
      if (HasCodeAround(grid, cx + (1 - o) * i, cy + o * i, ccShip)) return false;
    }
    return true;
  }
  int Pick(int n) { return static_cast<int>(random.bounded(static_cast<quint32>(n))); }
  QPoint Anywhere() {
    // The client area only: a press on the menu bar would open a menu's own
    // event loop, which a test cannot leave.
    const QSize size = form->ClientArea()->size();
    return At(form->ClientArea(), Pick(std::max(size.width(), 1)),
              Pick(std::max(size.height(), 1)));
  }
  // The menu bar's share of the window is taken once: a window squeezed to
  // nothing no longer tells it.
  void Resize() {
    if (menuBar.isEmpty()) menuBar = form->size() - form->ClientArea()->size();
    const QSize client =
        Pick(3) == 0 ? QSize(Pick(6), Pick(6)) : QSize(200 + Pick(1200), 100 + Pick(700));
    form->resize(client + menuBar);
    QCoreApplication::processEvents();
  }
  // One event, or one short gesture, chosen by the phase.
  void Step() {
    const TGameState& s = form->State();
    const int roll = Pick(100);
    if (roll < 1) return Resize();
    if (Pick(3000) == 0) return form->NewGameMenuButton->trigger();
    if (!s.FArranging && !s.FBattle && roll < 40) {
      return Pick(2) == 0 ? form->NewGameMenuButton->trigger() : PressGameButton();
    }
    if (s.FArranging && roll < 45) {
      std::array<int, 4> lengths{};
      int n = 0;
      for (int length = 1; length <= 4; ++length) {
        if (s.FShipsLeft[static_cast<std::size_t>(length - 1)] > 0)
          lengths[static_cast<std::size_t>(n++)] = length;
      }
      if (n == 0) return PressGameButton();
      const int length = lengths[static_cast<std::size_t>(Pick(n))];
      // Half the drops aim where the ship fits, so that games reach the battle.
      int cx = Pick(11);
      int cy = Pick(11);
      const int turns = Pick(3);
      for (int tries = 0; tries < 50 && Pick(2) == 0; ++tries) {
        if (Fits(s.FUserGrid, cx, cy, length, turns % 2)) break;
        cx = Pick(10);
        cy = Pick(10);
      }
      return DragFromDock(length, cx, cy, turns);
    }
    if (s.FArranging && roll < 55) {
      Press(OnUserCell(Pick(10), Pick(10)));
      held = true;
      return Move(OnUserCell(Pick(12) - 1, Pick(12) - 1));
    }
    if (s.FBattle && roll < 75) return Click(OnOpponentCell(Pick(10), Pick(10)));
    switch (Pick(7)) {
      case 0:
        held = true;
        return Press(Anywhere());
      case 1:
        held = false;
        return Release(Anywhere());
      case 2: {
        // Another button pressed and released in the middle of a gesture.
        QTest::mousePress(Window(), Qt::RightButton, {}, Anywhere());
        Move(Anywhere());
        return QTest::mouseRelease(Window(), Qt::RightButton, {}, Anywhere());
      }
      case 3:
        return Space();
      case 4:
        return PressGameButton();
      default: {
        // Moves carry the held button, as a drag does.
        const QPoint p = Anywhere();
        if (held) {
          QMouseEvent move(QEvent::MouseMove, p, form->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                           Qt::NoModifier);
          QCoreApplication::sendEvent(Window(), &move);
        } else {
          Move(p);
        }
      }
    }
  }

  QRandomGenerator random;
  bool held = false;
  QSize menuBar;
};

TEST_F(SoakTest, RandomInputKeepsTheGameSound) {
  const std::uint32_t seed = EnvNumber("QUORVANTIS_SOAK_SEED", 20261215u);
  const std::uint32_t events = EnvNumber("QUORVANTIS_SOAK_EVENTS", 20000u);
  random.seed(seed);
  int battles = 0;
  int endings = 0;
  bool wasBattle = false;
  for (std::uint32_t i = 0; i < events; ++i) {
    Step();
    const TGameState& s = form->State();
    const std::string fault = Unsound(s);
    ASSERT_TRUE(fault.empty()) << fault << " after event " << i
                               << "; repeat with QUORVANTIS_SOAK_SEED=" << seed;
    if (s.FBattle && !wasBattle) ++battles;
    if (wasBattle && !s.FBattle && !s.FArranging) ++endings;
    wasBattle = s.FBattle;
  }
  // The run must have reached every phase, or it proved little.
  EXPECT_GT(battles, 0) << "seed " << seed;
  EXPECT_GT(endings, 0) << "seed " << seed;
  std::cout << "[ info ] soak seed " << seed << ": " << events << " events, " << battles
            << " battles, " << endings << " played to the end\n";
}

}  // namespace

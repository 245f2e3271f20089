#pragma once

#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <memory>

#include "game/GameState.h"
#include "game/Random.h"
#include "input/BoardSide.h"
#include "view/ImagePlacement.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QShowEvent;
class QKeyEvent;
class TAboutForm;
class TAnnouncer;
class TBoardController;
class TNotificationForm;
class TBoardImage;
class TUpdateService;
class TWindowOverlay;

// The program's version text, shown after "Version " in the About dialog.
extern const char* const AppVersion;

// The main window: it owns the game and every control of the game. Each game
// action is one of its handlers, which hands it to the board controller.
class TMainProjectForm final : public QMainWindow {
  Q_OBJECT

 public:
  explicit TMainProjectForm(QWidget* parent = nullptr);
  ~TMainProjectForm() override;

  // Tests pin the computer's draws: the source and the clock that seeds it
  // at READY.
  void SetRandomSource(std::unique_ptr<TRandomSource> random);
  void SetClock(std::function<std::uint32_t()> clockSeconds);

  const TGameState& State() const { return state_; }
  // The window's own canvas, drawn above both boards.
  const TWindowOverlay& Overlay() const { return *overlay_; }
  // What carries the game's words to assistive technology.
  const TAnnouncer& Announcer() const { return *announcer_; }
  // The client area: the menu bar excluded.
  QWidget* ClientArea() const;

  TBoardImage* UserBoard = nullptr;
  TBoardImage* OpponentBoard = nullptr;
  QLabel* ScoreNameLabel = nullptr;
  QLabel* ScoreLabel = nullptr;
  QPushButton* GameButton = nullptr;

  QMenu* GameMenuButton = nullptr;
  QAction* NewGameMenuButton = nullptr;
  QAction* LoadGameMenuButton = nullptr;
  QMenu* ResultsMenuButton = nullptr;
  QAction* HighscoresMenuButton = nullptr;
  QAction* AchievementsMenuButton = nullptr;
  QAction* StatisticsMenuButton = nullptr;
  QAction* SettingsMenuButton = nullptr;
  QMenu* HelpMenuButton = nullptr;
  QAction* GameHelpMenuButton = nullptr;
  QAction* RateUsMenuButton = nullptr;
  QAction* ReportABugMenuButton = nullptr;
  QAction* UpdatesCheck = nullptr;
  QAction* AboutMenuButton = nullptr;

  // Set by CreateSecondaryWindows; both live as long as the window.
  TAboutForm* AboutForm = nullptr;
  TNotificationForm* NotificationForm = nullptr;
  // Null in a build without the self-update.
  TUpdateService* UpdateService = nullptr;

  // The first showing of the window: the About dialog's version label and
  // the removal of a program file left over by an update.
  void FormShow();
  void FormResize();
  void FormKeyPress(char key);
  // Lays out again if the device pixel ratio changed since the last layout.
  void RatioChanged();

  void OpponentBoardMouseMove(bool leftButtonDown, int x, int y);
  void OpponentBoardMouseDown(int x, int y);
  void OpponentBoardMouseUp(int x, int y);
  void UserBoardMouseMove(bool leftButtonDown, int x, int y);
  void UserBoardMouseDown(int x, int y);
  void UserBoardMouseUp(int x, int y);

  void OpponentBoardClick();
  void GameButtonClick();
  void NewGameMenuButtonClick();
  void UpdatesCheckClick();
  void AboutMenuButtonClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private slots:
  void Speak(const QString& words);

 private:
  void CreateControls();
  void CreateMainMenu();
  void ConnectHandlers();
  void ShowPaintedBoard(TBoardImage* board);
  void ShowGameButton();
  void ConnectKeyboard();
  TBoardImage* BoardOf(TBoardSide side) const;
  TImagePlacement Placement() const;

  TGameState state_;
  std::unique_ptr<TRandomSource> random_;
  std::unique_ptr<TAnnouncer> announcer_;
  TWindowOverlay* overlay_ = nullptr;
  TBoardController* controller_ = nullptr;
  bool shown_ = false;
  double laidOutRatio_ = 1.0;
};

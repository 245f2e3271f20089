#include "app/Quorvantis.h"

#include <QAccessible>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <ctime>

#include "app/About.h"
#include "app/Announcer.h"
#include "app/BoardAccessible.h"
#include "app/BoardImage.h"
#include "app/Notification.h"
#include "app/WindowOverlay.h"
#include "input/BoardController.h"
#if QUORVANTIS_SELF_UPDATE
#include "update/UpdateService.h"
#endif

namespace {

constexpr int kClientWidth = 1100;
constexpr int kClientHeight = 501;

// Font heights of the design are character heights in pixels.
QFont DesignFont(int pixelHeight) {
  QFont font(QStringLiteral("Tahoma"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelHeight);
  return font;
}

// The window's layout gives the menu bar its height for the window's width,
// which counts the style's gap below the bar; the bar's size hint leaves that
// gap out (one pixel under the Windows style).
int MenuBarHeight(const QMenuBar* bar, int windowWidth) {
  const int height = bar->heightForWidth(windowWidth);
  return height >= 0 ? height : bar->sizeHint().height();
}

// The game button's caption, in capitals as on the button.
QString CaptionText(TButtonCaption caption) {
  //: The game button while the fleet is being arranged: starts the battle.
  if (caption == TButtonCaption::Ready) return TMainProjectForm::tr("READY");
  //: The game button at the start: starts arranging a new fleet.
  return TMainProjectForm::tr("NEW GAME");
}

std::uint32_t ClockSeconds() { return static_cast<std::uint32_t>(std::time(nullptr)); }

// Qt's Windows bridge (UI Automation) raises a widget's focus event for the
// widget's focused child, where the Linux one (AT-SPI) raises it for the
// widget itself. On Windows the board's own focus event therefore names the
// cursor's cell (or dock row) already, whenever the board has one.
bool OwnFocusEventReachesCell(TBoardImage* board) {
  if (QGuiApplication::platformName() != QLatin1String("windows")) return false;
  TBoardAccessible* iface = BoardAccessibleOf(board);
  return iface && iface->focusChild();
}

}  // namespace

TMainProjectForm::TMainProjectForm(QWidget* parent)
    : QMainWindow(parent),
      random_(std::make_unique<TEngineRandom>()),
      announcer_(std::make_unique<TAnnouncer>(this)) {
  setWindowTitle(QStringLiteral("Quorvantis"));
  QFont font(QStringLiteral("Tahoma"), 8);
  font.setStyleHint(QFont::SansSerif);
  setFont(font);

  CreateControls();
  CreateMainMenu();
  ConnectHandlers();
  ConnectKeyboard();

  ClientArea()->resize(kClientWidth, kClientHeight);
  resize(kClientWidth, kClientHeight + MenuBarHeight(menuBar(), kClientWidth));
  move(0, 50);

  FormCreate(state_);
}

// The controls outlive this body: a board that loses the focus while they are
// destroyed must not reach the handlers of a window that is already gone.
TMainProjectForm::~TMainProjectForm() {
  for (TBoardImage* board : {UserBoard, OpponentBoard}) board->disconnect(this);
}

QWidget* TMainProjectForm::ClientArea() const { return centralWidget(); }

void TMainProjectForm::CreateControls() {
  auto* client = new QWidget(this);
  setCentralWidget(client);
  client->installEventFilter(this);

  UserBoard = new TBoardImage(client);
  UserBoard->setGeometry(0, 0, 501, 501);
  OpponentBoard = new TBoardImage(client);
  OpponentBoard->setGeometry(599, 0, 501, 501);

  // The window's own canvas lies above the images but below the button, as
  // drawing on a window surface never covers its child controls.
  overlay_ = new TWindowOverlay(client);
  controller_ = new TBoardController(state_, *random_, ClockSeconds, UserBoard->Canvas(),
                                     OpponentBoard->Canvas(), overlay_->WindowCanvas(), this);

  ScoreNameLabel = new QLabel(QStringLiteral("SCORE"), client);
  ScoreNameLabel->setTextFormat(Qt::PlainText);
  ScoreNameLabel->setAlignment(Qt::AlignCenter);
  ScoreNameLabel->setFont(DesignFont(26));
  ScoreNameLabel->setGeometry(500, 50, 79, 31);
  ScoreNameLabel->setVisible(false);

  ScoreLabel = new QLabel(QStringLiteral("0:0"), client);
  ScoreLabel->setTextFormat(Qt::PlainText);
  ScoreLabel->setAlignment(Qt::AlignCenter);
  ScoreLabel->setFont(DesignFont(26));
  ScoreLabel->setMinimumWidth(100);
  ScoreLabel->setGeometry(500, 100, 100, 31);
  ScoreLabel->setVisible(false);

  GameButton = new QPushButton(CaptionText(TButtonCaption::NewGame), client);
  GameButton->setFont(DesignFont(13));
  GameButton->setGeometry(500, 432, 100, 40);
  // Never focused, so the space bar always reaches the ship in the hand.
  GameButton->setFocusPolicy(Qt::NoFocus);
}

void TMainProjectForm::ConnectHandlers() {
  connect(UserBoard, &TBoardImage::MouseDown, this, &TMainProjectForm::UserBoardMouseDown);
  connect(UserBoard, &TBoardImage::MouseMove, this, &TMainProjectForm::UserBoardMouseMove);
  connect(UserBoard, &TBoardImage::MouseUp, this, &TMainProjectForm::UserBoardMouseUp);
  connect(OpponentBoard, &TBoardImage::Click, this, &TMainProjectForm::OpponentBoardClick);
  connect(OpponentBoard, &TBoardImage::MouseDown, this, &TMainProjectForm::OpponentBoardMouseDown);
  connect(OpponentBoard, &TBoardImage::MouseMove, this, &TMainProjectForm::OpponentBoardMouseMove);
  connect(OpponentBoard, &TBoardImage::MouseUp, this, &TMainProjectForm::OpponentBoardMouseUp);
  connect(GameButton, &QPushButton::clicked, this, &TMainProjectForm::GameButtonClick);
  connect(NewGameMenuButton, &QAction::triggered, this, &TMainProjectForm::NewGameMenuButtonClick);
  connect(UpdatesCheck, &QAction::triggered, this, &TMainProjectForm::UpdatesCheckClick);
  connect(AboutMenuButton, &QAction::triggered, this, &TMainProjectForm::AboutMenuButtonClick);

  connect(controller_, &TBoardController::UserBoardPainted, this,
          [this] { ShowPaintedBoard(UserBoard); });
  connect(controller_, &TBoardController::OpponentBoardPainted, this,
          [this] { ShowPaintedBoard(OpponentBoard); });
  connect(controller_, &TBoardController::WindowCanvasPainted, overlay_,
          qOverload<>(&QWidget::update));
  connect(controller_, &TBoardController::WindowCanvasWiped, this, [this] {
    overlay_->Wiped();
    UserBoard->update();
    OpponentBoard->update();
  });
  connect(controller_, &TBoardController::GameButtonChanged, this,
          &TMainProjectForm::ShowGameButton);
  // The last safety net for a change of the device pixel ratio that no
  // screen event announced: the next paint lays out again.
  for (TBoardImage* board : {UserBoard, OpponentBoard}) {
    connect(board, &TBoardImage::DevicePixelRatioChanged, this, &TMainProjectForm::RatioChanged,
            Qt::QueuedConnection);
  }
}

// A board that changed repaints its area of the window from below.
void TMainProjectForm::ShowPaintedBoard(TBoardImage* board) {
  board->update();
  overlay_->WipeAtNextPaint(board->geometry());
  if (QAccessible::isActive()) {
    if (TBoardAccessible* iface = RenewBoardAccessible(board)) iface->AnnounceChanges();
  }
}

TBoardImage* TMainProjectForm::BoardOf(TBoardSide side) const {
  return side == TBoardSide::User ? UserBoard : OpponentBoard;
}

// Keyboard play and what assistive technology reads. The boards answer only
// their own keys and the two window shortcuts leave the menu and the button
// as they are, so a mouse player meets the window as before.
void TMainProjectForm::ConnectKeyboard() {
  InstallBoardAccessibility();
  for (const TBoardSide side : {TBoardSide::User, TBoardSide::Opponent}) {
    TBoardImage* board = BoardOf(side);
    board->SetAccessSource(controller_, side);
    connect(board, &TBoardImage::KeyPress, this, [this, side](TBoardKey key, bool autoRepeat) {
      controller_->BoardKeyPress(side, key, autoRepeat);
    });
    connect(board, &TBoardImage::FocusIn, this, [this, side, board](bool fromKey) {
      controller_->BoardFocusIn(side, fromKey);
      // After the board's own focus event, which Qt sends once this returns,
      // so that the cell is what a screen reader reads last; where that event
      // names the cell itself, a second one would have it read twice.
      if (QAccessible::isActive() && !OwnFocusEventReachesCell(board)) {
        QMetaObject::invokeMethod(
            board,
            [board] {
              if (TBoardAccessible* iface = BoardAccessibleOf(board)) iface->AnnounceFocus();
            },
            Qt::QueuedConnection);
      }
    });
    connect(board, &TBoardImage::FocusOut, this,
            [this, side] { controller_->BoardFocusOut(side); });
  }
  connect(controller_, &TBoardController::CursorMoved, this, [this](TBoardSide side) {
    if (!QAccessible::isActive()) return;
    if (TBoardAccessible* iface = BoardAccessibleOf(BoardOf(side))) iface->AnnounceFocus();
  });
  connect(controller_, &TBoardController::FocusBoardRequested, this,
          [this](TBoardSide side) { BoardOf(side)->setFocus(Qt::OtherFocusReason); });
  connect(controller_, &TBoardController::Said, this, &TMainProjectForm::Speak);

  // F2 is New game in desktop games; F3 is the game button, while it shows.
  auto* newGame = new QShortcut(QKeySequence(Qt::Key_F2), this);
  connect(newGame, &QShortcut::activated, this, &TMainProjectForm::NewGameMenuButtonClick);
  auto* gameButton = new QShortcut(QKeySequence(Qt::Key_F3), this);
  connect(gameButton, &QShortcut::activated, this, [this] {
    if (GameButton->isVisible()) {
      GameButtonClick();
    } else {
      controller_->SayNothingToDo(TIdleKey::GameButton);
    }
  });
}

// Tab and Shift+Tab move the focus between the two boards only (the game
// button is never focused), from the window or from a board.
bool TMainProjectForm::focusNextPrevChild(bool next) {
  QWidget* now = focusWidget();
  TBoardImage* target = nullptr;
  if (now == UserBoard) {
    target = OpponentBoard;
  } else if (now == OpponentBoard) {
    target = UserBoard;
  } else {
    target = next ? UserBoard : OpponentBoard;
  }
  target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

// What the game says reaches a screen reader as an announcement, whatever
// holds the focus, so that the focus stays on the cell the words are about.
void TMainProjectForm::Speak(const QString& words) { announcer_->Announce(words); }

void TMainProjectForm::SetRandomSource(std::unique_ptr<TRandomSource> random) {
  random_ = std::move(random);
  controller_->SetRandomSource(*random_);
}

void TMainProjectForm::SetClock(std::function<std::uint32_t()> clockSeconds) {
  controller_->SetClock(std::move(clockSeconds));
}

void TMainProjectForm::FormKeyPress(char key) { controller_->TypeKey(key); }
void TMainProjectForm::OpponentBoardMouseMove(bool leftButtonDown, int x, int y) {
  controller_->PointerMoved();
  controller_->OpponentBoardMouseMove(leftButtonDown, x, y);
}
void TMainProjectForm::OpponentBoardMouseDown(int x, int y) {
  controller_->OpponentBoardMouseDown(x, y);
}
void TMainProjectForm::OpponentBoardMouseUp(int x, int y) {
  controller_->OpponentBoardMouseUp(x, y);
}
void TMainProjectForm::UserBoardMouseMove(bool leftButtonDown, int x, int y) {
  controller_->PointerMoved();
  controller_->UserBoardMouseMove(leftButtonDown, x, y);
}
void TMainProjectForm::UserBoardMouseDown(int x, int y) { controller_->UserBoardMouseDown(x, y); }
void TMainProjectForm::UserBoardMouseUp(int x, int y) { controller_->UserBoardMouseUp(x, y); }
void TMainProjectForm::OpponentBoardClick() { controller_->ShootAtAim(); }
void TMainProjectForm::GameButtonClick() { controller_->UseGameButton(); }
void TMainProjectForm::NewGameMenuButtonClick() { controller_->StartNewGame(); }

void TMainProjectForm::FormShow() {
  if (AboutForm) AboutForm->CompleteVersionLabel(AppVersion);
#if QUORVANTIS_SELF_UPDATE
  if (UpdateService) UpdateService->RemoveOldProgram();
#endif
}

void TMainProjectForm::UpdatesCheckClick() {
#if QUORVANTIS_SELF_UPDATE
  // The current version is the About dialog's, as the version file writes
  // it: its caption may be in the player's language.
  if (UpdateService && AboutForm) UpdateService->UpdatesCheckClick(AboutForm->VersionText());
#else
  // The program belongs to a package manager, which would fight any update
  // the program made to itself.
  if (NotificationForm) {
    NotificationForm->ShowMessage(QStringLiteral("Quorvantis"),
                                  //: %1 is the program's name.
                                  tr("This copy of %1 is updated by your system's package manager.")
                                      .arg(QStringLiteral("Quorvantis")));
  }
#endif
}

void TMainProjectForm::AboutMenuButtonClick() {
  if (AboutForm) AboutForm->ShowFront();
}

void TMainProjectForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!shown_ && !event->spontaneous()) {
    shown_ = true;
    FormShow();
  }
}

void TMainProjectForm::keyPressEvent(QKeyEvent* event) {
  // A focused board takes these itself; with none focused they only say
  // where to go, and the character still reaches FormKeyPress.
  if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
    switch (event->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        controller_->SayNothingToDo(TIdleKey::Enter);
        break;
      case Qt::Key_Escape:
        controller_->SayNothingToDo(TIdleKey::Escape);
        break;
      case Qt::Key_N:
        controller_->SayNothingToDo(TIdleKey::NextShip);
        break;
      default:
        break;
    }
  }
  const QString text = event->text();
  if (text.size() == 1 && text.at(0).unicode() < 128) {
    const char key = static_cast<char>(text.at(0).unicode());
    FormKeyPress(key);
    // With no board focused, the window itself tells the fleets and repeats.
    if (key == 'f' || key == 'F') controller_->SayFleets();
    if (key == 'r' || key == 'R') controller_->RepeatLastSaid();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

// A move to a screen of another device pixel ratio (or a change of the
// ratio) lays the window out again as a resize does: the same logical
// layout, drawn at the new ratio, with the game state untouched, so a drag
// in progress goes on with the next mouse movement.
bool TMainProjectForm::event(QEvent* event) {
  if (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::UpdateRequest) {
    RatioChanged();
  }
  return QMainWindow::event(event);
}

void TMainProjectForm::RatioChanged() {
  if (devicePixelRatioF() != laidOutRatio_) FormResize();
}

bool TMainProjectForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ClientArea() && event->type() == QEvent::Resize) FormResize();
  return QMainWindow::eventFilter(watched, event);
}

void TMainProjectForm::ShowGameButton() {
  GameButton->setText(CaptionText(state_.GameButton.caption));
  GameButton->setVisible(state_.GameButton.visible);
}

TImagePlacement TMainProjectForm::Placement() const {
  return {OpponentBoard->x(), OpponentBoard->y(), UserBoard->x(), UserBoard->y()};
}

/*
 * Fills the window's menu bar and keeps every menu and action in the form's fields. Nothing is
 * connected here: ConnectHandlers later attaches slots to some of these actions, so the
 * constructor has to call this first.
 */
#include <QMenu>
#include <QMenuBar>

#include "app/Quorvantis.h"

namespace {

// Items that exist in the menu but are never shown.
QAction* AddHiddenAction(QWidget* owner, const QString& caption) {
  // The parent given here is what deletes the action, since adding an existing action to a widget
  // does not transfer ownership.
  auto* action = new QAction(caption, owner);
  action->setVisible(false);
  owner->addAction(action);
  return action;
}

}  // namespace

void TMainProjectForm::CreateMainMenu() {
  QMenuBar* bar = menuBar();

  GameMenuButton = bar->addMenu(QStringLiteral("Game"));
  NewGameMenuButton = GameMenuButton->addAction(QStringLiteral("New game"));
  LoadGameMenuButton = AddHiddenAction(GameMenuButton, QStringLiteral("Load game"));

  ResultsMenuButton = bar->addMenu(QStringLiteral("Results"));
  // Hiding the menu's own action takes the whole Results menu off the bar, so its items need no
  // hiding of their own.
  ResultsMenuButton->menuAction()->setVisible(false);
  HighscoresMenuButton = ResultsMenuButton->addAction(QStringLiteral("Highscores"));
  AchievementsMenuButton = ResultsMenuButton->addAction(QStringLiteral("Achievements"));
  StatisticsMenuButton = ResultsMenuButton->addAction(QStringLiteral("Statistics"));

  SettingsMenuButton = AddHiddenAction(bar, QStringLiteral("Settings"));

  HelpMenuButton = bar->addMenu(QStringLiteral("Help"));
  GameHelpMenuButton = AddHiddenAction(HelpMenuButton, QStringLiteral("Game Help"));
  RateUsMenuButton = AddHiddenAction(HelpMenuButton, QStringLiteral("Rate us"));
  ReportABugMenuButton = AddHiddenAction(HelpMenuButton, QStringLiteral("Report a bug"));
  UpdatesCheck = HelpMenuButton->addAction(QStringLiteral("Check for updates"));
  AboutMenuButton = HelpMenuButton->addAction(QStringLiteral("About"));
}

#include <QMenu>
#include <QMenuBar>

#include "app/Quorvantis.h"

namespace {

// Items that exist in the menu but are never shown (nor translated).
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

  //: The menu of the game commands (New game).
  GameMenuButton = bar->addMenu(tr("Game"));
  NewGameMenuButton = GameMenuButton->addAction(tr("New game"));
  LoadGameMenuButton = AddHiddenAction(GameMenuButton, QStringLiteral("Load game"));

  ResultsMenuButton = bar->addMenu(QStringLiteral("Results"));
  ResultsMenuButton->menuAction()->setVisible(false);
  HighscoresMenuButton = ResultsMenuButton->addAction(QStringLiteral("Highscores"));
  AchievementsMenuButton = ResultsMenuButton->addAction(QStringLiteral("Achievements"));
  StatisticsMenuButton = ResultsMenuButton->addAction(QStringLiteral("Statistics"));

  SettingsMenuButton = AddHiddenAction(bar, QStringLiteral("Settings"));

  //: The menu that holds Check for updates and About.
  HelpMenuButton = bar->addMenu(tr("Help"));
  GameHelpMenuButton = AddHiddenAction(HelpMenuButton, QStringLiteral("Game Help"));
  RateUsMenuButton = AddHiddenAction(HelpMenuButton, QStringLiteral("Rate us"));
  ReportABugMenuButton = AddHiddenAction(HelpMenuButton, QStringLiteral("Report a bug"));
  UpdatesCheck = HelpMenuButton->addAction(tr("Check for updates"));
  //: Opens the dialog with the program's name, version and credits.
  AboutMenuButton = HelpMenuButton->addAction(tr("About"));
}

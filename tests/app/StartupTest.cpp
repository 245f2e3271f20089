/*
 * Checks what the program shows when it starts and how it ends when an exception escapes. The
 * window tests read a fresh form's sizes, captions and board pictures. The guard tests pass
 * RunGuarded a body that throws and a callback that collects the messages it would show. They run
 * on the application object made by the test program's main, and the style set on it is shared, so
 * a test that changes it has to put it back.
 */
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTimer>
#include <stdexcept>
#include <vector>

#include "app/SecondaryWindows.h"
#include "app/StartupGuard.h"
#include "support/WindowFixture.h"

namespace {

// Keeps the menu's order. An action's isVisible is its own flag and does not depend on the menu
// being open, so no menu has to be popped up.
QStringList VisibleCaptions(const QList<QAction*>& actions) {
  QStringList captions;
  for (const QAction* action : actions) {
    if (action->isVisible()) captions << action->text();
  }
  return captions;
}

}  // namespace

TEST_F(WindowTest, StartsWithDesignWindowAndTwoWhiteBoards) {
  EXPECT_EQ(form->windowTitle(), "Quorvantis");
  EXPECT_EQ(form->ClientArea()->size(), QSize(1100, 501));
  EXPECT_EQ(form->pos(), QPoint(0, 50));
  // QFont gives back the family that was asked for, so this holds even where Tahoma is not
  // installed and another face is drawn.
  EXPECT_EQ(form->font().family(), "Tahoma");
  EXPECT_EQ(form->font().pointSize(), 8);

  EXPECT_TRUE(form->GameButton->isVisible());
  EXPECT_EQ(form->GameButton->text(), "NEW GAME");
  EXPECT_EQ(form->GameButton->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(form->ScoreNameLabel->text(), "SCORE");
  EXPECT_EQ(form->ScoreLabel->text(), "0:0");
  EXPECT_FALSE(form->ScoreNameLabel->isVisible());
  EXPECT_FALSE(form->ScoreLabel->isVisible());

  // Both boards are compared as whole pictures with a drawing of a grid that holds only water.
  TGrid water;
  water.Fill(ccWater);
  EXPECT_EQ(form->UserBoard->Bitmap(), PlainBoard(water));
  EXPECT_EQ(form->OpponentBoard->Bitmap(), PlainBoard(water));
}

// Styles differ in the gap they leave below the menu bar (the Windows style
// leaves one pixel); the client area keeps its design size under each.
TEST(MainWindowSize, ClientAreaIsTheDesignSizeUnderEachStyle) {
  const QString previous = QApplication::style()->name();
  for (const char* name : {"windows", "fusion"}) {
    SCOPED_TRACE(name);
    // Set before the form is built, so that its layout is made under this style from the start.
    QApplication::setStyle(QString::fromLatin1(name));
    // An unknown name leaves the former style in place, and the sizes would then be measured under
    // the wrong one.
    ASSERT_EQ(QApplication::style()->name(), QString::fromLatin1(name));
    TMainProjectForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.ClientArea()->size(), QSize(1100, 501));
    // QRect's bottom is the last row inside it: a bar 22 pixels high at 0 ends at 21, so the
    // client area must start at 22, with no gap.
    EXPECT_EQ(form.ClientArea()->y(), form.menuBar()->geometry().bottom() + 1);
  }
  QApplication::setStyle(previous);
}

TEST_F(WindowTest, MenuShowsGameAndHelpWithTheirHiddenItemsKept) {
  EXPECT_EQ(VisibleCaptions(form->menuBar()->actions()), QStringList({"Game", "Help"}));
  EXPECT_EQ(VisibleCaptions(form->GameMenuButton->actions()), QStringList({"New game"}));
  EXPECT_EQ(VisibleCaptions(form->HelpMenuButton->actions()),
            QStringList({"Check for updates", "About"}));

  // A submenu is shown or hidden through its menuAction, which is why Results is listed by that.
  const QList<std::pair<QAction*, QString>> hidden = {
      {form->LoadGameMenuButton, "Load game"}, {form->ResultsMenuButton->menuAction(), "Results"},
      {form->SettingsMenuButton, "Settings"},  {form->GameHelpMenuButton, "Game Help"},
      {form->RateUsMenuButton, "Rate us"},     {form->ReportABugMenuButton, "Report a bug"},
  };
  for (const auto& [action, caption] : hidden) {
    EXPECT_EQ(action->text(), caption);
    EXPECT_FALSE(action->isVisible()) << caption.toStdString();
  }
  // These entries keep their own visible flag although the submenu that holds them is hidden.
  EXPECT_EQ(VisibleCaptions(form->ResultsMenuButton->actions()),
            QStringList({"Highscores", "Achievements", "Statistics"}));
}

TEST(SecondaryWindows, AreCreatedHiddenWithTheirTitles) {
  // Declared first and so destroyed last: the secondary windows go while the main window still
  // exists.
  TMainProjectForm mainWindow;
  const TSecondaryWindows windows = CreateSecondaryWindows(mainWindow);
  EXPECT_EQ(windows.AboutForm->windowTitle(), "About Quorvantis");
  EXPECT_EQ(windows.NotificationForm->windowTitle(), "Quorvantis");
  std::vector<const QDialog*> dialogs{windows.AboutForm.get(), windows.NotificationForm.get()};
#if QUORVANTIS_SELF_UPDATE
  // This window is a member only in builds with self-update, so its checks are compiled under the
  // same condition.
  EXPECT_EQ(windows.UpdateSuggestionForm->windowTitle(), "Update available");
  dialogs.push_back(windows.UpdateSuggestionForm.get());
#endif
  for (const QDialog* dialog : dialogs) EXPECT_FALSE(dialog->isVisible());
}

TEST(StartupGuard, ShowsAnEscapingExceptionAndExitsWithZero) {
  struct Case {
    std::function<void()> body;
    QString shown;
  };
  const Case cases[] = {
      {[] { throw std::runtime_error("disk on fire"); }, "disk on fire"},
      {[] { throw 42; }, ""},
  };
  for (const Case& c : cases) {
    QStringList shown;
    EXPECT_EQ(RunGuarded(c.body, [&shown](const QString& m) { shown << m; }), 0);
    // Comparing with a list of one entry also proves that the message is shown exactly once, even
    // for a thrown int, which has no what() to read.
    EXPECT_EQ(shown, QStringList{c.shown});
  }
}

TEST(StartupGuard, AnExceptionInAnEventHandlerEndsTheLoopAndIsShown) {
  // The cast relies on the test program's main having created a TApplication.
  auto* app = static_cast<TApplication*>(QCoreApplication::instance());
  QStringList shown;
  bool ranAfterThrow = false;
  QTimer deadline;
  deadline.setSingleShot(true);
  // Keeps the test from hanging: if the exception does not end the loop, this does so after 5
  // seconds and leaves a mark.
  QObject::connect(&deadline, &QTimer::timeout, [&] {
    ranAfterThrow = true;
    QCoreApplication::exit(1);
  });
  const int code = RunGuarded(
      [&] {
        // A zero timer fires only once the loop runs, so the exception is thrown inside exec and
        // not straight from the body.
        QTimer::singleShot(0, [] { throw std::runtime_error("handler failed"); });
        deadline.start(5000);
        TApplication::exec();
        // The exception is kept while the loop winds down. Throwing it again here, after exec has
        // returned but still inside the body, is what lets RunGuarded catch and show it.
        app->RethrowPending();
      },
      [&shown](const QString& m) { shown << m; });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(shown, QStringList{"handler failed"});
  EXPECT_FALSE(ranAfterThrow);
}

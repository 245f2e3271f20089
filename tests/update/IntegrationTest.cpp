/*
 * Runs the main window together with its secondary windows to check what showing it and using its
 * About entry set off. The secondary windows are created before the show, because it is the show
 * that completes the version label and deletes the old program copy.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QTest>

#include "UpdateTestKit.h"
#include "app/About.h"
#include "app/Quorvantis.h"
#include "app/SecondaryWindows.h"
#include "update/SelfReplace.h"

namespace {

TEST(MainWindowIntegration, FormShowCompletesTheVersionAndRemovesTheOldCopyOnce) {
  // Derived from the running test program, so the file written here lies where the main window
  // looks for it.
  const QString oldCopy = OldProgramPath(QCoreApplication::applicationFilePath());
  ASSERT_TRUE(WriteAll(oldCopy, "left by an update"));

  TMainProjectForm mainWindow;
  const TSecondaryWindows windows = CreateSecondaryWindows(mainWindow);
  EXPECT_EQ(windows.AboutForm->VersionLabel->text(), "Version ");
  mainWindow.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
  EXPECT_FALSE(QFile::exists(oldCopy));
  EXPECT_EQ(windows.AboutForm->VersionLabel->text(), "Version 0.13.1.0 (beta)");

  // A second show must not append the version again.
  mainWindow.hide();
  mainWindow.show();
  EXPECT_EQ(windows.AboutForm->VersionLabel->text(), "Version 0.13.1.0 (beta)");
}

TEST(MainWindowIntegration, HelpAboutShowsOneNonModalDialog) {
  TMainProjectForm mainWindow;
  const TSecondaryWindows windows = CreateSecondaryWindows(mainWindow);
  mainWindow.show();
  // Triggered twice to show that the same dialog is reused.
  mainWindow.AboutMenuButton->trigger();
  mainWindow.AboutMenuButton->trigger();
  EXPECT_TRUE(windows.AboutForm->isVisible());
  EXPECT_FALSE(windows.AboutForm->isModal());
  EXPECT_EQ(mainWindow.findChildren<TAboutForm*>().size(), 1);
  EXPECT_TRUE(mainWindow.isEnabled());
}

}  // namespace

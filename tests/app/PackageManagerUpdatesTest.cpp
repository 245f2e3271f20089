#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "app/Quorvantis.h"
#include "app/SecondaryWindows.h"

// A build whose updates come from the system's package manager keeps the menu
// entry, and the entry says so instead of checking.
TEST(PackageManagerUpdates, CheckForUpdatesSaysThePackageManagerUpdatesThisCopy) {
  TMainProjectForm mainWindow;
  const TSecondaryWindows windows = CreateSecondaryWindows(mainWindow);
  mainWindow.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
  EXPECT_EQ(mainWindow.UpdateService, nullptr);
  EXPECT_EQ(windows.AboutForm->VersionLabel->text(), "Version 0.13.1.0 (beta)");

  QStringList help;
  for (const QAction* action : mainWindow.HelpMenuButton->actions()) {
    if (action->isVisible()) help << action->text();
  }
  EXPECT_EQ(help, QStringList({"Check for updates", "About"}));

  const QString message =
      QStringLiteral("This copy of Quorvantis is updated by your system's package manager.");
  for (int i = 0; i < 2; ++i) {
    mainWindow.UpdatesCheck->trigger();
    ASSERT_TRUE(windows.NotificationForm->isVisible());
    EXPECT_EQ(windows.NotificationForm->windowTitle(), "Quorvantis");
    const QLabel* label = windows.NotificationForm->NotificationTextLabel;
    EXPECT_EQ(label->text(), message);
    // The whole message is seen: laid out at the label's width, it fits its
    // height, and the label lies inside the dialog.
    const QRect needed = label->fontMetrics().boundingRect(
        QRect(0, 0, label->width(), 10000), Qt::AlignCenter | Qt::TextWordWrap, message);
    EXPECT_LE(needed.height(), label->height());
    EXPECT_LE(needed.width(), label->width());
    EXPECT_TRUE(windows.NotificationForm->rect().contains(label->geometry()));
    windows.NotificationForm->AgreeButton->click();
    EXPECT_FALSE(windows.NotificationForm->isVisible());
  }
}

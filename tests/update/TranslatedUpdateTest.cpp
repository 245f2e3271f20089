#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <memory>

#include "UpdateTestKit.h"
#include "app/About.h"
#include "app/Notification.h"
#include "app/Quorvantis.h"
#include "app/SecondaryWindows.h"
#include "support/LanguageScope.h"
#include "update/UpdateService.h"
#include "update/Updatesuggestion.h"

// The update in the player's language: the words around the versions are
// translated, the published line is shown as it stands, and the comparison
// reads the version text, never its translated caption.
namespace {

const QByteArray kPublished = "Version 0.14.0.0 (beta)\n";
// The version every test build reports, in the version file's form.
const QByteArray kInstalled = "Version 0.13.1.0 (beta)\n";

// Every catalog but English's, which holds only its plural forms, and the
// pseudo-language.
QStringList Languages() {
  QStringList languages = CatalogLanguages();
  languages.removeAll(QStringLiteral("en"));
  return languages;
}

using TranslatedUpdateTest = TUpdateServerTest;

void ExpectLabelHoldsText(const QWidget& dialog, const QLabel& label) {
  SCOPED_TRACE(label.text().toStdString());
  EXPECT_GE(label.width(), label.sizeHint().width());
  EXPECT_TRUE(dialog.rect().contains(label.geometry()));
}

void ExpectButtonHoldsCaption(const QPushButton& button) {
  EXPECT_LE(button.fontMetrics().horizontalAdvance(button.text()) + 8, button.width())
      << '"' << button.text().toStdString() << '"';
}

TEST_F(TranslatedUpdateTest, GermanWordsSurroundTheUntranslatedPublishedLine) {
  const TLanguageScope german(QStringLiteral("de-DE"));
  ASSERT_TRUE(german.Loaded());
  TWindowSet windows(server->Settings());
  EXPECT_EQ(windows.about->VersionLabel->text(), "Version 0.13.1.0 (beta)");

  server->PublishVersionFile(kPublished);
  ASSERT_TRUE(windows.Check());
  ASSERT_TRUE(windows.suggestion->isVisible())
      << windows.notification->NotificationTextLabel->text().toStdString();
  const TUpdateSuggestionForm& dialog = *windows.suggestion;
  EXPECT_EQ(dialog.windowTitle(), "Update verfügbar");
  EXPECT_EQ(dialog.MainTitleLabel->text(), "Update verfügbar");
  EXPECT_EQ(dialog.NewVersionLabel->text(), "Neu: Version 0.14.0.0 (beta)");
  EXPECT_EQ(dialog.OldVersionLabel->text(), "Installiert: Version 0.13.1.0 (beta)");
  EXPECT_EQ(dialog.DownloadSuggestionLabel->text(), "Jetzt herunterladen?");
  EXPECT_EQ(dialog.AgreeButton->text(), "Ja");
  EXPECT_EQ(dialog.DisagreeButton->text(), "Nein");

  windows.suggestion->DisagreeButtonClick();
  server->PublishVersionFile(kInstalled);
  ASSERT_TRUE(windows.Check());
  EXPECT_FALSE(windows.suggestion->isVisible());
  EXPECT_EQ(windows.notification->windowTitle(), "Kein Update verfügbar");
  EXPECT_EQ(windows.notification->NotificationTextLabel->text(),
            "Quorvantis ist auf dem neuesten Stand.");

  // A failure's words keep the server's status number.
  server->ClearAll();
  ASSERT_TRUE(windows.Check());
  EXPECT_EQ(windows.notification->windowTitle(), "Suche nach Updates fehlgeschlagen");
  EXPECT_EQ(windows.notification->NotificationTextLabel->text(),
            "Die Datei liegt nicht auf dem Update-Server (Fehler 404).");
  ExpectMessageWhole(*windows.notification);
}

// Every catalog and the pseudo-language: the installed copy equal to the
// published line is up to date whatever its caption reads, and an offer's
// dialog holds its translated words.
TEST_F(TranslatedUpdateTest, TheComparisonIgnoresTheTranslatedCaption) {
  for (const QString& language : Languages()) {
    SCOPED_TRACE(language.toStdString());
    const TLanguageScope scope(language);
    ASSERT_TRUE(scope.Loaded());
    TWindowSet windows(server->Settings());
    EXPECT_EQ(windows.about->VersionText(), "Version 0.13.1.0 (beta)");
    if (language == kPseudo || language == QLatin1String("ru")) {
      EXPECT_NE(windows.about->VersionLabel->text(), windows.about->VersionText());
    }

    server->PublishVersionFile(kInstalled);
    ASSERT_TRUE(windows.Check());
    EXPECT_EQ(windows.lastReport->outcome, TUpdateOutcome::UpToDate)
        << windows.lastReport->text.toStdString();
    EXPECT_FALSE(windows.suggestion->isVisible());

    server->PublishVersionFile(kPublished);
    ASSERT_TRUE(windows.Check());
    ASSERT_EQ(windows.lastReport->outcome, TUpdateOutcome::Offered);
    const TUpdateSuggestionForm& dialog = *windows.suggestion;
    EXPECT_TRUE(dialog.NewVersionLabel->text().contains("Version 0.14.0.0 (beta)"));
    EXPECT_TRUE(dialog.OldVersionLabel->text().contains("Version 0.13.1.0 (beta)"));
    for (const QLabel* label : {dialog.MainTitleLabel, dialog.NewVersionLabel,
                                dialog.OldVersionLabel, dialog.DownloadSuggestionLabel}) {
      ExpectLabelHoldsText(dialog, *label);
    }
    ExpectButtonHoldsCaption(*dialog.AgreeButton);
    ExpectButtonHoldsCaption(*dialog.DisagreeButton);
    server->ClearAll();
  }
}

// The main window's Help > "Check for updates" hands the service the About
// dialog's version text, not the caption the player reads.
TEST_F(TranslatedUpdateTest, TheMenuChecksTheVersionTextUnderATranslatedCaption) {
  const TLanguageScope scope(kPseudo);
  TMainProjectForm mainWindow;
  const TSecondaryWindows windows = CreateSecondaryWindows(mainWindow);
  TUpdateService service(&mainWindow, windows.UpdateSuggestionForm.get(), server->Settings());
  ConnectUpdateReports(service, *windows.NotificationForm, mainWindow);
  std::optional<TUpdateReport> report;
  QObject::connect(&service, &TUpdateService::reported,
                   [&report](const TUpdateReport& r) { report = r; });
  mainWindow.UpdateService = &service;
  mainWindow.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
  ASSERT_NE(windows.AboutForm->VersionLabel->text(), "Version 0.13.1.0 (beta)");

  server->PublishVersionFile(kInstalled);
  mainWindow.UpdatesCheck->trigger();
  ASSERT_TRUE(WaitUntil([&] { return report.has_value(); }, 15000));
  EXPECT_EQ(report->outcome, TUpdateOutcome::UpToDate) << report->text.toStdString();
  EXPECT_FALSE(windows.UpdateSuggestionForm->isVisible());
  mainWindow.UpdateService = nullptr;
}

}  // namespace

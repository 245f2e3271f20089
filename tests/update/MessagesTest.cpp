/*
 * Checks the wording that the dialogs show and how it is drawn. One test walks the labels of the
 * real windows, one sends markup from the test server through a real check and measures the drawn
 * pixels, and one shows a table of messages in a single TNotificationForm. The messages come
 * mostly from the functions that word them in the update code, so a change of wording there is
 * tried here for its fit in the dialog. The markup test uses the shared TUpdateTestServer, so it
 * clears it before publishing.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QSslError>
#include <QTest>
#include <cerrno>

#include "UpdateTestKit.h"
#include "app/About.h"
#include "app/Notification.h"
#include "app/Quorvantis.h"
#include "update/SaveFailure.h"
#include "update/Signature.h"
#include "update/UpdateClient.h"
#include "update/Updatesuggestion.h"
#include "update/VersionCheck.h"
#include "update/VersionFileSignature.h"

namespace {

// Serves twice: as the version the server offers, and as a line that "Yes" and RefusalOfOffer
// cannot read as a version number.
const QString kMarkup = QStringLiteral("<b>0.14</b><img src=x>");

TEST(Messages, EveryLabelOfEveryWindowIsPlainText) {
  TMainProjectForm main;
  // The dialogs are declared after main, so they are destroyed first and leave its list of
  // children; in the other order main would delete objects that live on the stack.
  TAboutForm about(&main);
  TUpdateSuggestionForm suggestion(&main);
  TNotificationForm notification(&main);
  int labels = 0;
  // The dialogs are the main window's children, so this finds every label.
  for (const QLabel* label : main.findChildren<QLabel*>()) {
    SCOPED_TRACE(label->text().toStdString());
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    ++labels;
  }
  // The total, 15, keeps the loop from passing on an empty list. A label added to one of these
  // windows changes it.
  EXPECT_EQ(labels, 2 + 8 + 4 + 1);
}

TEST(Messages, MarkupFromTheServerIsShownAsItsCharacters) {
  TUpdateTestServer& server = TUpdateTestServer::Instance();
  ASSERT_GT(server.Port(), 0);
  server.ClearAll();
  server.PublishVersionFile("Version " + kMarkup.toLatin1() + "\n");
  QTemporaryDir folder;
  const QString program = folder.path() + "/Quorvantis";
  ASSERT_TRUE(WriteAll(program, "installed"));
  TWindowSet windows(server.Settings(), program);
  ASSERT_TRUE(windows.Check());
  QLabel* offered = windows.suggestion->NewVersionLabel;
  // The label needs its final layout before its size and its pixels mean anything.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(windows.suggestion));
  EXPECT_EQ(offered->text(), "New Version " + kMarkup);
  // Read as markup the text would draw "New Version 0.14" and an image; as
  // characters it takes the width of every one of them.
  const QFontMetrics metrics(offered->font());
  EXPECT_GE(offered->sizeHint().width(), metrics.horizontalAdvance(offered->text()));
  const QImage drawn = offered->grab().toImage();
  // These start values make a picture without dark pixels fail: for a width of 200 the difference
  // is -1 - 200 = -201.
  int inkLeft = drawn.width();
  int inkRight = -1;
  for (int x = 0; x < drawn.width(); ++x) {
    for (int y = 0; y < drawn.height(); ++y) {
      // qGray runs from 0 for black to 255 for white, so this takes the dark strokes and skips the
      // background. As x only grows, the last assignment to inkRight is the rightmost column.
      if (qGray(drawn.pixel(x, y)) < 100) {
        inkLeft = std::min(inkLeft, x);
        inkRight = x;
      }
    }
  }
  // The advance includes the blank space at both ends of the text, so a tenth is allowed for it:
  // an advance of 200 needs ink across more than 180 pixels.
  EXPECT_GT(inkRight - inkLeft, metrics.horizontalAdvance(offered->text()) * 9 / 10);

  // "Yes" refuses it as not a version number; the message does not echo it.
  EXPECT_FALSE(windows.ClickYes());
  EXPECT_EQ(windows.notification->windowTitle(), "Update not installed");
  EXPECT_EQ(ReadAll(program), "installed");
}

// Every message a failure can show, whole in the dialog. The network and file
// causes are also checked where the real failures raise them; this table
// holds the ones built from parts, at their longest.
TEST(Messages, EachFailureMessageIsWholeInTheDialog) {
  QWidget main;
  main.setGeometry(0, 50, 1100, 501);
  main.show();
  TNotificationForm notification(&main);
  const QString longHost = QStringLiteral("updates.a-rather-long-update-host-name.example.org");
  QStringList messages = {
      QStringLiteral("Quorvantis is up to date."),
      DescribeSaveFailure(ENOSPC, QStringLiteral("No space left on device")),
      DescribeSaveFailure(EACCES, QStringLiteral("Permission denied")),
      DescribeSaveFailure(EIO, QStringLiteral("Input/output error")),
      RefusalOfOffer(QStringLiteral("Version 0.13.1.0 (beta)"), "Version 0.12.0.0 (beta)"),
      RefusalOfOffer(QStringLiteral("Version 0.13.1.0 (beta)"), "Version 0.13.1.0 (beta)"),
      RefusalOfOffer(QStringLiteral("Version 0.13.1.0 (beta)"), kMarkup.toLatin1()),
      QStringLiteral("The update server %1 was not found. Check the network connection.")
          .arg(longHost),
      QStringLiteral("The certificate of the update server %1 is not trusted (%2), so no "
                     "secure connection was made.")
          .arg(longHost, QSslError(QSslError::UnableToGetLocalIssuerCertificate).errorString()),
      QStringLiteral("The update server is too slow: nothing arrived for %1.")
          .arg(DurationText(std::chrono::seconds(30))),
      QStringLiteral("The file on the update server is too large (more than %1).")
          .arg(SizeText(qint64(256) * 1024 * 1024)),
      NotOfferedText(TCheckDecision::PublishedIsOlder, "Version 4294967295.4294967295 (beta)",
                     "Version 0.12.0.0 (a-rather-long-release-tag)"),
      QStringLiteral("The proxy server %1:65535 asks for a user name and password, which "
                     "Quorvantis cannot give, so the update server %1 was not reached.")
          .arg(longHost),
  };
  using TAge = TVersionFileCheck::TAge;
  // The signature is valid in these four, so the age alone selects the words.
  for (const TAge age : {TAge::Stale, TAge::Future, TAge::ClockAhead, TAge::ClockBehind}) {
    messages << DescribeVersionFileCheck(
        {TSignatureCheck::Valid, age, 253402300799, 253402300799, 253402300799},
        std::chrono::hours(24 * 3650));
  }
  messages << DescribeVersionFileCheck(
      {TSignatureCheck::WrongTrustedComment, TAge::Current, 0, 0, 0, true}, std::chrono::hours(24));
  // The 8000 bytes show that a huge line still gives a message that fits. The second line begins
  // with the UTF-8 byte order mark; its last escape ends at "V", which is not a hexadecimal digit.
  messages << UnofferableLineReason(QByteArray(8000, 'x'))
           << UnofferableLineReason("\xEF\xBB\xBFVersion 0.14.0.0 (beta)");
  // Walks the enumerators by number, so it relies on their order in TSignatureCheck: a failure
  // added after UnreadableFile would not be reached, here or in the next loop.
  for (int check = int(TSignatureCheck::MalformedSignature);
       check <= int(TSignatureCheck::UnreadableFile); ++check) {
    messages << DescribeVersionFileCheck({TSignatureCheck(check)}, std::chrono::hours(24));
  }
  for (int check = int(TSignatureCheck::MalformedSignature);
       check <= int(TSignatureCheck::UnreadableFile); ++check) {
    messages << DescribeSignatureCheck(TSignatureCheck(check));
  }
  // One dialog shows the messages in turn, so each must also get rid of the size that the one
  // before it needed.
  for (const QString& message : messages) {
    notification.ShowMessage(QStringLiteral("Update failed"), message);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&notification));
    EXPECT_EQ(notification.NotificationTextLabel->text(), message);
    ExpectMessageWhole(notification);
    // Wrapped at a readable width rather than one long line.
    EXPECT_LE(notification.width(), 575);
  }
  // The specified message keeps the specified size.
  notification.ShowMessage(QStringLiteral("No update available"),
                           QStringLiteral("Quorvantis is up to date."));
  // Shown last on purpose: after the long messages the dialog has to shrink back. The label starts
  // at 10 and is 340 wide, so it ends at 350, inside the 355 of the window.
  EXPECT_EQ(notification.size(), QSize(355, 115));
  EXPECT_EQ(notification.NotificationTextLabel->geometry().topLeft(), QPoint(10, 20));
  EXPECT_EQ(notification.NotificationTextLabel->width(), 340);
}

}  // namespace

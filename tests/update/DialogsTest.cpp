/*
 * Checks the about, notification and update dialogs by driving them as a user would, and checks
 * the logo image pixel by pixel. The dialog tests build their dialog on the fixture's main widget,
 * show it, send it key presses or clicks, and read the outcome from its public labels, buttons and
 * geometry. Sizes and positions are pinned in pixels, while text that may be long is measured with
 * the label's own font metrics. The moc include at the end is needed because a Q_OBJECT class is
 * defined in this source file.
 */
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include "UpdateTestKit.h"
#include "app/About.h"
#include "app/Notification.h"
#include "dialogs/Logo.h"
#include "update/Updatesuggestion.h"

namespace {

// Takes the place of the browser during a test. QDesktopServices calls its handler by slot name,
// so this has to be a QObject with a slot that takes a QUrl, and the string passed on registration
// must match the slot's name.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  // Keeps repeats, so comparing it with a list of one URL also shows that a click did not open the
  // site twice.
  QList<QUrl> opened;

 public slots:
  void open(const QUrl& url) { opened << url; }
};

// GoogleTest builds a new fixture for each test, so no dialog or window position carries over. The
// dialogs are locals of the test body and are destroyed before the main widget they are given as
// parent; the other order would make the parent delete objects that live on the stack.
class DialogsTest : public ::testing::Test {
 protected:
  DialogsTest() {
    main.setGeometry(0, 50, 1100, 501);
    main.show();
  }

  // Sends the key where a real keyboard would: to the widget with the focus, or to the dialog
  // itself while no child has it. A key that the focused button does not accept travels on to its
  // parent, so Escape still reaches the dialog.
  static void Press(QWidget* dialog, Qt::Key key) {
    QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    QTest::keyClick(target, key);
  }

  // Searches the whole child tree, not just direct children. The order is that of the tree rather
  // than the tab order, and callers compare the complete list, so an extra focusable widget fails
  // the test.
  static QList<QWidget*> Focusable(QWidget* dialog) {
    QList<QWidget*> result;
    for (QWidget* child : dialog->findChildren<QWidget*>()) {
      if (child->focusPolicy() != Qt::NoFocus) result << child;
    }
    return result;
  }

  // The window system may settle a frame a couple of pixels off the place
  // asked for, so the centres are compared with that much slack.
  bool CentredOnMain(const QWidget& dialog) const {
    // The slack is the sum of both axes: an offset of (2, -1) gives 3 and passes, (2, 2) gives 4
    // and fails.
    const QPoint offset = dialog.frameGeometry().center() - main.frameGeometry().center();
    return offset.manhattanLength() <= 3;
  }

  QWidget main;
};

TEST_F(DialogsTest, AboutShowsItsLayoutAndTheVersionOnce) {
  TAboutForm about(&main, QStringLiteral("www.quorvantis.test"));
  EXPECT_EQ(about.windowTitle(), "About Quorvantis");
  EXPECT_EQ(about.size(), QSize(500, 195));
  // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
  EXPECT_EQ(about.minimumSize(), about.maximumSize());
  EXPECT_FALSE(about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(about.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(about.NameLabel->text(), "Quorvantis");
  EXPECT_EQ(about.NameLabel->pos(), QPoint(112, 8));
  EXPECT_TRUE(about.DevelopmentLabel->text().startsWith("Development: "));
  EXPECT_TRUE(about.GraphicsLabel->text().startsWith("Design: "));
  EXPECT_TRUE(about.QALabel->text().startsWith("Quality Assurance: "));
  EXPECT_EQ(about.WebsiteLabel->text(), "www.quorvantis.test");
  EXPECT_TRUE(about.WebsiteLabel->font().bold());
  EXPECT_EQ(about.WebsiteLabel->cursor().shape(), Qt::PointingHandCursor);
  // The button ends at x 392 + 100 = 492 and y 149 + 38 = 187, which leaves 8 pixels to the right
  // and bottom edges of the 500 by 195 dialog.
  EXPECT_EQ(about.OKButton->geometry(), QRect(392, 149, 100, 38));
  // The website label reacts to the mouse but must stay out of the tab order, so OK is the sole
  // stop.
  EXPECT_EQ(Focusable(&about), QList<QWidget*>{about.OKButton});

  // The caption starts as a bare prefix with a trailing space, ready for the version to follow it.
  EXPECT_EQ(about.VersionLabel->text(), "Version ");
  about.CompleteVersionLabel("0.13.1.0 (beta)");
  // Showing the dialog again must not add the version a second time, hence several rounds before
  // the text is compared.
  for (int i = 0; i < 3; ++i) {
    about.ShowFront();
    about.OKButton->click();
  }
  EXPECT_EQ(about.VersionLabel->text(), "Version 0.13.1.0 (beta)");
}

// The labels are sized when the dialog is first shown; each then holds its
// whole text in one line, whether the caption was completed before that
// show or after it.
TEST_F(DialogsTest, AboutLabelsHoldTheirWholeTextOnceShown) {
  for (const bool completedFirst : {true, false}) {
    SCOPED_TRACE(completedFirst ? "completed, then shown" : "shown, then completed");
    TAboutForm about(&main, QStringLiteral("www.quorvantis.test"));
    if (completedFirst) about.CompleteVersionLabel("0.13.1.0 (beta)");
    about.ShowFront();
    if (!completedFirst) about.CompleteVersionLabel("0.13.1.0 (beta)");
    // A braced list needs one element type, so the website label, whose class is derived from
    // QLabel, is cast to match the others.
    for (const QLabel* label :
         {about.NameLabel, about.VersionLabel, about.DevelopmentLabel, about.GraphicsLabel,
          about.QALabel, about.NoticeLabel, static_cast<QLabel*>(about.WebsiteLabel)}) {
      SCOPED_TRACE(label->text().toStdString());
      EXPECT_EQ(label->size(), label->sizeHint());
      // A label of its hinted size could still have wrapped; being as wide as the whole text rules
      // that out.
      EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
    }
  }
}

TEST_F(DialogsTest, AboutIsNonModalAndHidesOnlyByOkOrClose) {
  TAboutForm about(&main);
  about.ShowFront();
  // The frame's final place is known once the window is on screen, so the centring check has to
  // wait for it.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
  EXPECT_FALSE(about.isModal());
  EXPECT_TRUE(CentredOnMain(about));

  Press(&about, Qt::Key_Escape);
  EXPECT_TRUE(about.isVisible());
  // Return goes to whichever widget has the focus, so Tab first puts it on OK and the next key
  // then presses that button.
  Press(&about, Qt::Key_Tab);
  EXPECT_EQ(about.focusWidget(), about.OKButton);
  Press(&about, Qt::Key_Return);
  EXPECT_FALSE(about.isVisible());

  about.ShowFront();
  // Centring applies to the first show. Once the user has moved the dialog, closing and showing it
  // again must bring it back at the place it was left, here (40, 70).
  about.move(40, 70);
  about.close();
  EXPECT_FALSE(about.isVisible());
  about.ShowFront();
  EXPECT_EQ(about.pos(), QPoint(40, 70));
}

// The notice names the copyright holder and the licence in the one line the
// layout gives it, and the Windows version record says the same.
TEST_F(DialogsTest, AboutNoticeStatesCopyrightAndLicenceLeftOfOk) {
  TAboutForm about(&main);
  about.ShowFront();
  const QString notice = QStringLiteral("\u00A9 2026 Quorvantis Developers. GPL 3 or later.");
  EXPECT_EQ(about.NoticeLabel->text(), notice);
  EXPECT_EQ(about.NoticeLabel->pos(), QPoint(8, 156));
  EXPECT_EQ(about.NoticeLabel->font().pixelSize(), 15);
  EXPECT_EQ(about.NoticeLabel->height(), about.NoticeLabel->fontMetrics().height());
  // The notice starts at x 8 and must end before the button's left edge at 392. The label gets its
  // width when the dialog is shown, which is why the show comes before these checks.
  EXPECT_LT(about.NoticeLabel->geometry().right(), about.OKButton->x());

  QFile rc(QStringLiteral(QUORVANTIS_WINDOWS_RC));
  ASSERT_TRUE(rc.open(QIODevice::ReadOnly | QIODevice::Text));
  const QString record = QString::fromUtf8(rc.readAll());
  EXPECT_TRUE(record.contains(QStringLiteral("VALUE \"LegalCopyright\", \"%1\"").arg(notice)));
  EXPECT_FALSE(record.contains(QStringLiteral("LegalTrademarks")));
}

TEST_F(DialogsTest, WebsiteLinkOpensTheSiteAndLeavesTheDialogOpen) {
  UrlCatcher catcher;
  // The handler is global to the process and covers just the http scheme. It is removed before the
  // checks because the catcher is a local object and must not be called after this test.
  QDesktopServices::setUrlHandler("http", &catcher, "open");
  TAboutForm about(&main, QStringLiteral("www.quorvantis.test"));
  about.ShowFront();
  QTest::mouseClick(about.WebsiteLabel, Qt::LeftButton);
  QDesktopServices::unsetUrlHandler("http");
  // The label shows the address without a scheme; the click has to add it for the URL to open.
  EXPECT_EQ(catcher.opened, QList<QUrl>{QUrl("http://www.quorvantis.test")});
  EXPECT_TRUE(about.isVisible());
}

TEST_F(DialogsTest, LogoIsABlackAnchorOnTransparency) {
  const QImage logo = AnchorLogo();
  ASSERT_EQ(logo.size(), QSize(105, 105));
  EXPECT_TRUE(logo.hasAlphaChannel());
  int opaque = 0;
  for (int y = 0; y < logo.height(); ++y) {
    for (int x = 0; x < logo.width(); ++x) {
      const QColor pixel = logo.pixelColor(x, y);
      // Just fully opaque pixels are held to black; partly transparent ones are neither counted
      // nor checked for colour.
      if (pixel.alpha() == 255) {
        ++opaque;
        // The mask drops the alpha byte, which would otherwise make opaque black 0xFF000000
        // instead of 0.
        ASSERT_EQ(pixel.rgb() & 0xFFFFFF, 0u) << x << "," << y;
      }
    }
  }
  EXPECT_EQ(logo.pixelColor(0, 0).alpha(), 0);
  EXPECT_EQ(logo.pixelColor(52, 60).alpha(), 255);
  // Of 11025 pixels, more than 551 and fewer than 5512 must be opaque, so neither an almost empty
  // picture nor a filled square passes.
  EXPECT_GT(opaque, 105 * 105 / 20);
  EXPECT_LT(opaque, 105 * 105 / 2);
  EXPECT_FALSE(AnchorIcon().availableSizes().isEmpty());
}

TEST_F(DialogsTest, NotificationKeepsItsTextsAndWidensToTheRight) {
  TNotificationForm note(&main);
  EXPECT_EQ(note.size(), QSize(355, 115));
  EXPECT_EQ(note.AgreeButton->geometry(), QRect(250, 80, 100, 30));
  EXPECT_EQ(Focusable(&note), QList<QWidget*>{note.AgreeButton});

  note.ShowMessage("No update available", "Quorvantis is up to date.");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&note));
  EXPECT_EQ(note.windowTitle(), "No update available");
  EXPECT_EQ(note.NotificationTextLabel->geometry().topLeft(), QPoint(10, 20));
  // Left margin 10, label 340 and right margin 5 add up to the dialog's 355.
  EXPECT_EQ(note.NotificationTextLabel->width(), 340);
  EXPECT_TRUE(note.NotificationTextLabel->alignment() & Qt::AlignHCenter);
  Press(&note, Qt::Key_Escape);
  EXPECT_TRUE(note.isVisible());
  note.AgreeButton->click();
  EXPECT_FALSE(note.isVisible());

  // Showing the dialog again without new texts must repeat the last message.
  note.ShowFront();
  EXPECT_EQ(note.windowTitle(), "No update available");
  EXPECT_EQ(note.NotificationTextLabel->text(), "Quorvantis is up to date.");

  note.ShowMessage("Update failed", QString(20, QLatin1Char('W')));
  EXPECT_EQ(note.NotificationTextLabel->x(), 10);
  EXPECT_GT(note.NotificationTextLabel->width(), 340);
  EXPECT_EQ(note.NotificationTextLabel->height(), 25);
  // The 15 is the left margin of 10 plus the right margin of 5, the same as at the standard size,
  // so the left edge stays put and the growth goes to the right.
  EXPECT_EQ(note.width(), note.NotificationTextLabel->width() + 15);
  ExpectMessageWhole(note);

  // Past a readable width the message wraps, and the dialog grows downwards.
  note.ShowMessage("Update failed", QStringList(12, "Wwwwwwww").join(' '));
  // One line is 25 high, so anything above 50 means the text took more than two lines.
  EXPECT_GT(note.NotificationTextLabel->height(), 2 * 25);
  EXPECT_GT(note.height(), 115);
  ExpectMessageWhole(note);
  // A word longer than a line is not cut either.
  note.ShowMessage("Update failed", "/" + QString(80, QLatin1Char('W')));
  ExpectMessageWhole(note);
}

TEST_F(DialogsTest, UpdateDialogFocusesYesFirstAndIgnoresEscape) {
  TUpdateSuggestionForm suggestion(&main);
  QSignalSpy agreed(&suggestion, &TUpdateSuggestionForm::agreed);
  EXPECT_EQ(suggestion.windowTitle(), "Update available");
  EXPECT_EQ(suggestion.size(), QSize(450, 200));
  EXPECT_EQ(suggestion.MainTitleLabel->text(), "Update available");
  EXPECT_EQ(suggestion.DownloadSuggestionLabel->text(), "Download it now?");
  EXPECT_EQ(suggestion.AgreeButton->text(), "Yes");
  EXPECT_EQ(suggestion.DisagreeButton->text(), "No");
  EXPECT_EQ(Focusable(&suggestion),
            (QList<QWidget*>{suggestion.AgreeButton, suggestion.DisagreeButton}));

  suggestion.ShowFront();
  // Focus and key handling depend on the window being active, so being exposed is not enough here.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&suggestion));
  EXPECT_TRUE(CentredOnMain(suggestion));
  suggestion.SetVersionTexts("New Version 0.14.0.0 (beta)", "Current " + QString(50, 'x'));
  EXPECT_EQ(suggestion.NewVersionLabel->geometry(), QRect(20, 56, 410, 19));
  // 410 is the dialog's 450 less a margin of 20 on both sides; the long old version line must not
  // widen this label.
  EXPECT_GT(suggestion.OldVersionLabel->width(), 410);
  EXPECT_EQ(suggestion.OldVersionLabel->x(), 20);
  // The dialog grows with the label, so that the text is seen whole, with the
  // same margin on the right as on the left...
  EXPECT_EQ(suggestion.width(), suggestion.OldVersionLabel->geometry().right() + 1 + 20);
  EXPECT_EQ(suggestion.height(), 200);
  // ...also for a long version line (64 characters, the longest that is read
  // as a version), which the label once cut off at the dialog's edge...
  const QString longest = "Version 1.2.3.4 (" + QString(46, 'x') + ")";
  // 17 characters up to the bracket, 46 of filler and the closing bracket make 64.
  ASSERT_EQ(longest.size(), 64);
  suggestion.SetVersionTexts("New " + longest, "Current Version 0.13.1.0 (beta)");
  const QLabel* label = suggestion.NewVersionLabel;
  EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
  EXPECT_TRUE(suggestion.rect().contains(label->geometry()));
  EXPECT_EQ(suggestion.width(), label->geometry().right() + 1 + 20);
  // ...but not past the screen, however long a line the server sends...
  suggestion.SetVersionTexts("New " + QString(5000, 'x'), "Current Version 0.13.1.0 (beta)");
  EXPECT_EQ(suggestion.width(), suggestion.screen()->availableGeometry().width());
  // ...and returns to its given size for the given texts.
  suggestion.SetVersionTexts("New Version 0.14.0.0 (beta)", "Current Version 0.13.1.0 (beta)");
  EXPECT_EQ(suggestion.size(), QSize(450, 200));

  // None of the text changes and resizes above may have moved the focus away from "Yes".
  EXPECT_EQ(suggestion.focusWidget(), suggestion.AgreeButton);
  Press(&suggestion, Qt::Key_Escape);
  EXPECT_TRUE(suggestion.isVisible());
  // "Yes" just emits the signal and leaves the dialog open; hiding it is not the button's own
  // doing.
  Press(&suggestion, Qt::Key_Return);
  EXPECT_EQ(agreed.count(), 1);
  EXPECT_TRUE(suggestion.isVisible());

  Press(&suggestion, Qt::Key_Tab);
  EXPECT_EQ(suggestion.focusWidget(), suggestion.DisagreeButton);
  Press(&suggestion, Qt::Key_Space);
  EXPECT_FALSE(suggestion.isVisible());
  // Still one: "No" hides the dialog without emitting the signal.
  EXPECT_EQ(agreed.count(), 1);
}

}  // namespace

#include "DialogsTest.moc"

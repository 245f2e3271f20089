#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>
#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "app/About.h"
#include "app/Notification.h"
#include "app/Quorvantis.h"
#include "support/LanguageScope.h"
#include "view/EndBanner.h"
#include "view/ShipDock.h"
#include "view/TextFit.h"

// Every catalog, and the pseudo-language, holds its texts in their places:
// the boards' words within the board (the hints across it, the times sign
// within its cell, the banners with their outline) at the design size and at
// every board size where the English words fit, and the dialogs' labels and
// buttons inside their windows.
namespace {

// The board's words and the width each may take on a board of `side`.
struct TBoardWord {
  QString text;
  int fontSize;
  int room;
};

std::vector<TBoardWord> BoardWords(int side) {
  const TDockTexts dock = DockTexts();
  const int hintSize = side / 20;
  const int cell = static_cast<int>(side / 10.0f);
  const int banner = BannerFontSize(side);
  // The outline reaches floor(side / 100) pixels beyond each side of a banner.
  const int bannerRoom = side - 2 * (side / 100);
  return {{dock.dragHint, hintSize, side},
          {dock.turnHint, hintSize, side},
          {dock.times, hintSize, cell},
          {BannerText(TBannerWord::You), banner, bannerRoom},
          {BannerText(TBannerWord::Win), banner, bannerRoom},
          {BannerText(TBannerWord::Lose), banner, bannerRoom}};
}

std::vector<int> BoardSides() {
  std::vector<int> sides{501};
  for (int side = 100; side <= 1000; side += 23) sides.push_back(side);
  return sides;
}

int Width(const TBoardWord& word) {
  QImage image = MakeBoardImage(8);
  TCanvas canvas(&image);
  canvas.SetFontSize(word.fontSize);
  return canvas.TextWidth(word.text);
}

// The columns of the first and last dark pixels in rows [top, bottom).
std::pair<int, int> InkColumns(const QImage& image, int top, int bottom) {
  int first = image.width();
  int last = -1;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
  }
  return {first, last};
}

class TranslationFit : public ::testing::TestWithParam<QString> {};

// A catalog's words are drawn at least at four fifths of the board's own
// font size (a banner at half) wherever the English ones fit: a longer word is
// drawn smaller to stay on the board. The pseudo-language's may shrink more.
TEST_P(TranslationFit, BoardWordsStayOnTheBoard) {
  std::map<int, std::vector<bool>> englishFits;
  for (const int side : BoardSides()) {
    for (const TBoardWord& word : BoardWords(side)) {
      englishFits[side].push_back(Width(word) <= word.room);
    }
  }
  ASSERT_TRUE(englishFits[501] == std::vector<bool>(6, true));

  const TLanguageScope scope(GetParam());
  ASSERT_TRUE(scope.Loaded());
  if (GetParam() != kPseudo) {
    for (const int side : BoardSides()) {
      const std::vector<TBoardWord> words = BoardWords(side);
      for (std::size_t i = 0; i < words.size(); ++i) {
        if (!englishFits[side][i]) continue;
        QImage image = MakeBoardImage(8);
        TCanvas canvas(&image);
        const int drawn = FitFontSize(canvas, words[i].text, words[i].fontSize, words[i].room);
        // The banners are a fifth of the board high: half of that still
        // crosses the board; a hint line gives up less.
        const int least = i >= 3 ? 2 : 4;
        EXPECT_GE(drawn * (i >= 3 ? 4 : 5), words[i].fontSize * least)
            << '"' << words[i].text.toStdString() << "\" on a board of " << side;
      }
    }
  }

  // As drawn: the hints and the banners leave a white column at either edge.
  for (const int side : {160, 333, 501, 777}) {
    QImage dockImage = MakeBoardImage(side);
    QImage overlay = MakeOverlayImage(2 * side + 200, side);
    TCanvas dock(&dockImage);
    TCanvas window(&overlay);
    const float cell = side / 10.0f;
    DrawShipDock(dock, window, {side + 100, 0, 0, 0}, {4, 3, 2, 1}, cell, DockTexts());
    const auto [hintFirst, hintLast] = InkColumns(dockImage, 0, static_cast<int>(2 * cell));
    EXPECT_GT(hintFirst, 0) << "hints on a board of " << side;
    EXPECT_LT(hintLast, side - 1) << "hints on a board of " << side;

    for (const TBannerWord word : {TBannerWord::You, TBannerWord::Win, TBannerWord::Lose}) {
      QImage boardImage = MakeBoardImage(side);
      boardImage.fill(Qt::white);
      TCanvas board(&boardImage);
      board.brushStyle = TBrushStyle::Clear;
      board.SetFontSize(BannerFontSize(side));
      DrawEndBanner(board, BannerText(word), side);
      const auto [first, last] = InkColumns(boardImage, 0, side);
      EXPECT_GE(first, side / 100) << BannerText(word).toStdString() << " on " << side;
      EXPECT_LE(last, side - 1 - side / 100) << BannerText(word).toStdString() << " on " << side;
    }
  }
}

// Every letter of the boards' words has a glyph in the canvas's font or in
// the system's fallback for its script (Chinese and Japanese are in no Latin
// face): no glyph comes out as the font's empty box.
TEST_P(TranslationFit, EveryLetterOnTheBoardsHasAGlyph) {
  const TLanguageScope scope(GetParam());
  ASSERT_TRUE(scope.Loaded());
  QImage image = MakeBoardImage(8);
  TCanvas canvas(&image);
  canvas.SetFontSize(25);
  for (const TBoardWord& word : BoardWords(501)) {
    QTextLayout layout(word.text, canvas.Font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
      for (const quint32 glyph : run.glyphIndexes()) {
        ++glyphs;
        EXPECT_NE(glyph, 0u) << '"' << word.text.toStdString() << "\" in "
                             << run.rawFont().familyName().toStdString();
      }
    }
    EXPECT_GE(glyphs, word.text.size() / 2) << word.text.toStdString();
  }
}

void ExpectInside(const QWidget& window, const QWidget& control, const QString& what) {
  EXPECT_TRUE(window.rect().contains(control.geometry()))
      << what.toStdString() << " at " << control.geometry().x() << "," << control.geometry().y()
      << " " << control.width() << "x" << control.height() << " in " << window.width() << "x"
      << window.height();
}

void ExpectButtonHoldsCaption(const QPushButton& button) {
  EXPECT_LE(button.fontMetrics().horizontalAdvance(button.text()) + 8, button.width())
      << '"' << button.text().toStdString() << '"';
}

TEST_P(TranslationFit, DialogsHoldTheirLabels) {
  const TLanguageScope scope(GetParam());
  ASSERT_TRUE(scope.Loaded());
  TAboutForm about(nullptr);
  about.CompleteVersionLabel("0.13.1.0 (beta)");
  about.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
  for (const QLabel* label : {about.NameLabel, about.VersionLabel, about.DevelopmentLabel,
                              about.GraphicsLabel, about.QALabel, about.NoticeLabel}) {
    ExpectInside(about, *label, label->text());
    EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
  }
  // The notice line shares its row with the OK button.
  EXPECT_LT(about.NoticeLabel->geometry().right(), about.OKButton->x())
      << about.NoticeLabel->text().toStdString();
  ExpectButtonHoldsCaption(*about.OKButton);

  TNotificationForm notification(nullptr);
  ExpectButtonHoldsCaption(*notification.AgreeButton);
}

TEST_P(TranslationFit, GameButtonHoldsBothCaptionsAtTheDesignSize) {
  const TLanguageScope scope(GetParam());
  ASSERT_TRUE(scope.Loaded());
  TMainProjectForm form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  ASSERT_EQ(form.ClientArea()->size(), QSize(1100, 501));
  ExpectButtonHoldsCaption(*form.GameButton);
  form.GameButton->setText(TMainProjectForm::tr("READY"));
  ExpectButtonHoldsCaption(*form.GameButton);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TranslationFit, ::testing::ValuesIn(CatalogLanguages()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                           return info.param.toStdString();
                         });

TEST(TranslationFitLanguages, EveryCatalogIsEmbedded) {
  EXPECT_EQ(CatalogLanguages().size(), 14) << CatalogLanguages().join(' ').toStdString();
}

}  // namespace

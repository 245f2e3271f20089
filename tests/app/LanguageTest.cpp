#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <cstring>
#include <string>

#include "app/Translation.h"
#include "support/WindowFixture.h"
#include "view/EndBanner.h"
#include "view/ShipDock.h"

// The game in the system's language, set as a player sets it: CTest starts
// this program once per language with LANG (or LANGUAGE) in its environment,
// and QUORVANTIS_TEST_LANGUAGE names the row of words the window must show.
// The program's own start-up path chooses and installs the catalog.
namespace {

QString gInstalled;

// As the program starts: the application object (the shared test main's),
// then the system's language, before the first case.
class TSystemLanguage : public ::testing::Environment {
 public:
  void SetUp() override { gInstalled = InstallSystemLanguage(*QCoreApplication::instance()); }
};

[[maybe_unused]] ::testing::Environment* const kSystemLanguage =
    ::testing::AddGlobalTestEnvironment(new TSystemLanguage);

struct TWords {
  const char* language;
  const char* gameMenu;
  const char* helpMenu;
  const char* newGame;
  const char* ready;
  const char* dragHint;
  const char* you;
};

// A few words per language, as its players read them in the window.
constexpr TWords kWords[] = {
    {"en", "Game", "Help", "NEW GAME", "READY", "Drag ships to your board.", "YOU"},
    {"de", "Spiel", "Hilfe", "NEUES SPIEL", "BEREIT", "Schiffe auf dein Feld ziehen.", "DU"},
    {"fr", "Partie", "Aide", "NOUVELLE PARTIE", "PRÊT", "Placez vos navires sur votre grille.",
     "VOUS"},
    {"es", "Juego", "Ayuda", "NUEVA PARTIDA", "LISTO", "Arrastra los barcos a tu tablero.", "TÚ"},
    {"it", "Partita", "Aiuto", "NUOVA PARTITA", "PRONTO", "Trascina le navi sulla tua griglia.",
     "HAI"},
    {"pt_BR", "Jogo", "Ajuda", "NOVO JOGO", "PRONTO", "Arraste os navios ao tabuleiro.", "VOCÊ"},
    {"nl", "Spel", "Help", "NIEUW SPEL", "KLAAR", "Sleep de schepen naar je bord.", "JIJ"},
    {"pl", "Gra", "Pomoc", "NOWA GRA", "GOTOWE", "Przeciągnij statki na planszę.", "TWOJA"},
    {"ru", "Игра", "Справка", "НОВАЯ ИГРА", "ГОТОВО", "Тащите корабли на своё поле.", "ВЫ"},
    {"uk", "Гра", "Довідка", "НОВА ГРА", "ГОТОВО", "Тягніть кораблі на своє поле.", "ВИ"},
    {"cs", "Hra", "Nápověda", "NOVÁ HRA", "HOTOVO", "Přetáhni lodě na svou plochu.", "TY"},
    {"ja", "ゲーム", "ヘルプ", "新しいゲーム", "準備完了", "船を自分の盤面へドラッグ。",
     "あなたの"},
    {"zh_CN", "游戏", "帮助", "新游戏", "准备就绪", "将战舰拖到你的海域。", "你"},
};

const TWords* Expected() {
  const QByteArray language = qgetenv("QUORVANTIS_TEST_LANGUAGE");
  for (const TWords& words : kWords) {
    if (language == words.language) return &words;
  }
  return nullptr;
}

QString U(const char* text) { return QString::fromUtf8(text); }

class InTheSystemLanguage : public WindowTest {};

TEST_F(InTheSystemLanguage, WindowDockAndBannerSpeakIt) {
  const TWords* words = Expected();
  ASSERT_NE(words, nullptr) << "QUORVANTIS_TEST_LANGUAGE names no row";
  const bool english = std::strcmp(words->language, "en") == 0;
  if (english) {
    // English is the sources' own: at most its plural forms are installed.
    EXPECT_TRUE(gInstalled.isEmpty() || gInstalled == ":/i18n/quorvantis_en.qm")
        << gInstalled.toStdString();
  } else {
    EXPECT_EQ(gInstalled.toStdString(),
              std::string(":/i18n/quorvantis_") + words->language + ".qm");
  }

  EXPECT_EQ(form->GameMenuButton->title().toStdString(), words->gameMenu);
  EXPECT_EQ(form->NewGameMenuButton->text(), TMainProjectForm::tr("New game"));
  if (english) {
    EXPECT_EQ(form->NewGameMenuButton->text().toStdString(), "New game");
  }
  const QList<QAction*> menus = form->menuBar()->actions();
  ASSERT_FALSE(menus.isEmpty());
  EXPECT_EQ(menus.last()->text().toStdString(), words->helpMenu);
  EXPECT_EQ(form->GameButton->text().toStdString(), words->newGame);

  ClickGameButton();
  EXPECT_EQ(form->GameButton->text().toStdString(), words->ready);
  // The dock as the window draws it holds this language's first line.
  const TDockTexts texts = DockTexts();
  EXPECT_EQ(texts.dragHint.toStdString(), words->dragHint);
  const int side = form->OpponentBoard->height();
  const float cell = form->State().FCellSize;
  QImage dock = MakeBoardImage(side);
  QImage scratch = MakeOverlayImage(2 * side + 200, side);
  TCanvas dockCanvas(&dock);
  TCanvas scratchCanvas(&scratch);
  DrawShipDock(dockCanvas, scratchCanvas, {side + 100, 0, 0, 0}, {4, 3, 2, 1}, cell,
               {U(words->dragHint), texts.turnHint, texts.times});
  EXPECT_EQ(form->OpponentBoard->Bitmap(), dock);
  if (english) {
    EXPECT_EQ(texts.turnHint.toStdString(), "Use space bar to rotate ship.");
    EXPECT_EQ(texts.times.toStdString(), "x");
  } else {
    EXPECT_NE(texts.turnHint.toStdString(), "Use space bar to rotate ship.");
  }

  PlaceWholeFleet();
  ClickGameButton();
  for (int cy = 0; cy < 10 && form->State().FBattle; ++cy) {
    for (int cx = 0; cx < 10 && form->State().FBattle; ++cx) Click(OnOpponentCell(cx, cy));
  }
  ASSERT_FALSE(form->State().FBattle);
  QImage banner = PlainBoard(form->State().FUserGrid);
  TCanvas bannerCanvas(&banner);
  bannerCanvas.brushStyle = TBrushStyle::Clear;
  bannerCanvas.SetFontSize(BannerFontSize(side));
  DrawEndBanner(bannerCanvas, U(words->you), side);
  EXPECT_EQ(form->UserBoard->Bitmap(), banner) << "the banner reads " << words->you;
}

}  // namespace

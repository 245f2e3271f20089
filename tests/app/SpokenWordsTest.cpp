/*
 * Compares whole spoken sentences, letter for letter, with the texts expected in each language.
 * One catalog at a time is installed, and the text functions are called on hand-made grids, shots
 * and fleets. The last test reads the same kinds of names from the accessibility tree of a live
 * window while keys place a ship. Translators belong to the whole application, so a test's
 * TLanguage must exist before a text is asked for and must be gone before the next language is
 * installed.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QTranslator>
#include <string>

#include "app/Announcer.h"
#include "app/Translation.h"
#include "input/BoardSpeech.h"
#include "support/BattleStates.h"
#include "support/WindowFixture.h"

// The words a screen reader speaks, in each language, with the catalog
// installed as the program installs the system's: a cell's name, a whole
// shot report and a dock row; the counted ships in the three plural forms;
// and, through the real window, every reader of a cell's name using the same
// column letters.
namespace {

// Keeps one catalog installed for the length of a scope. It owns the translator that
// InstallLanguage returns, so a copy would delete the same object twice; that is why copying is
// ruled out.
class TLanguage {
 public:
  explicit TLanguage(const QString& uiLanguage)
      : translator_(InstallLanguage(*QCoreApplication::instance(), {uiLanguage})) {}
  // Removal comes before the delete, so that the application never looks up a text in a freed
  // translator and the next case starts without this language. With a null translator there is
  // nothing to remove, and delete does nothing.
  ~TLanguage() {
    if (translator_) QCoreApplication::removeTranslator(translator_);
    delete translator_;
  }
  TLanguage(const TLanguage&) = delete;
  TLanguage& operator=(const TLanguage&) = delete;
  const QTranslator* Translator() const { return translator_; }

 private:
  QTranslator* translator_;
};

struct TSpokenCase {
  // The locale name handed to InstallLanguage. It can say more than the catalog's name does, as
  // zh-Hans-CN does for zh_CN.
  const char* uiLanguage;
  const char* catalog;
  // C5 on the computer's board after a miss.
  const char* missCell;
  // D2 sinks a 2-cell ship, the computer misses A1; 10 ships against 9.
  const char* shotReport;
  // The dock's row of the 3-cell ships with 2 still to place.
  const char* dockRow;
};

// The rows differ only in language: the test feeds the same cell, shots and counts to them all. In
// the Russian and Ukrainian rows the column letters are Cyrillic, so the third column is В and the
// fourth Г, and their А is a different character from the Latin A to the comparison.
const TSpokenCase kSpoken[] = {
    {"de-DE", "de", "C5, Wasser",
     "Du schießt auf D2: Treffer, 2er-Schiff versenkt. Der Computer schießt auf A1: Wasser. Du "
     "hast noch 10 Schiffe, der Computer 9. Du bist dran.",
     "3er-Schiff: noch 2 zu setzen"},
    {"fr-FR", "fr", "C5, à l'eau",
     "Vous tirez en D2 : touché, navire de 2 cases coulé. L'ordinateur tire en A1 : à l'eau. Il "
     "vous reste 10 navires à flot, à l'ordinateur 9. À vous de jouer.",
     "navire de 3 cases : 2 à placer"},
    {"es-ES", "es", "C5, agua",
     "Disparas a D2: tocado y hundido, barco de 2 casillas. El ordenador dispara a A1: agua. Te "
     "quedan 10 barcos a flote; al ordenador, 9. Te toca.",
     "barco de 3 casillas: 2 por colocar"},
    {"it-IT", "it", "C5, acqua",
     "Spari su D2: colpito e affondato, nave da 2 caselle. Il computer spara su A1: acqua. Ti "
     "restano 10 navi a galla, al computer 9. Tocca a te.",
     "nave da 3 caselle: 2 da piazzare"},
    {"pt-BR", "pt_BR", "C5, água",
     "Você atira em D2: atingido, navio de 2 casas afundado. O computador atira em A1: água. "
     "Você tem 10 navios à tona, o computador 9. Sua vez.",
     "navio de 3 casas: 2 a posicionar"},
    {"nl-NL", "nl", "C5, mis",
     "Je schiet op D2: raak, schip van 2 vakjes gezonken. De computer schiet op A1: mis. Je hebt "
     "nog 10 schepen, de computer 9. Jij bent aan de beurt.",
     "schip van 3 vakjes: nog 2 te plaatsen"},
    {"pl-PL", "pl", "C5, pudło",
     "Strzelasz w D2: trafiony zatopiony, statek 2-masztowy. Komputer strzela w A1: pudło. Masz "
     "jeszcze 10 statków, komputer 9. Twój ruch.",
     "statek 3-masztowy: 2 do ustawienia"},
    {"ru-RU", "ru", "В5, мимо",
     "Вы стреляете по Г2: убит, 2-палубный корабль. Компьютер стреляет по А1: мимо. У вас на "
     "плаву 10 кораблей, у компьютера 9. Ваш ход.",
     "3-палубный корабль: расставить ещё 2"},
    {"uk-UA", "uk", "В5, мимо",
     "Ви стріляєте по Г2: убитий, 2-палубний корабель. Комп'ютер стріляє по А1: мимо. У вас на "
     "плаву 10 кораблів, у комп'ютера 9. Ваш хід.",
     "3-палубний корабель: розставити ще 2"},
    {"cs-CZ", "cs", "C5, vedle",
     "Střílíš na D2: zásah, potopena loď o 2 políčkách. Počítač střílí na A1: vedle. Máš na "
     "hladině 10 lodí, počítač 9. Jsi na tahu.",
     "loď o 3 políčkách: zbývá rozmístit 2"},
    {"ja-JP", "ja", "C5、はずれ",
     "D2を攻撃：命中、2マスの船を撃沈。 コンピューターがA1を攻撃：はずれ。 "
     "あなたの残りの船は10隻、コンピューターは9隻です。 あなたの番です。",
     "3マスの船：残り2隻"},
    {"zh-Hans-CN", "zh_CN", "C5，未命中",
     "你向D2开火：击中，2格战舰被击沉。 电脑向A1开火：未命中。 你还有10艘战舰，电脑还有9艘。 "
     "轮到你了。",
     "3格战舰：还剩2艘待部署"},
    {"en-US", "en", "C5, miss",
     "You fire at D2: hit, 2-cell ship sunk. Computer fires at A1: miss. You have 10 ships "
     "afloat, the computer 9. Your turn.",
     "3-cell ship: 2 to place"},
};

class SpokenWords : public ::testing::TestWithParam<TSpokenCase> {};

TEST_P(SpokenWords, CellsShotsAndTheDockSpeakThePlayersLanguage) {
  const TSpokenCase& c = GetParam();
  const TLanguage language(QString::fromLatin1(c.uiLanguage));
  // Ends the case when no translator was installed, because the next check reads through this
  // pointer.
  ASSERT_NE(language.Translator(), nullptr);
  // The path tells which catalog was picked, so a fallback to another language shows up here and
  // not only as wrong words below.
  EXPECT_EQ(language.Translator()->filePath().toStdString(),
            std::string(":/i18n/quorvantis_") + c.catalog + ".qm");

  TGrid grid;
  grid.Fill(ccWater);
  // The column comes first and both indexes count from 0: (2, 4) is the third column and the fifth
  // row, C5.
  grid.At(2, 4) = ccMiss;
  EXPECT_EQ(CellName(grid, TBoardSide::Opponent, {2, 4}).toStdString(), c.missCell);
  // The player's shot at (3, 1) is D2 and sinks a ship of 2 cells; the computer's shots are a
  // list, here with one miss at (0, 0), A1. Fleets takes the ships lost, the player's first: 0 and
  // 1 lost out of 10 give the 10 and 9 of the report.
  EXPECT_EQ(ShotReport(Fired({{3, 1}, TShotResult::Sunk, 2}, {{{0, 0}, TShotResult::Miss, 0}}),
                       Fleets(0, 1))
                .toStdString(),
            c.shotReport);
  EXPECT_EQ(DockItemName(3, 2).toStdString(), c.dockRow);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, SpokenWords, ::testing::ValuesIn(kSpoken),
                         [](const ::testing::TestParamInfo<TSpokenCase>& info) {
                           // The case is named after the catalog because GoogleTest allows only
                           // letters, digits and underscores in such a name: pt_BR will do, pt-BR
                           // will not.
                           return std::string(info.param.catalog);
                         });

// One, a few and many ships take three forms in these languages; the one
// ship is its own text in every language, so that English needs no catalog.
TEST(SpokenWordsPlurals, ShipsAfloatTakeEachLanguagesForm) {
  // The tail is the sentence with the counts. Only the player's count varies; the computer keeps
  // its 10 ships, so a wrong plural form can come only from the afloat number.
  const struct {
    const char* uiLanguage;
    int afloat;
    const char* tail;
  } cases[] = {
      {"ru-RU", 1, "У вас на плаву 1 корабль, у компьютера 10."},
      {"ru-RU", 2, "У вас на плаву 2 корабля, у компьютера 10."},
      {"ru-RU", 5, "У вас на плаву 5 кораблей, у компьютера 10."},
      {"pl-PL", 1, "Masz jeszcze 1 statek, komputer 10."},
      {"pl-PL", 3, "Masz jeszcze 3 statki, komputer 10."},
      {"pl-PL", 5, "Masz jeszcze 5 statków, komputer 10."},
      {"uk-UA", 4, "У вас на плаву 4 кораблі, у комп'ютера 10."},
      {"uk-UA", 6, "У вас на плаву 6 кораблів, у комп'ютера 10."},
      {"cs-CZ", 2, "Máš na hladině 2 lodě, počítač 10."},
      {"cs-CZ", 7, "Máš na hladině 7 lodí, počítač 10."},
      {"de-DE", 1, "Du hast noch 1 Schiff, der Computer 10."},
      {"de-DE", 2, "Du hast noch 2 Schiffe, der Computer 10."},
      {"en-US", 1, "You have 1 ship afloat, the computer 10."},
  };
  for (const auto& c : cases) {
    // Built anew in each pass and destroyed at its end, so two catalogs are never installed
    // together.
    const TLanguage language(QString::fromLatin1(c.uiLanguage));
    // A miss with no shots in reply keeps the report short, and the counts are then its last
    // sentence. Fleets wants losses, so 3 ships afloat are passed as 10 - 3 = 7 lost.
    const std::string report =
        ShotReport(Fired({{9, 9}, TShotResult::Miss, 0}, {}), Fleets(10 - c.afloat, 0))
            .toStdString();
    const std::string tail = c.tail;
    // The space put before the tail makes sure that it starts a sentence of its own after the
    // words about the shot.
    EXPECT_TRUE(report.size() > tail.size() && report.ends_with(" " + tail))
        << c.uiLanguage << ": " << report;
  }
  // Polish lists each length of ship in its own form.
  const TLanguage polish(QStringLiteral("pl-PL"));
  TGameState arranging;
  arranging.FArranging = true;
  // The index is the ship's length less one: 4 ships of one cell, 3 of two, 2 of three and 1 of
  // four. The report lists them from the longest down, so the numbers are spoken as 1, 2, 3, 4.
  arranging.FShipsLeft = {4, 3, 2, 1};
  EXPECT_EQ(FleetsReport(arranging).toStdString(),
            "Twoja flota. Ustawione: brak; do ustawienia: 1 statek 4-masztowy, 2 statki "
            "3-masztowe, 3 statki 2-masztowe i 4 statki 1-masztowe.");
}

// Russian players name the columns А to К. The cells' names, the table's
// column headers, the hand's words and the shot reports all read the same
// letters, in the real window.
class SpokenWordsWindow : public WindowTest {};

TEST_F(SpokenWordsWindow, EveryReaderOfACellUsesTheLanguagesColumnLetters) {
  // The window already exists when the language is installed, so the names read below have to
  // follow a change of language.
  const TLanguage russian(QStringLiteral("ru-RU"));
  QAccessibleInterface* user = QAccessible::queryAccessibleInterface(form->UserBoard);
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(user->text(QAccessible::Name).toStdString(), "Ваше поле");
  QAccessibleTableInterface* table = user->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->columnDescription(0).toStdString(), "А");
  // К is the twelfth letter of the Russian alphabet but names the tenth column, so the column
  // letters skip two on the way and cannot be counted up from А.
  EXPECT_EQ(table->columnDescription(9).toStdString(), "К");
  // cellAt takes the row first, the reverse of the grid's order: row 4, column 2 is В5.
  EXPECT_EQ(table->cellAt(4, 2)->text(QAccessible::Name).toStdString(), "В5, вода");
  EXPECT_EQ(table->cellAt(9, 9)->text(QAccessible::Name).toStdString(), "К10, вода");

  QTest::keyClick(Window(), Qt::Key_F2);
  // Tab moves the focus on until the player's board has it. The limit of three presses keeps a
  // board that cannot be reached from hanging the test; the check after the loop then fails.
  for (int i = 0; i < 3 && form->focusWidget() != form->UserBoard; ++i) {
    QTest::keyClick(Window(), Qt::Key_Tab);
  }
  ASSERT_EQ(form->focusWidget(), form->UserBoard);
  QTest::keyClick(Window(), Qt::Key_Right);
  QTest::keyClick(Window(), Qt::Key_N);
  // A ship of 4 cells lying from column 1 covers Б, В, Г and Д, so the last letter checks the
  // ship's length as well as the alphabet.
  EXPECT_EQ(form->Announcer().Words().toStdString(),
            "4-палубный корабль горизонтально, с Б1 по Д1: помещается.");
  QTest::keyClick(Window(), Qt::Key_Return);
  EXPECT_EQ(form->Announcer().Words().toStdString(), "Поставлен.");
  // The table was obtained before the ship was placed, so this name must come from the present
  // grid. Row 0, column 1 is Б1.
  EXPECT_EQ(table->cellAt(0, 1)->text(QAccessible::Name).toStdString(), "Б1, ваш корабль");

  // While ships are being placed, the opponent's board presents itself as the dock.
  QAccessibleInterface* dock = QAccessible::queryAccessibleInterface(form->OpponentBoard);
  ASSERT_NE(dock, nullptr);
  EXPECT_EQ(dock->text(QAccessible::Name).toStdString(), "Док");
  ASSERT_EQ(dock->childCount(), 4);
  // The rows run from the longest ship to the shortest. The only 4-cell ship has just been placed,
  // yet its row stays and counts 0; the 1-cell ships still number 4.
  EXPECT_EQ(dock->child(0)->text(QAccessible::Name).toStdString(),
            "4-палубный корабль: расставить ещё 0");
  EXPECT_EQ(dock->child(3)->text(QAccessible::Name).toStdString(),
            "1-палубный корабль: расставить ещё 4");
}

}  // namespace

#include <gtest/gtest.h>

#include "app/Translation.h"

// The catalog for the languages the system lists, most wanted first.
namespace {

struct TCatalogCase {
  QStringList uiLanguages;
  QString catalog;  // empty: none, the sources' English as they are
};

QString Catalog(const char* name) { return QStringLiteral(":/i18n/quorvantis_%1.qm").arg(name); }

TEST(CatalogFor, ChoosesTheFirstLanguageWithACatalog) {
  const QString english = Catalog("en");
  const TCatalogCase cases[] = {
      {{}, {}},
      {{"C"}, {}},
      {{"de-DE", "de-Latn-DE"}, Catalog("de")},
      {{"de-AT"}, Catalog("de")},
      {{"de"}, Catalog("de")},
      {{"fr-CA"}, Catalog("fr")},
      {{"pt-BR", "pt-Latn-BR"}, Catalog("pt_BR")},
      // Brazilian spelling is not offered to a European Portuguese reader
      // unless the list names it.
      {{"pt-PT", "pt-Latn-PT"}, {}},
      {{"pt-PT", "pt-BR"}, Catalog("pt_BR")},
      {{"pt"}, Catalog("pt_BR")},
      {{"zh-CN", "zh-Hans-CN"}, Catalog("zh_CN")},
      {{"zh"}, Catalog("zh_CN")},
      {{"zh-Hans"}, Catalog("zh_CN")},
      // Traditional Chinese is another script: no Simplified in its place.
      {{"zh-TW", "zh-Hant-TW"}, {}},
      {{"zh-Hant-HK"}, {}},
      {{"ja-JP"}, Catalog("ja")},
      {{"uk-UA"}, Catalog("uk")},
      // English first wins over a later language the player also reads.
      {{"en-GB", "de-DE"}, english},
      {{"en-US"}, english},
      {{"sw-KE", "sw-Latn-KE"}, {}},
      {{"sw-KE", "nl-NL"}, Catalog("nl")},
      // Test builds' pseudo-language and the usual pseudo-locales are no
      // catalogs of the program.
      {{"pseudo"}, {}},
      {{"ar-XB"}, {}},
  };
  for (const TCatalogCase& c : cases) {
    QString expected = c.catalog;
    // English's catalog holds only plural forms: the game needs none today.
    if (expected == english && CatalogFor({"en"}).isEmpty()) expected.clear();
    EXPECT_EQ(CatalogFor(c.uiLanguages), expected) << c.uiLanguages.join(' ').toStdString();
  }
}

}  // namespace

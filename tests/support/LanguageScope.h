#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>

#include "app/Translation.h"
#include "support/PseudoTranslator.h"

// The pseudo-language's name where the tests list the catalogs' languages.
inline const QString kPseudo = QStringLiteral("pseudo");

// Every language the program carries a catalog for (English's, of its plural
// forms, among them), named as the catalog's file names it, then kPseudo.
inline QStringList CatalogLanguages() {
  QStringList languages;
  for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({"quorvantis_*.qm"})) {
    languages << file.mid(11, file.size() - 14);
  }
  languages << kPseudo;
  return languages;
}

// The catalog the program finds for a language (a catalog's name or a
// user-interface language such as "de-DE"), installed for as long as the
// scope lives; the pseudo-language's translator in its place for kPseudo.
class TLanguageScope {
 public:
  explicit TLanguageScope(const QString& language) {
    if (language == kPseudo) {
      translator_ = std::make_unique<TPseudoTranslator>();
    } else {
      translator_ = std::make_unique<QTranslator>();
      const QString catalog = CatalogFor({language});
      loaded_ = !catalog.isEmpty() && translator_->load(catalog) && !translator_->isEmpty();
    }
    QCoreApplication::installTranslator(translator_.get());
  }
  ~TLanguageScope() { QCoreApplication::removeTranslator(translator_.get()); }
  TLanguageScope(const TLanguageScope&) = delete;
  TLanguageScope& operator=(const TLanguageScope&) = delete;

  bool Loaded() const { return loaded_; }

 private:
  std::unique_ptr<QTranslator> translator_;
  bool loaded_ = true;
};

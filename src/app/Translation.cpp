#include "app/Translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTranslator>

namespace {

QString CatalogPath(const QString& name) {
  return QStringLiteral(":/i18n/quorvantis_%1.qm").arg(name);
}

}  // namespace

QString CatalogFor(const QStringList& uiLanguages) {
  for (const QString& tag : uiLanguages) {
    const QLocale locale(tag);
    // The sources are English; an English speaker who also reads German
    // wants the game in English.
    if (locale.language() == QLocale::English) {
      const QString plurals = CatalogPath(QStringLiteral("en"));
      return QFile::exists(plurals) ? plurals : QString();
    }
    // "pt-BR" names the catalog pt_BR; "de-AT" falls back to de; QLocale
    // completes a bare "zh" or a "zh-Hans-CN" to zh_CN.
    QString name = tag;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    for (const QString& candidate : {name, locale.name(), name.section(QLatin1Char('_'), 0, 0)}) {
      if (candidate.isEmpty()) continue;
      const QString path = CatalogPath(candidate);
      if (QFile::exists(path)) return path;
    }
  }
  return {};
}

QTranslator* InstallLanguage(QCoreApplication& application, const QStringList& uiLanguages) {
  const QString path = CatalogFor(uiLanguages);
  if (path.isEmpty()) return nullptr;
  auto* translator = new QTranslator(&application);
  if (!translator->load(path) || translator->isEmpty()) {
    delete translator;
    return nullptr;
  }
  QCoreApplication::installTranslator(translator);
  return translator;
}

QString InstallSystemLanguage(QCoreApplication& application) {
  const QTranslator* translator = InstallLanguage(application, QLocale::system().uiLanguages());
  return translator ? translator->filePath() : QString();
}

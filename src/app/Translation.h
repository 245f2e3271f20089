#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;
class QTranslator;

// The player's language is the system's: the first of its user-interface
// languages (most wanted first) that the game has a catalog for, English
// when that comes first or when none fits. Nothing is saved or asked.

// The catalog's resource path for these languages (as QLocale's
// uiLanguages() lists them); for English the catalog of its plural forms,
// empty when there is none.
QString CatalogFor(const QStringList& uiLanguages);

// Installs the catalog for these languages into the application, which owns
// it; null when there is none to load.
QTranslator* InstallLanguage(QCoreApplication& application, const QStringList& uiLanguages);

// Installs the catalog of the system's language into the application; done
// once, before any window is made. Returns the catalog's path, or empty.
QString InstallSystemLanguage(QCoreApplication& application);

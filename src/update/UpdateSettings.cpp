#include "UpdateSettings.h"

#ifndef QUORVANTIS_UPDATE_HOST
#define QUORVANTIS_UPDATE_HOST "updates.quorvantis.example"
#endif
#ifndef QUORVANTIS_UPDATE_PUBLIC_KEY
#define QUORVANTIS_UPDATE_PUBLIC_KEY ""
#endif

TUpdateSettings TUpdateSettings::FromBuild() {
  TUpdateSettings settings;
  settings.host = QStringLiteral(QUORVANTIS_UPDATE_HOST);
  settings.publicKey = QByteArrayLiteral(QUORVANTIS_UPDATE_PUBLIC_KEY);
  return settings;
}

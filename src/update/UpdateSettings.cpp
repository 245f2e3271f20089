#include "update/UpdateSettings.h"

#include <QRegularExpression>

#if defined(QUORVANTIS_UPDATE_TEST_TRUST) && defined(QUORVANTIS_UPDATE_TEST_CA)
#include "UpdateTestCa.h"
#endif

#ifndef QUORVANTIS_UPDATE_HOST
#define QUORVANTIS_UPDATE_HOST "updates.quorvantis.example"
#endif
#ifndef QUORVANTIS_UPDATE_PUBLIC_KEY
#define QUORVANTIS_UPDATE_PUBLIC_KEY ""
#endif

std::optional<THostSetting> ParseHostSetting(const QString& setting) {
  // The same form the build checks when it is configured.
  static const QRegularExpression kForm(QStringLiteral(
      "^(?:((?:[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}"
      "[A-Za-z0-9])?)*)|\\[([0-9A-Fa-f:.]+)\\])(?::([0-9]{1,5}))?$"));
  const QRegularExpressionMatch match = kForm.match(setting);
  if (!match.hasMatch()) {
    return std::nullopt;
  }
  THostSetting result;
  result.host = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
  if (match.hasCaptured(3) && !match.captured(3).isEmpty()) {
    result.port = match.captured(3).toInt();
    if (result.port < 1 || result.port > 65535) {
      return std::nullopt;
    }
  }
  return result;
}

TUpdateSettings TUpdateSettings::FromBuild() {
  TUpdateSettings settings;
  // The build refuses a malformed host when it is configured, so this
  // always parses in a built program.
  if (const auto host = ParseHostSetting(QStringLiteral(QUORVANTIS_UPDATE_HOST))) {
    settings.host = host->host;
    settings.port = host->port;
  }
  settings.publicKey = QByteArrayLiteral(QUORVANTIS_UPDATE_PUBLIC_KEY);
#if defined(QUORVANTIS_UPDATE_TEST_TRUST) && defined(QUORVANTIS_UPDATE_TEST_CA)
  settings.testCertificateAuthorities =
      QSslCertificate::fromData(QByteArray(kUpdateTestCaPem), QSsl::Pem);
#endif
  return settings;
}

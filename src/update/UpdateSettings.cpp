#include "update/UpdateSettings.h"

#include <QRegularExpression>

#include "update/VersionCheck.h"

#if defined(QUORVANTIS_UPDATE_TEST_TRUST) && defined(QUORVANTIS_UPDATE_TEST_CA)
#include "UpdateTestCa.h"
#endif

#ifndef QUORVANTIS_UPDATE_HOST
#define QUORVANTIS_UPDATE_HOST "updates.quorvantis.example"
#endif
#ifndef QUORVANTIS_UPDATE_PUBLIC_KEY
#define QUORVANTIS_UPDATE_PUBLIC_KEY ""
#endif
#ifndef QUORVANTIS_UPDATE_METADATA_MAX_AGE_DAYS
#define QUORVANTIS_UPDATE_METADATA_MAX_AGE_DAYS 30
#endif
#ifndef QUORVANTIS_VERSION_TEXT
#define QUORVANTIS_VERSION_TEXT ""
#endif

#if defined(_WIN32) && (defined(__x86_64__) || defined(_M_X64))
#define QUORVANTIS_PLATFORM "windows-x86_64"
#elif defined(__linux__) && defined(__x86_64__)
#define QUORVANTIS_PLATFORM "linux-x86_64"
#else
#define QUORVANTIS_PLATFORM ""
#endif

extern const char kReleaseStamp[] =
    "QUORVANTIS-RELEASE platform=" QUORVANTIS_PLATFORM " key=" QUORVANTIS_UPDATE_PUBLIC_KEY
    " version=Version " QUORVANTIS_VERSION_TEXT;

namespace {

// The value of one "name=" field of the release stamp, up to the next blank.
QByteArray StampField(const char* name) {
  const QByteArray stamp(kReleaseStamp);
  const QByteArray key = QByteArray(" ") + name + '=';
  const qsizetype start = stamp.indexOf(key);
  if (start < 0) {
    return {};
  }
  const qsizetype from = start + key.size();
  const qsizetype end = stamp.indexOf(' ', from);
  return stamp.mid(from, end < 0 ? -1 : end - from);
}

}  // namespace

QByteArray ThisPlatform() { return QByteArrayLiteral(QUORVANTIS_PLATFORM); }

QByteArray ProgramFilePath(const QByteArray& platform) {
  if (platform == kWindowsPlatform) {
    return kProgramFilePath;
  }
  if (platform == kLinuxPlatform) {
    return kLinuxProgramFilePath;
  }
  return {};
}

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
  settings.publicKey = StampField("key");
  settings.platform = ThisPlatform();
  settings.versionFileMaxAge = std::chrono::hours(24 * QUORVANTIS_UPDATE_METADATA_MAX_AGE_DAYS);
#if defined(QUORVANTIS_UPDATE_TEST_TRUST) && defined(QUORVANTIS_UPDATE_TEST_CA)
  settings.testCertificateAuthorities =
      QSslCertificate::fromData(QByteArray(kUpdateTestCaPem), QSsl::Pem);
#endif
  return settings;
}

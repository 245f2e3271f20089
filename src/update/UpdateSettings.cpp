#include "update/UpdateSettings.h"

#include <QStringView>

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

bool IsAsciiLetterOrDigit(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool IsAsciiHexDigit(QChar c) {
  return (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F') || (c >= u'0' && c <= u'9');
}

// Labels of 1 to 63 letters, digits and hyphens, neither starting nor ending
// with a hyphen, joined by single dots.
bool IsHostName(QStringView name) {
  qsizetype start = 0;
  while (true) {
    qsizetype end = name.indexOf(u'.', start);
    if (end < 0) {
      end = name.size();
    }
    const QStringView label = name.sliced(start, end - start);
    if (label.isEmpty() || label.size() > 63 || !IsAsciiLetterOrDigit(label.front()) ||
        !IsAsciiLetterOrDigit(label.back())) {
      return false;
    }
    for (const QChar c : label) {
      if (!IsAsciiLetterOrDigit(c) && c != u'-') {
        return false;
      }
    }
    if (end == name.size()) {
      return true;
    }
    start = end + 1;
  }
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
  // The same form the build checks when it is configured. Read by hand, as
  // the built setting is read at every start of the program, where a regular
  // expression would load and run PCRE's compiler first.
  QStringView rest(setting);
  THostSetting result;
  if (rest.startsWith(u'[')) {
    // An address in brackets: hexadecimal digits, colons and dots.
    const qsizetype close = rest.indexOf(u']');
    if (close < 2) {
      return std::nullopt;
    }
    const QStringView address = rest.sliced(1, close - 1);
    for (const QChar c : address) {
      if (!IsAsciiHexDigit(c) && c != u':' && c != u'.') {
        return std::nullopt;
      }
    }
    result.host = address.toString();
    rest = rest.sliced(close + 1);
  } else {
    const qsizetype colon = rest.indexOf(u':');
    const QStringView name = colon < 0 ? rest : rest.first(colon);
    if (!IsHostName(name)) {
      return std::nullopt;
    }
    result.host = name.toString();
    rest = rest.sliced(name.size());
  }
  if (!rest.isEmpty()) {
    // ":" and one to five digits of a port from 1 to 65535.
    const QStringView digits = rest.sliced(1);
    if (rest.front() != u':' || digits.isEmpty() || digits.size() > 5) {
      return std::nullopt;
    }
    for (const QChar c : digits) {
      if (c < u'0' || c > u'9') {
        return std::nullopt;
      }
    }
    result.port = digits.toInt();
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

#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#ifdef QUORVANTIS_UPDATE_TEST_TRUST
#include <QList>
#include <QSslCertificate>
#endif

#include <chrono>
#include <optional>

// Where and how the update service talks to its server. The shipped program
// only ever uses FromBuild(), whose values are compiled in; tests build their
// own to aim the service at a local server, with smaller limits.
struct TUpdateSettings {
  QString host;
  int port = -1;
#ifdef QUORVANTIS_UPDATE_TEST_TRUST
  // Test builds only: the certificate authorities the server's certificate
  // must chain to, instead of the system's. This member, and with it any way
  // to trust another certificate, exists only where the build defines
  // QUORVANTIS_UPDATE_TEST_TRUST, which the build does only when it builds
  // the tests (QUORVANTIS_BUILD_TESTS): a release build has no such member.
  // FromBuild() fills it from the file named by the CMake setting
  // UpdateTestCaFile, so a test can also build a whole program that trusts a
  // local server.
  QList<QSslCertificate> testCertificateAuthorities;
#endif
  std::chrono::milliseconds checkTimeLimit{15000};
  // The program download fails when no data arrives for the stall limit,
  // and in any case when it takes longer than the overall limit, which a
  // server sending a byte now and then cannot stretch.
  std::chrono::milliseconds downloadStallLimit{30000};
  std::chrono::milliseconds downloadTimeLimit{std::chrono::minutes(10)};
  // Caps on what each file may hold; a download stops as soon as more
  // arrives or more is announced.
  qint64 maxVersionFileBytes = 64 * 1024;
  qint64 maxSignatureBytes = 16 * 1024;
  qint64 maxProgramBytes = qint64(256) * 1024 * 1024;
  // The most a reply holds before the program reads it: the network stops
  // reading from the server while this much waits, so memory stays flat
  // however fast the server sends.
  qint64 readBufferBytes = 64 * 1024;
  // A minisign public key line; empty when the build was made without one.
  QByteArray publicKey;
  // A signed version file older than this is out of date: the check says so
  // instead of trusting it (the build setting UpdateMetadataMaxAge, in days).
  std::chrono::seconds versionFileMaxAge = std::chrono::hours(24 * 30);
  // The platform whose program this build downloads (kWindowsPlatform,
  // kLinuxPlatform); empty where none is published.
  QByteArray platform;

  static TUpdateSettings FromBuild();
};

struct THostSetting {
  QString host;
  int port = -1;
};

// The build setting UpdateHost: a host name or address, optionally with a
// port ("host", "host:8443", "127.0.0.1:8443", "[::1]:8443"); nothing else.
std::optional<THostSetting> ParseHostSetting(const QString& setting);

inline constexpr char kVersionFilePath[] = "/site/riveredoredivude/quorvantis/LastVersion.txt";
// Windows' program, under the name every installed copy requests.
inline constexpr char kProgramFilePath[] = "/site/riveredoredivude/quorvantis/Quorvantis.txt";
// The Linux program: built on Debian 12 for x86-64 against the system's Qt 6
// and libsodium, so it runs where those libraries are installed.
inline constexpr char kLinuxProgramFilePath[] =
    "/site/riveredoredivude/quorvantis/Quorvantis-linux-x86_64.txt";
inline constexpr char kLinuxPlatform[] = "linux-x86_64";
// Beside each served file, its signature: the file's path and this suffix.
inline constexpr char kSignatureSuffix[] = ".minisig";

// The platform this program was built for, as published: kWindowsPlatform or
// kLinuxPlatform; empty for any other, which has no published program.
QByteArray ThisPlatform();

// The served path of a platform's program; empty for a platform without one.
QByteArray ProgramFilePath(const QByteArray& platform);

// The text compiled into the program for scripts/publish-release, which reads
// it from the built file: "QUORVANTIS-RELEASE platform=P key=K version=LINE",
// with the platform this build downloads the program of, its update key
// (empty without one) and the version line its About dialog shows. The
// service reads its key from here too, so the key the publisher checks is
// the one the program uses.
extern const char kReleaseStamp[];

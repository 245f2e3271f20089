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
inline constexpr char kProgramFilePath[] = "/site/riveredoredivude/quorvantis/Quorvantis.txt";
inline constexpr char kSignatureSuffix[] = ".minisig";

#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QString>

#include <chrono>

// Where and how the update service talks to its server. The shipped program
// only ever uses FromBuild(), whose values are compiled in; the other fields
// exist so that tests can aim the service at a local server they trust.
struct TUpdateSettings {
  QString host;
  int port = -1;
  // Empty: the system's certificate authorities.
  QList<QSslCertificate> certificateAuthorities;
  std::chrono::milliseconds checkTimeLimit{15000};
  // The program download has no overall limit, since its size and the line
  // speed are unknown; it fails when no data arrives for this long.
  std::chrono::milliseconds downloadStallLimit{30000};
  // A minisign public key line; empty when the build was made without one.
  QByteArray publicKey;

  static TUpdateSettings FromBuild();
};

inline constexpr char kVersionFilePath[] = "/site/riveredoredivude/quorvantis/LastVersion.txt";
inline constexpr char kProgramFilePath[] = "/site/riveredoredivude/quorvantis/Quorvantis.txt";
inline constexpr char kSignatureSuffix[] = ".minisig";

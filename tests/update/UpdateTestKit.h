#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "update/UpdateReport.h"
#include "update/UpdateSettings.h"

// Runs a tool to completion; false (with a test failure) if it did not exit 0.
bool RunTool(const QString& program, const QStringList& arguments,
             const QString& workingDirectory = {});

QByteArray ReadAll(const QString& path);
bool WriteAll(const QString& path, const QByteArray& data);

// A throwaway certificate authority, a server certificate for 127.0.0.1, two
// minisign key pairs and a local HTTPS server, all made for one test process.
class TUpdateTestServer {
 public:
  static TUpdateTestServer& Instance();
  static void Shutdown();

  ~TUpdateTestServer();

  int Port() const { return port_; }
  // Settings that reach this server and trust its authority only.
  TUpdateSettings Settings(std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) const;
  QByteArray PublicKey() const { return publicKey_; }
  QByteArray OtherPublicKey() const { return otherPublicKey_; }

  // name is relative to the update folder on the server.
  void Publish(const QString& name, const QByteArray& data);
  void Unpublish(const QString& name);
  void SetMarker(const QString& name, const QString& marker, bool on);
  // Signs a published file as the publisher does, writing name + ".minisig".
  void Sign(const QString& name, const QByteArray& trustedComment, bool otherKey = false);
  // Publishes the version file with its dated signature, signed at the given
  // time (seconds since 1970 UTC; now when not given), and, unless this
  // platform's program is signed already, a stand-in program signed for the
  // file's first line.
  void PublishVersionFile(const QByteArray& content, std::optional<qint64> signedAt = {});
  QString SecretKeyPath(bool otherKey = false) const;
  QString PublishedPath(const QString& name) const;
  // The server's document root.
  QString Root() const { return root_; }
  // A certificate for 127.0.0.1 from this server's authority, valid only
  // between the two dates (openssl's YYYYMMDDHHMMSSZ): the path of its chain
  // (the certificate, then the authority's) for the server to send. Its key
  // is the server's own (ServerKeyPath).
  QString CertificateChainValidBetween(const QString& name, const QString& start,
                                       const QString& end);
  QString ServerKeyPath() const { return dir_.path() + "/server.key"; }
  void ClearAll();
  QStringList Requests() const;
  // Each request's path and its Accept-Encoding header, tab-separated.
  QStringList RequestHeaders() const;

 private:
  TUpdateTestServer();

  QTemporaryDir dir_;
  QString root_;
  QProcess server_;
  // The server when a tool bridge runs it; closing the connection ends it.
  std::unique_ptr<QTcpSocket> bridgedServer_;
  int port_ = -1;
  QByteArray publicKey_;
  QByteArray otherPublicKey_;
  QByteArray caPem_;

  static std::unique_ptr<TUpdateTestServer> sInstance;
};

// The installed program's file name on this platform.
#ifdef _WIN32
inline const QString kProgramName = QStringLiteral("Quorvantis.exe");
#else
inline const QString kProgramName = QStringLiteral("Quorvantis");
#endif

// Installs `content` as an executable program named kProgramName in `folder`,
// and points QUORVANTIS_RAN_MARKER at a file in `markerFolder`, which the
// published test program writes when it is started. Returns the program's
// path and the marker's.
struct TInstalledProgram {
  QString path;
  QString ranMarker;
};
TInstalledProgram InstallProgram(const QTemporaryDir& folder, const QTemporaryDir& markerFolder,
                                 const QByteArray& content);

// A case against the one local server, cleared of what an earlier case
// published.
class TUpdateServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server = &TUpdateTestServer::Instance();
    ASSERT_GT(server->Port(), 0);
    server->ClearAll();
  }

  TUpdateTestServer* server = nullptr;
};

// The same with an installed copy of the program (InstallProgram, with the
// suite's contents) in a folder of its own.
class TInstalledProgramTest : public TUpdateServerTest {
 protected:
  explicit TInstalledProgramTest(QByteArray installedContent)
      : installedContent_(std::move(installedContent)) {}

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(TUpdateServerTest::SetUp());
    const TInstalledProgram installed =
        InstallProgram(programFolder, markerFolder, installedContent_);
    programPath = installed.path;
    ranMarker = installed.ranMarker;
  }

  QTemporaryDir programFolder;
  QTemporaryDir markerFolder;
  QString programPath;
  QString ranMarker;

 private:
  QByteArray installedContent_;
};

// The served file name of this build's program, and the trusted comment its
// signature carries for a version line.
QString ServedProgramName();
QByteArray ProgramComment(const QByteArray& line);

// A host name that no resolver knows: only the test proxy takes it to the
// local server, whose certificate names it.
inline constexpr char kMadeUpHost[] = "updates.quorvantis.test";
// Made-up hosts the test proxy asks a password for, and refuses to reach.
inline constexpr char kPasswordHost[] = "locked.quorvantis.test";
inline constexpr char kRefusedHost[] = "refused.quorvantis.test";

// A local HTTP CONNECT proxy that tunnels kMadeUpHost to the test server,
// asks a password for kPasswordHost, refuses every other host and logs every
// request line.
class TConnectProxy {
 public:
  explicit TConnectProxy(int serverPort);
  ~TConnectProxy();

  int Port() const { return port_; }
  QStringList Requests() const;

 private:
  QTemporaryDir dir_;
  QString log_;
  QProcess process_;
  std::unique_ptr<QTcpSocket> bridged_;
  int port_ = -1;
};

// Starts a Python helper that prints its port on its first output line, and
// returns the port (-1 after a test failure). Under Wine a tool bridge runs
// it, for as long as `bridged` stays open.
int StartPortReporter(QProcess& process, std::unique_ptr<QTcpSocket>& bridged,
                      const QStringList& pythonArguments, const char* what);

// A port on 127.0.0.1 where nothing listens.
int UnusedPort();

class TAboutForm;
class TNotificationForm;
class TUpdateService;
class TUpdateSuggestionForm;

// The main window stand-in, the three dialogs and the service, wired as the
// program wires them, with the About caption completed as at start-up.
struct TWindowSet {
  TWindowSet(const TUpdateSettings& settings, const QString& programPath = {});
  ~TWindowSet();

  // Runs one check to its end.
  bool Check();
  // Clicks "Yes" and waits for the update's end; true if the new program started.
  bool ClickYes();
  // Waits for the service's next report.
  bool WaitForReport(int milliseconds = 15000);

  QWidget main;
  TAboutForm* about;
  TUpdateSuggestionForm* suggestion;
  TNotificationForm* notification;
  std::unique_ptr<TUpdateService> service;
  std::optional<TUpdateReport> lastReport;
  int reports = 0;
};

// The notification dialog shows its whole message: the label holds every
// line of it and lies within the dialog, above the button.
void ExpectMessageWhole(const TNotificationForm& notification);

bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 10000);

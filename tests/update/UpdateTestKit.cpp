/*
 * Builds the surroundings of the update tests: a local TLS server with certificates and signing
 * keys made for the run, a proxy, and the program's windows wired to an update service. The server
 * process serves files from a temporary folder, so publishing, signing and clearing are plain file
 * operations that need no restart, and its logs are read back from the same folder. Tests take the
 * address, authority and public key from Settings(), give them to a TWindowSet, and wait there for
 * reports. Waiting runs the event loop, since the service answers through signals. A failing
 * helper tool is recorded as a test failure where it happens.
 */
#include "UpdateTestKit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QTcpServer>
#include <QTest>
#include <algorithm>

#include "app/About.h"
#include "app/Notification.h"
#include "app/SecondaryWindows.h"
#include "update/UpdateService.h"
#include "update/Updatesuggestion.h"
#include "update/VersionCheck.h"

// Empty until the first Instance() and again after Shutdown(), so a run that needs no server
// starts none.
std::unique_ptr<TUpdateTestServer> TUpdateTestServer::sInstance;

namespace {

// Relative to root_. The constructor creates this folder, and PublishedPath() and ClearAll() work
// in it, so all three must agree.
constexpr char kUpdateFolder[] = "site/riveredoredivude/quorvantis";

// Under Wine, openssl, minisign and Python are Linux programs, which a Windows
// process can start but cannot wait for; scripts/check-windows runs them
// through a bridge on 127.0.0.1 (tests/windows/tool_bridge.py) instead.
int ToolBridgePort() { return qEnvironmentVariableIntValue("QUORVANTIS_TOOL_BRIDGE"); }

// Sends one request line and reads one reply line. Any failure, be it no connection, no full line
// in time or bad JSON, ends as an empty object, so callers must choose defaults that count as
// failure. The caller owns the socket because StartPortReporter() keeps its connection open after
// the reply.
QJsonObject AskToolBridge(QTcpSocket& socket, const QString& mode, const QString& program,
                          const QStringList& arguments, const QString& workingDirectory,
                          int milliseconds) {
  socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(ToolBridgePort()));
  if (!socket.waitForConnected(10000)) {
    return {};
  }
  const QJsonObject request{{"mode", mode},
                            {"program", program},
                            {"arguments", QJsonArray::fromStringList(arguments)},
                            {"cwd", workingDirectory}};
  // Compact JSON has no raw line break, even inside strings, so the added newline marks the end of
  // the request.
  socket.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
  QDeadlineTimer deadline(milliseconds);
  // One read may bring only part of the line, so this goes on until a whole line is there, the
  // time is up or the other side has closed.
  while (!socket.canReadLine() && !deadline.hasExpired() &&
         socket.state() == QAbstractSocket::ConnectedState) {
    // The time left can reach 0 between the loop's test and this call; the wait is then 1 ms, and
    // the loop's test ends it.
    socket.waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
  }
  return QJsonDocument::fromJson(socket.readLine()).object();
}

}  // namespace

// Starts a Python script that prints its port as its first line. Only one of the two handles comes
// into use: bridged when the tool bridge is set, process otherwise, and the caller must keep both
// as long as the script is to run. A result of 0 or less means failure, which has then been
// recorded already.
int StartPortReporter(QProcess& process, std::unique_ptr<QTcpSocket>& bridged,
                      const QStringList& pythonArguments, const char* what) {
  int port = -1;
  if (ToolBridgePort() > 0) {
    bridged = std::make_unique<QTcpSocket>();
    // A missing or non-numeric line turns into 0, which the check at the end reports.
    port = AskToolBridge(*bridged, "serve", "python3", pythonArguments, {}, 10000)
               .value("line")
               .toString()
               .toInt();
  } else {
    // Errors of the script show up in the test's own output, while its standard output stays
    // readable here for the port.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start("python3", pythonArguments);
    if (!process.waitForStarted(10000)) {
      ADD_FAILURE() << what << " did not start";
      return -1;
    }
    // Each pass waits up to 10 seconds for more output; the loop ends on a full line, on silence
    // or when the script exits.
    while (!process.canReadLine() && process.waitForReadyRead(10000)) {
    }
    port = process.readLine().trimmed().toInt();
  }
  if (port <= 0) {
    ADD_FAILURE() << what << " did not report its port";
  }
  return port;
}

// Runs a tool to its end and returns true only for exit code 0. A failure is recorded with the
// tool's error output but does not stop the test, so callers that depend on the result must look
// at it. Relative file names in the arguments resolve against workingDirectory.
bool RunTool(const QString& program, const QStringList& arguments,
             const QString& workingDirectory) {
  if (ToolBridgePort() > 0) {
    QTcpSocket socket;
    const QJsonObject reply =
        AskToolBridge(socket, "run", program, arguments, workingDirectory, 60000);
    // The default of -1 makes an empty reply from the bridge count as a failure; a default of 0
    // would pass it off as success.
    if (reply.value("exit").toInt(-1) != 0) {
      ADD_FAILURE() << program.toStdString() << " " << arguments.join(' ').toStdString()
                    << " failed through the tool bridge: "
                    << reply.value("stderr").toString().toStdString();
      return false;
    }
    return true;
  }
  QProcess process;
  process.setWorkingDirectory(workingDirectory);
  process.start(program, arguments);
  // The first test also catches a program that could not be started. The exit code means something
  // only after a normal exit, so it is read last.
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    ADD_FAILURE() << program.toStdString() << " " << arguments.join(' ').toStdString()
                  << " failed: " << process.readAllStandardError().toStdString();
    return false;
  }
  return true;
}

// A file that cannot be opened reads as empty, the same as an empty file. Requests() relies on
// this before the first request is logged.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole file, creating it if needed; a partial write counts as failure.
bool WriteAll(const QString& path, const QByteArray& data) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

TUpdateTestServer& TUpdateTestServer::Instance() {
  if (!sInstance) {
    sInstance.reset(new TUpdateTestServer());
  }
  return *sInstance;
}

// Calling this twice does no harm, as the second call finds no server. An Instance() after it
// would start a new server with new keys and a new port.
void TUpdateTestServer::Shutdown() { sInstance.reset(); }

namespace {

// What the suite needs around every case: a successful update closes the
// main window and the tests go on after it; the one server ends with the run.
class TUpdateSuiteEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { QApplication::setQuitOnLastWindowClosed(false); }
  void TearDown() override { TUpdateTestServer::Shutdown(); }
};

// The initializer registers the environment before main() runs; the variable exists only for that.
// GoogleTest owns the object and deletes it.
[[maybe_unused]] ::testing::Environment* const kUpdateSuiteEnvironment =
    ::testing::AddGlobalTestEnvironment(new TUpdateSuiteEnvironment);

}  // namespace

// The steps depend on each other's files: the authority must exist before it signs the server's
// certificate, the chain needs both certificates, and the server starts last because it is given
// the finished files.
TUpdateTestServer::TUpdateTestServer() {
  const QString dir = dir_.path();
  root_ = dir + QStringLiteral("/www");
  QDir().mkpath(root_ + QLatin1Char('/') + QLatin1String(kUpdateFolder));

  const QString openssl = QStringLiteral("openssl");
  // Each test program has an authority of its own name, so that no chain
  // engine can take one program's authority for another's.
  //
  // The authority's key is RSA: it signs the server's certificate, and Wine's
  // certificate check (crypt32 up to at least 8.0) refuses a valid ECDSA
  // signature whose r or s has a leading zero byte, about one signature in
  // 128. The server's certificate was then "not trusted (The signature of
  // the certificate is invalid)" for the whole test program. An RSA signature
  // has one fixed length. (Windows itself reads both forms right.)
  const QString authority =
      QStringLiteral("/CN=Quorvantis test authority %1").arg(QCoreApplication::applicationPid());
  RunTool(openssl,
          {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.crt",
           "-days", "2", "-subj", authority, "-addext", "basicConstraints=critical,CA:TRUE",
           "-addext", "keyUsage=critical,keyCertSign,cRLSign"},
          dir);
  // Makes only a key and a signing request. The request stays in the folder, and
  // CertificateChainValidBetween() uses it again.
  RunTool(openssl,
          {"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes", "-keyout",
           "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1"},
          dir);
  // A client compares the host it asked for with these names: the address for direct connections,
  // as in Settings(), and kMadeUpHost for connections through TConnectProxy.
  WriteAll(dir + "/server.ext", "subjectAltName=IP:127.0.0.1,DNS:" + QByteArray(kMadeUpHost) +
                                    "\nextendedKeyUsage=serverAuth\n"
                                    "basicConstraints=CA:FALSE\n");
  RunTool(openssl,
          {"x509", "-req", "-in", "server.csr", "-CA", "ca.crt", "-CAkey", "ca.key",
           "-CAcreateserial", "-out", "server.crt", "-days", "2", "-extfile", "server.ext"},
          dir);
  caPem_ = ReadAll(dir + "/ca.crt");
  // The server sends its whole chain, as real servers do: Windows' TLS
  // builds the chain to an authority the program trusts only from
  // certificates it was sent.
  WriteAll(dir + "/chain.crt", ReadAll(dir + "/server.crt") + caPem_);

  // -W leaves the secret key without a password, so Sign() can run with nobody to type one.
  RunTool("minisign", {"-G", "-p", "publisher.pub", "-s", "publisher.key", "-W"}, dir);
  // Signatures by this second key are well formed but do not match the publicKey_ that Settings()
  // hands out.
  RunTool("minisign", {"-G", "-p", "other.pub", "-s", "other.key", "-W"}, dir);
  // A minisign public key file has a comment on its first line and the key on its second, hence
  // index 1.
  publicKey_ = ReadAll(dir + "/publisher.pub").split('\n').value(1);
  otherPublicKey_ = ReadAll(dir + "/other.pub").split('\n').value(1);

  port_ = StartPortReporter(server_, bridgedServer_,
                            {QStringLiteral(QUORVANTIS_TEST_SERVER_SCRIPT), root_,
                             dir + "/chain.crt", dir + "/server.key"},
                            "the test server");
}

// Issues another certificate for the server's existing key, valid between the two dates, and
// returns the path of its chain file. The dates go to openssl unchanged. The name becomes a file
// name: "old" gives old.crt and old-chain.crt, so it must not be "ca", "server" or "chain", whose
// .crt files are already in use.
QString TUpdateTestServer::CertificateChainValidBetween(const QString& name, const QString& start,
                                                        const QString& end) {
  const QString dir = dir_.path();
  // openssl's x509 command sets only the length of validity; its ca command
  // takes both dates, and wants a database of what it issued.
  WriteAll(dir + "/index.txt", {});
  // With the database emptied and the serial number set back, each call works as if it were the
  // first.
  WriteAll(dir + "/serial", "1000\n");
  WriteAll(dir + "/ca.cnf",
           "[ca]\ndefault_ca = test\n[test]\ndatabase = index.txt\nnew_certs_dir = .\n"
           "serial = serial\ndefault_md = sha256\npolicy = any\nunique_subject = no\n"
           "[any]\ncommonName = supplied\n");
  RunTool(QStringLiteral("openssl"),
          {"ca", "-batch", "-config", "ca.cnf", "-cert", "ca.crt", "-keyfile", "ca.key", "-in",
           "server.csr", "-out", name + ".crt", "-startdate", start, "-enddate", end, "-extfile",
           "server.ext", "-notext"},
          dir);
  const QString chain = dir + "/" + name + "-chain.crt";
  WriteAll(chain, ReadAll(dir + "/" + name + ".crt") + caPem_);
  return chain;
}

// The process must be gone before the members are destroyed. If the server runs through the
// bridge, server_ was never started and both calls return at once.
TUpdateTestServer::~TUpdateTestServer() {
  server_.kill();
  server_.waitForFinished(5000);
}

// One limit serves both for the check and for a stalled download, so a short value makes either
// time out quickly.
TUpdateSettings TUpdateTestServer::Settings(std::chrono::milliseconds limit) const {
  TUpdateSettings settings;
  settings.host = QStringLiteral("127.0.0.1");
  settings.port = port_;
  settings.testCertificateAuthorities = QSslCertificate::fromData(caPem_, QSsl::Pem);
  settings.checkTimeLimit = limit;
  settings.downloadStallLimit = limit;
  settings.publicKey = publicKey_;
  settings.platform = ThisPlatform();
  return settings;
}

QString TUpdateTestServer::PublishedPath(const QString& name) const {
  return root_ + QLatin1Char('/') + QLatin1String(kUpdateFolder) + QLatin1Char('/') + name;
}

// A failed assertion here leaves only this method; the caller goes on.
void TUpdateTestServer::Publish(const QString& name, const QByteArray& data) {
  ASSERT_TRUE(WriteAll(PublishedPath(name), data));
}

void TUpdateTestServer::Unpublish(const QString& name) { QFile::remove(PublishedPath(name)); }

// A marker is an empty file named after the published one: the marker "x" on "a.txt" is "a.txt.x".
// ClearAll() removes markers along with the rest.
void TUpdateTestServer::SetMarker(const QString& name, const QString& marker, bool on) {
  const QString path = PublishedPath(name) + QLatin1Char('.') + marker;
  if (on) {
    WriteAll(path, {});
  } else {
    QFile::remove(path);
  }
}

QString TUpdateTestServer::SecretKeyPath(bool otherKey) const {
  return dir_.path() + (otherKey ? "/other.key" : "/publisher.key");
}

// Writes the signature beside the file as name.minisig. The file must be published first, and
// signed again after each change, since the signature covers its content.
void TUpdateTestServer::Sign(const QString& name, const QByteArray& trustedComment, bool otherKey) {
  // The comment's bytes reach minisign as they are: the arguments are
  // passed in UTF-8.
  const QString text = QString::fromUtf8(trustedComment);
  // Bytes that are not valid UTF-8 do not survive the round trip, and are then read as Latin-1,
  // one character for each byte, instead of turning into replacement characters.
  RunTool("minisign",
          {"-S", "-s", SecretKeyPath(otherKey), "-m", PublishedPath(name), "-t",
           text.toUtf8() == trustedComment ? text : QString::fromLatin1(trustedComment)});
}

// Without signedAt the signature carries the present time, in seconds since 1970. The comment also
// holds the content's first line, so the file and its signature name the same version.
void TUpdateTestServer::PublishVersionFile(const QByteArray& content,
                                           std::optional<qint64> signedAt) {
  Publish(QStringLiteral("LastVersion.txt"), content);
  Sign(QStringLiteral("LastVersion.txt"),
       VersionFileTrustedComment(signedAt.value_or(QDateTime::currentSecsSinceEpoch()),
                                 FirstLine(content)));
  // A release serves this platform's program beside the version file, and
  // the check looks for its signature before it offers the version. A test
  // that publishes its own program, or none, does so after this.
  const QString program = ServedProgramName();
  const QByteArray standIn = "a stand-in for the published program\n";
  if (!QFile::exists(PublishedPath(program + ".minisig")) ||
      ReadAll(PublishedPath(program)) == standIn) {
    Publish(program, standIn);
    Sign(program, ProgramComment(FirstLine(content)));
  }
}

// Writes a program file to be updated and announces the marker's path in the environment, which
// processes started from here inherit. The marker itself is not created. The variable stays set
// until a later call replaces it.
TInstalledProgram InstallProgram(const QTemporaryDir& folder, const QTemporaryDir& markerFolder,
                                 const QByteArray& content) {
  TInstalledProgram installed{folder.path() + "/" + kProgramName, markerFolder.path() + "/ran"};
  EXPECT_TRUE(WriteAll(installed.path, content));
  // A newly written file has no execute permission on Unix, so it is added to the permissions
  // already there.
  QFile::setPermissions(installed.path, QFile::permissions(installed.path) | QFile::ExeOwner);
  qputenv("QUORVANTIS_RAN_MARKER", QFile::encodeName(installed.ranMarker));
  return installed;
}

// Only the part after the last slash: "a/b/c" gives "c". The tests publish under this bare name.
QString ServedProgramName() {
  return QString::fromLatin1(ProgramFilePath(ThisPlatform())).section(QLatin1Char('/'), -1);
}

QByteArray ProgramComment(const QByteArray& line) {
  return ExpectedTrustedComment(line, ThisPlatform());
}

// Removes published files, signatures, markers and both logs, while the server keeps running with
// its keys and port. Requests() and RequestHeaders() start from nothing afterwards.
void TUpdateTestServer::ClearAll() {
  QDir folder(root_ + QLatin1Char('/') + QLatin1String(kUpdateFolder));
  for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden)) {
    folder.remove(entry);
  }
  QFile::remove(root_ + "/requests.log");
  QFile::remove(root_ + "/headers.log");
}

QStringList TUpdateTestServer::RequestHeaders() const {
  // Latin-1 maps each byte to one character, so no byte of a header is lost; skipping empty parts
  // drops the one after the last newline.
  return QString::fromLatin1(ReadAll(root_ + "/headers.log")).split('\n', Qt::SkipEmptyParts);
}

QStringList TUpdateTestServer::Requests() const {
  return QString::fromLatin1(ReadAll(root_ + "/requests.log")).split('\n', Qt::SkipEmptyParts);
}

// Port 0 lets the system choose a free port. The probe closes on return, so a connection to that
// port should then be refused.
int UnusedPort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

TWindowSet::TWindowSet(const TUpdateSettings& settings, const QString& programPath)
    : about(new TAboutForm(&main)),
      suggestion(new TUpdateSuggestionForm(&main)),
      notification(new TNotificationForm(&main)),
      service(std::make_unique<TUpdateService>(&main, suggestion, settings, programPath)) {
  ConnectUpdateReports(*service, *notification, main);
  // The counter is what the waiting methods watch, since lastReport alone cannot tell a new report
  // from an earlier one with the same content.
  QObject::connect(service.get(), &TUpdateService::reported, notification,
                   [this](const TUpdateReport& report) {
                     lastReport = report;
                     ++reports;
                   });
  main.setGeometry(0, 50, 1100, 501);
  main.show();
  about->CompleteVersionLabel("0.13.1.0 (beta)");
}

// The service holds pointers to main and suggestion, so it goes first, whatever the order of the
// members.
TWindowSet::~TWindowSet() { service.reset(); }

// Counts only reports that arrive after this call. Check() and ClickYes() take their count before
// the click instead, so that a report sent during the click itself is not missed.
bool TWindowSet::WaitForReport(int milliseconds) {
  const int before = reports;
  return WaitUntil([&] { return reports > before; }, milliseconds);
}

// True means that a report came, not that the check succeeded; the outcome is in lastReport.
bool TWindowSet::Check() {
  const int before = reports;
  service->UpdatesCheckClick(about->VersionText());
  return WaitUntil([&] { return reports > before; }, 15000);
}

// Needs an offer on screen, normally after Check(). False covers both no report in time, which is
// recorded as a failure, and an update that ended with an outcome other than Started, which is
// not.
bool TWindowSet::ClickYes() {
  const int before = reports;
  QTest::mouseClick(suggestion->AgreeButton, Qt::LeftButton);
  if (!WaitUntil([&] { return reports > before; }, 15000)) {
    ADD_FAILURE() << "the update did not end";
    return false;
  }
  // lastReport is set whenever the counter rises, so it holds a value here.
  return lastReport->outcome == TUpdateOutcome::Started;
}

// The script gets the log path and then one host=value pair for each host name: with server port
// 4443 the first pair is kMadeUpHost followed by "=4443".
TConnectProxy::TConnectProxy(int serverPort) {
  log_ = dir_.path() + QStringLiteral("/proxy.log");
  port_ = StartPortReporter(process_, bridged_,
                            {QStringLiteral(QUORVANTIS_TEST_PROXY_SCRIPT), log_,
                             QStringLiteral("%1=%2").arg(kMadeUpHost).arg(serverPort),
                             QStringLiteral("%1=password").arg(kPasswordHost)},
                            "the proxy");
}

TConnectProxy::~TConnectProxy() {
  process_.kill();
  process_.waitForFinished(5000);
}

QStringList TConnectProxy::Requests() const {
  return QString::fromLatin1(ReadAll(log_)).split('\n', Qt::SkipEmptyParts);
}

// Checks that a message is shown uncut: inside the dialog, clear of the button and no larger than
// its label.
void ExpectMessageWhole(const TNotificationForm& notification) {
  const QLabel* label = notification.NotificationTextLabel;
  const QString text = label->text();
  SCOPED_TRACE(text.toStdString());
  EXPECT_FALSE(text.isEmpty());
  // The label lies inside the dialog with room above the button...
  EXPECT_TRUE(notification.rect().contains(label->geometry()));
  EXPECT_LE(label->geometry().bottom(), notification.AgreeButton->geometry().top());
  // ...and is large enough for its text: every line as wide as the font
  // draws it, and all lines as tall.
  const QFontMetrics metrics(label->font());
  // Lays the text out at the label's real width with practically unlimited height, wrapping only
  // if the label does. Too many lines then show as excess height, and a word or unwrapped line
  // that is too long as excess width.
  const QRect needed = metrics.boundingRect(
      QRect(0, 0, label->width(), 100000),
      int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0), text);
  EXPECT_LE(needed.width(), label->width());
  EXPECT_LE(needed.height(), label->height());
}

// Runs the event loop between tests of the condition, so network replies and signals arrive while
// it waits. The condition is tested before the deadline: one that already holds succeeds even with
// 0 ms, and it gets a last test after time runs out. With 50 ms the tests fall at about 0, 20, 40
// and 60 ms.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds) {
  QDeadlineTimer deadline(milliseconds);
  while (!condition()) {
    if (deadline.hasExpired()) {
      return false;
    }
    QTest::qWait(20);
  }
  return true;
}

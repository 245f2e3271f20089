#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTimer>

#include "UpdateTestKit.h"
#include "app/Notification.h"
#include "update/SelfUpdate.h"
#include "update/UpdateClient.h"
#include "update/UpdateService.h"
#include "update/Updatesuggestion.h"

namespace {

// Sets an environment variable for one scope.
class TEnvironment {
 public:
  TEnvironment(const char* name, const QByteArray& value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    qputenv(name, value);
  }
  ~TEnvironment() {
    if (had_) {
      qputenv(name_, old_);
    } else {
      qunsetenv(name_);
    }
  }

 private:
  const char* name_;
  bool had_;
  QByteArray old_;
};

class ProxyTest : public TUpdateServerTest {
 protected:
  void SetUp() override {
#ifdef _WIN32
    // These tests name the proxy in https_proxy and no_proxy, which only the
    // Unix proxy lookup reads. Windows takes the proxy from the user's
    // Internet settings, which a test must not change on the user's machine.
    GTEST_SKIP() << "the proxy is set through https_proxy, which Windows does not read";
#endif
    ASSERT_NO_FATAL_FAILURE(TUpdateServerTest::SetUp());
    proxy = std::make_unique<TConnectProxy>(server->Port());
    ASSERT_GT(proxy->Port(), 0);
    programPath = folder.path() + "/Quorvantis";
    ASSERT_TRUE(WriteAll(programPath, "installed"));
    QFile::setPermissions(programPath, QFile::permissions(programPath) | QFile::ExeOwner);
  }

  // The made-up host resolves nowhere but in the proxy.
  TUpdateSettings ThroughTheProxy() const {
    TUpdateSettings settings = server->Settings();
    settings.host = QString::fromLatin1(kMadeUpHost);
    return settings;
  }

  QByteArray ProxyAddress() const {
    return "http://127.0.0.1:" + QByteArray::number(proxy->Port());
  }

  std::unique_ptr<TConnectProxy> proxy;
  QTemporaryDir folder;
  QString programPath;
};

TEST_F(ProxyTest, CheckAndUpdateGoThroughHttpsProxyAndTheSignatureStillHolds) {
  const QByteArray line = "Version 0.14.0.0 (beta)";
  server->PublishVersionFile(line + "\n");
  server->Publish(ServedProgramName(), "#!/bin/sh\nexit 0\n");
  server->Sign(ServedProgramName(), ProgramComment(line));
  server->Publish(ServedProgramName(), "#!/bin/sh\necho altered\n");
  TEnvironment proxyVariable("https_proxy", ProxyAddress());
  TEnvironment noProxy("no_proxy", "localhost");

  TWindowSet windows(ThroughTheProxy(), programPath);
  ASSERT_TRUE(windows.Check());
  EXPECT_TRUE(windows.suggestion->isVisible())
      << windows.notification->NotificationTextLabel->text().toStdString();
  const QString tunnel =
      QStringLiteral("CONNECT %1:%2 HTTP/1.1").arg(kMadeUpHost).arg(server->Port());
  EXPECT_EQ(proxy->Requests().value(0), tunnel);

  // The file that came through the tunnel is not the one signed.
  EXPECT_FALSE(windows.ClickYes());
  EXPECT_TRUE(windows.notification->NotificationTextLabel->text().contains("bad signature"))
      << windows.notification->NotificationTextLabel->text().toStdString();
  EXPECT_EQ(ReadAll(programPath), "installed");
  // One kept-alive tunnel may carry every request; the made-up host resolves
  // nowhere but in the proxy, so whatever reached the server came through it.
  EXPECT_EQ(proxy->Requests().filter(tunnel).size(), proxy->Requests().size());
  EXPECT_GE(proxy->Requests().size(), 1);
  // The program's signature at the check and again at "Yes", and the program.
  EXPECT_EQ(server->Requests().filter(ServedProgramName()).size(), 3);
}

// Through a tunnel, the one connection this computer holds is the proxy's:
// a proxy that ends in the middle of the download is named, not the server.
TEST_F(ProxyTest, AProxyThatDiesMidTransferIsNamed) {
  const QByteArray line = "Version 0.14.0.0 (beta)";
  server->PublishVersionFile(line + "\n");
  server->Publish(ServedProgramName(), QByteArray(256 * 1024, '#'));
  server->Sign(ServedProgramName(), ProgramComment(line));
  server->SetMarker(ServedProgramName(), "stall", true);
  TEnvironment proxyVariable("https_proxy", ProxyAddress());
  TEnvironment noProxy("no_proxy", "localhost");
  const QString proxyName = QStringLiteral("127.0.0.1:%1").arg(proxy->Port());

  TWindowSet windows(ThroughTheProxy(), programPath);
  ASSERT_TRUE(windows.Check());
  ASSERT_TRUE(windows.suggestion->isVisible())
      << windows.notification->NotificationTextLabel->text().toStdString();
  QTimer killer;
  killer.setInterval(10);
  QObject::connect(&killer, &QTimer::timeout, [&] {
    const TSelfUpdate* update = windows.service->CurrentUpdate();
    if (update && update->CurrentFetch() && update->CurrentFetch()->Received() > 0 &&
        server->Requests().endsWith(QString::fromLatin1(ProgramFilePath(ThisPlatform())))) {
      killer.stop();
      proxy.reset();
    }
  });
  killer.start();
  EXPECT_FALSE(windows.ClickYes());
  EXPECT_FALSE(proxy);
  EXPECT_EQ(windows.notification->NotificationTextLabel->text(),
            QStringLiteral("The proxy server %1 closed the connection before the file from the "
                           "update server %2 was complete.")
                .arg(proxyName, QString::fromLatin1(kMadeUpHost)));
  EXPECT_EQ(ReadAll(programPath), "installed");
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Quorvantis"});
}

TEST_F(ProxyTest, NoProxyNamesHostsThatAreReachedDirectly) {
  server->PublishVersionFile("Version 0.13.1.0 (beta)\n");
  TEnvironment proxyVariable("https_proxy", ProxyAddress());
  TEnvironment noProxy("no_proxy", kMadeUpHost);
  TWindowSet windows(ThroughTheProxy(), programPath);
  ASSERT_TRUE(windows.Check());
  // Directly, the made-up name is found nowhere.
  EXPECT_TRUE(windows.notification->NotificationTextLabel->text().contains("was not found"))
      << windows.notification->NotificationTextLabel->text().toStdString();
  EXPECT_TRUE(proxy->Requests().isEmpty());
}

// Qt reports a proxy that is down or refuses the tunnel as the connection
// being refused, and a password request in its own terms; the words name the
// proxy, with its address, either way.
TEST_F(ProxyTest, AProxyThatDoesNotCarryTheRequestIsNamed) {
  server->PublishVersionFile("Version 0.14.0.0 (beta)\n");
  const QByteArray downProxy = "127.0.0.1:" + QByteArray::number(UnusedPort());
  const QByteArray proxyAddress = "127.0.0.1:" + QByteArray::number(proxy->Port());
  struct Case {
    const char* name;
    QByteArray proxy;
    const char* host;
    QString words;
  } cases[] = {
      {"proxy down", downProxy, kMadeUpHost,
       "The proxy server " + downProxy + " did not open a connection to the update server " +
           kMadeUpHost + ": the proxy is down or refused it."},
      {"tunnel refused", proxyAddress, kRefusedHost,
       "The proxy server " + proxyAddress + " did not open a connection to the update server " +
           kRefusedHost + ": the proxy is down or refused it."},
      {"password asked", proxyAddress, kPasswordHost,
       "The proxy server " + proxyAddress +
           " asks for a user name and password, which "
           "Quorvantis cannot give, so the update server " +
           kPasswordHost + " was not reached."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TEnvironment proxyVariable("https_proxy", "http://" + c.proxy);
    TEnvironment noProxy("no_proxy", "localhost");
    TUpdateSettings settings = ThroughTheProxy();
    settings.host = QString::fromLatin1(c.host);
    TWindowSet windows(settings, programPath);
    ASSERT_TRUE(windows.Check());
    EXPECT_EQ(windows.notification->windowTitle(), "Update check failed");
    EXPECT_EQ(windows.notification->NotificationTextLabel->text().toStdString(),
              c.words.toStdString());
    ExpectMessageWhole(*windows.notification);
  }
}

}  // namespace

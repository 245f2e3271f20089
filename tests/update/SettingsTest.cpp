/*
 * Checks how the host setting is split into host and port, then that the result and the built-in
 * settings work in use. The first test is a table run through ParseHostSetting. The second feeds a
 * parsed setting into a window set that talks to the shared test server, so it clears that server
 * and publishes its own version file before it asks for a check. The last two read
 * TUpdateSettings::FromBuild and compare it with what the program and its release stamp say.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "UpdateTestKit.h"
#include "app/Notification.h"
#include "app/Quorvantis.h"
#include "update/UpdateSettings.h"
#include "update/Updatesuggestion.h"

namespace {

TEST(Settings, UpdateHostIsAHostOrAddressWithAnOptionalPort) {
  // Each row gives the input and the expected result. Refused rows carry an empty host and port
  // -1, which are not compared.
  struct Case {
    const char* setting;
    bool valid;
    const char* host;
    // -1 means that the setting names no port. Otherwise the range is 1 to 65535, in at most five
    // digits: "host:08443" gives 8443, while "host:008443" is refused although its value would
    // fit.
    int port;
  } cases[] = {
      {"updates.quorvantis.example", true, "updates.quorvantis.example", -1},
      {"updates.quorvantis.example:8443", true, "updates.quorvantis.example", 8443},
      {"127.0.0.1:8443", true, "127.0.0.1", 8443},
      {"localhost", true, "localhost", -1},
      {"[::1]:8443", true, "::1", 8443},
      {"[2001:db8::1]", true, "2001:db8::1", -1},
      {"a-b.c-d.example:1", true, "a-b.c-d.example", 1},
      {"host:65535", true, "host", 65535},
      {"host:65536", false, "", -1},
      {"host:0", false, "", -1},
      {"host:", false, "", -1},
      {"https://updates.quorvantis.example", false, "", -1},
      {"updates.quorvantis.example/site", false, "", -1},
      {"user@updates.quorvantis.example", false, "", -1},
      {"-leading.example", false, "", -1},
      {"trailing-.example", false, "", -1},
      {"double..dot", false, "", -1},
      {"", false, "", -1},
      {"host name", false, "", -1},
      {"::1", false, "", -1},
      // Labels of up to 63 characters; brackets that close; five digits.
      {"a23456789012345678901234567890123456789012345678901234567890123.example", true,
       "a23456789012345678901234567890123456789012345678901234567890123.example", -1},
      {"a234567890123456789012345678901234567890123456789012345678901234.example", false, "", -1},
      {"x.y", true, "x.y", -1},
      {"host.", false, "", -1},
      {".host", false, "", -1},
      {"ho_st", false, "", -1},
      {"host\n", false, "", -1},
      {"host:08443", true, "host", 8443},
      {"host:123456", false, "", -1},
      {"host:008443", false, "", -1},
      {"host:+8443", false, "", -1},
      {"host:84a3", false, "", -1},
      {"[]", false, "", -1},
      {"[::1", false, "", -1},
      {"[::1]8443", false, "", -1},
      {"[::1]:", false, "", -1},
      {"[g::1]", false, "", -1},
      {"[::1]]", false, "", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    const auto parsed = ParseHostSetting(QString::fromLatin1(c.setting));
    // Must stop the test on a mismatch, because the lines below dereference the optional.
    ASSERT_EQ(parsed.has_value(), c.valid);
    if (c.valid) {
      EXPECT_EQ(parsed->host, c.host);
      EXPECT_EQ(parsed->port, c.port);
    }
  }
}

// The host setting with a port, as a build would carry it, reaches the server.
TEST(Settings, APortInTheHostSettingWorksEndToEnd) {
  TUpdateTestServer& server = TUpdateTestServer::Instance();
  ASSERT_GT(server.Port(), 0);
  // The server is shared by the whole test program, so files left by an earlier test would still
  // be served.
  server.ClearAll();
  server.PublishVersionFile("Version 0.14.0.0 (beta)\n");
  const auto parsed = ParseHostSetting(QStringLiteral("127.0.0.1:%1").arg(server.Port()));
  ASSERT_TRUE(parsed);
  TUpdateSettings settings = server.Settings();
  settings.host = parsed->host;
  settings.port = parsed->port;
  TWindowSet windows(settings);
  ASSERT_TRUE(windows.Check());
  EXPECT_TRUE(windows.suggestion->isVisible())
      << windows.notification->NotificationTextLabel->text().toStdString();
  EXPECT_EQ(windows.suggestion->NewVersionLabel->text(), "New Version 0.14.0.0 (beta)");
}

TEST(Settings, TheBuiltSettingsParse) {
  const TUpdateSettings built = TUpdateSettings::FromBuild();
  EXPECT_FALSE(built.host.isEmpty());
  // Joins host and port back into the form the parser reads. A port of -1 has to be left out,
  // since "host:-1" is no valid setting.
  EXPECT_TRUE(ParseHostSetting(built.host +
                               (built.port > 0 ? ":" + QString::number(built.port) : QString())));
  EXPECT_EQ(built.versionFileMaxAge, std::chrono::hours(24 * 30));
#if defined(__linux__) && defined(__x86_64__)
  EXPECT_EQ(built.platform, "linux-x86_64");
#elif defined(_WIN32) && defined(__x86_64__)
  EXPECT_EQ(built.platform, "windows-x86_64");
#endif
}

// The stamp the publishing command reads from a built program names what the
// program does: its platform, the key its settings use and the version line
// its About dialog shows.
TEST(Settings, TheReleaseStampIsWhatTheProgramUses) {
  const TUpdateSettings built = TUpdateSettings::FromBuild();
  // The stamp is compared whole, so a change in its field order or spacing fails here too.
  const QByteArray stamp(kReleaseStamp);
  EXPECT_EQ(stamp, "QUORVANTIS-RELEASE platform=" + built.platform + " key=" + built.publicKey +
                       " version=Version " + QByteArray(AppVersion));
  EXPECT_FALSE(ProgramFilePath(built.platform).isEmpty());
}

}  // namespace

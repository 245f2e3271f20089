#pragma once

#include "UpdateSettings.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>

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

  int Port() const { return FPort; }
  // Settings that reach this server and trust its authority only.
  TUpdateSettings Settings(std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) const;
  QByteArray PublicKey() const { return FPublicKey; }
  QByteArray OtherPublicKey() const { return FOtherPublicKey; }

  // name is relative to the update folder on the server.
  void Publish(const QString& name, const QByteArray& data);
  void Unpublish(const QString& name);
  void SetMarker(const QString& name, const QString& marker, bool on);
  // Signs a published file as the publisher does, writing name + ".minisig".
  void Sign(const QString& name, const QByteArray& trustedComment, bool otherKey = false);
  QString PublishedPath(const QString& name) const;
  void ClearAll();
  QStringList Requests() const;

 private:
  TUpdateTestServer();

  QTemporaryDir FDir;
  QString FRoot;
  QProcess FServer;
  int FPort = -1;
  QByteArray FPublicKey;
  QByteArray FOtherPublicKey;
  QByteArray FCaPem;

  static std::unique_ptr<TUpdateTestServer> sInstance;
};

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

  QWidget main;
  TAboutForm* about;
  TUpdateSuggestionForm* suggestion;
  TNotificationForm* notification;
  std::unique_ptr<TUpdateService> service;
};

bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 10000);

#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <memory>

#include "update/Signature.h"
#include "update/UpdateReport.h"

class QTemporaryFile;
class QWidget;
class TFetch;
class TUpdateClient;

// The words for a system whose program is not published: at the check, for
// the version it would offer, and at "Yes".
QString NotPublishedForThisSystemText();

// One attempt to replace the program with the version the user agreed to.
// Nothing is touched until the new file is wholly downloaded, beside the
// program, and its signature verified; every failure leaves the installed
// program as it was and removes the partial download.
class TSelfUpdate : public QObject {
  Q_OBJECT

 public:
  TSelfUpdate(TUpdateClient* client, QString programPath, QByteArray offeredLine,
              QWidget* dialogParent, QObject* parent = nullptr);
  ~TSelfUpdate() override;

  void Start();

  QProgressDialog* Progress() const { return progress_.data(); }
  // The download in progress, if any: a test stops the proxy in its middle.
  TFetch* CurrentFetch() const { return fetch_; }

 signals:
  // Started: the new program runs and this one should close; otherwise
  // UpdateFailed with the cause.
  void done(const TUpdateReport& report);

 private:
  void SignatureFetched();
  void ProgramFetched();
  void Install();
  void Fail(const QString& cause);
  void Finish(const TUpdateReport& report);

  TUpdateClient* client_;
  QString programPath_;
  QByteArray offeredLine_;
  QWidget* dialogParent_;
  TMinisignPublicKey publicKey_;
  // This platform's program on the server.
  QByteArray servedPath_;
  QByteArray signatureText_;
  std::unique_ptr<QTemporaryFile> download_;
  QString downloadedPath_;
  TFetch* fetch_ = nullptr;
  // Belongs to the main window, which may go first.
  QPointer<QProgressDialog> progress_;
  bool ended_ = false;
};

#pragma once

#include "Signature.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>

#include <memory>

class QTemporaryFile;
class QWidget;
class TFetch;
class TUpdateClient;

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

  QProgressDialog* Progress() const { return FProgress.data(); }

 signals:
  // started: the new program runs and this one should close.
  void done(bool started, const QString& cause);

 private:
  void SignatureFetched();
  void ProgramFetched();
  void Install();
  void Finish(bool started, const QString& cause);

  TUpdateClient* FClient;
  QString FProgramPath;
  QByteArray FOfferedLine;
  QWidget* FDialogParent;
  TMinisignPublicKey FPublicKey;
  QByteArray FSignatureText;
  std::unique_ptr<QTemporaryFile> FDownload;
  QString FDownloadedPath;
  TFetch* FFetch = nullptr;
  // Belongs to the main window, which may go first.
  QPointer<QProgressDialog> FProgress;
  bool FEnded = false;
};

#include "SelfUpdate.h"

#include "SelfReplace.h"
#include "Signature.h"
#include "UpdateClient.h"
#include "VersionCheck.h"

#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTemporaryFile>

namespace {

constexpr qint64 kMaxSignatureBytes = 16 * 1024;
constexpr qint64 kMaxProgramBytes = qint64(1) << 30;
constexpr int kProgressScale = 1000;

}  // namespace

TSelfUpdate::TSelfUpdate(TUpdateClient* client, QString programPath, QByteArray offeredLine,
                         QWidget* dialogParent, QObject* parent)
    : QObject(parent),
      FClient(client),
      FProgramPath(std::move(programPath)),
      FOfferedLine(std::move(offeredLine)),
      FDialogParent(dialogParent) {}

TSelfUpdate::~TSelfUpdate() { delete FProgress.data(); }

void TSelfUpdate::Start() {
  const auto key = ParsePublicKey(FClient->Settings().publicKey);
  if (!key) {
    Finish(false, QStringLiteral("This build has no key to verify updates with."));
    return;
  }
  FPublicKey = *key;
  const QFileInfo program(FProgramPath);
  FDownload = std::make_unique<QTemporaryFile>(program.absolutePath() + QStringLiteral("/.") +
                                               program.fileName() +
                                               QStringLiteral(".XXXXXX.download"));
  if (!FDownload->open()) {
    Finish(false, QStringLiteral("The program's folder is not writable: %1")
                      .arg(FDownload->errorString()));
    return;
  }

  FProgress = new QProgressDialog(QStringLiteral("Downloading the new version..."),
                                  QStringLiteral("Cancel"), 0, 0, FDialogParent);
  FProgress->setWindowTitle(QStringLiteral("Quorvantis"));
  // Modal, so that neither the game nor the update dialog changes under the
  // download; Cancel is the one way out.
  FProgress->setWindowModality(Qt::ApplicationModal);
  FProgress->setMinimumDuration(0);
  FProgress->setAutoReset(false);
  FProgress->setAutoClose(false);
  connect(FProgress, &QProgressDialog::canceled, this,
          [this] { Finish(false, QStringLiteral("The update was cancelled.")); });
  FProgress->show();

  const auto& settings = FClient->Settings();
  FFetch = FClient->Get(QByteArray(kProgramFilePath) + kSignatureSuffix, nullptr,
                        kMaxSignatureBytes, settings.downloadStallLimit, TimeLimit::Stall, this);
  connect(FFetch, &TFetch::finished, this, &TSelfUpdate::SignatureFetched);
}

void TSelfUpdate::SignatureFetched() {
  if (!FFetch->Succeeded()) {
    Finish(false, QStringLiteral("No signature: %1").arg(FFetch->Error()));
    return;
  }
  FSignatureText = FFetch->Body();
  FFetch->deleteLater();

  const auto& settings = FClient->Settings();
  FFetch = FClient->Get(kProgramFilePath, FDownload.get(), kMaxProgramBytes,
                        settings.downloadStallLimit, TimeLimit::Stall, this);
  connect(FFetch, &TFetch::progress, this, [this](qint64 received, qint64 total) {
    if (total > 0) {
      FProgress->setMaximum(kProgressScale);
      FProgress->setValue(int(received * kProgressScale / total));
    }
  });
  connect(FFetch, &TFetch::finished, this, &TSelfUpdate::ProgramFetched);
}

void TSelfUpdate::ProgramFetched() {
  if (!FFetch->Succeeded()) {
    Finish(false, FFetch->Error());
    return;
  }
  Install();
}

void TSelfUpdate::Install() {
  if (!FDownload->flush() || !FDownload->seek(0)) {
    Finish(false, QStringLiteral("The download could not be saved: %1")
                      .arg(FDownload->errorString()));
    return;
  }
  const SignatureCheck check =
      VerifyDetached(*FDownload, FSignatureText, FPublicKey, ExpectedTrustedComment(FOfferedLine));
  if (check != SignatureCheck::Valid) {
    Finish(false, DescribeSignatureCheck(check));
    return;
  }
  // A temporary file keeps its descriptor open until it is destroyed, and a
  // file open for writing cannot be executed; from here on the download is
  // an ordinary file that Finish removes unless it has become the program.
  FDownloadedPath = FDownload->fileName();
  FDownload->setAutoRemove(false);
  FDownload.reset();
  if (!CopyProgramPermissions(FProgramPath, FDownloadedPath)) {
    Finish(false, QStringLiteral("The new program could not be made executable."));
    return;
  }
  const TSwapResult swap = SwapInNewProgram(FProgramPath, FDownloadedPath);
  if (!swap.ok) {
    Finish(false, swap.error);
    return;
  }
  FDownloadedPath.clear();
  if (!StartProgram(FProgramPath)) {
    const TSwapResult undo = UndoSwap(FProgramPath);
    Finish(false, QStringLiteral("The new program could not be started.") +
                      (undo.ok ? QString() : QStringLiteral(" ") + undo.error));
    return;
  }
  Finish(true, {});
}

void TSelfUpdate::Finish(bool started, const QString& cause) {
  if (FEnded) {
    return;
  }
  FEnded = true;
  if (FFetch) {
    FFetch->disconnect(this);
    FFetch->Abort(cause);
  }
  FDownload.reset();
  if (!FDownloadedPath.isEmpty()) {
    QFile::remove(FDownloadedPath);
  }
  if (FProgress) {
    // hide(), not close(): closing a progress dialog counts as Cancel.
    FProgress->hide();
  }
  emit done(started, cause);
}

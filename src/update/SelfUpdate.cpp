#include "update/SelfUpdate.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressDialog>
#include <QTemporaryFile>

#include "update/SaveFailure.h"
#include "update/SelfReplace.h"
#include "update/Signature.h"
#include "update/UpdateClient.h"
#include "update/VersionCheck.h"

namespace {

// The dialog counts in int while sizes are qint64, so progress is shown in thousandths rather than
// bytes.
constexpr int kProgressScale = 1000;

}  // namespace

QString NotPublishedForThisSystemText() {
  //: %1 is the program's name.
  return TSelfUpdate::tr(
             "No version of %1 is published for this system, so it cannot update itself. "
             "Nothing was changed.")
      .arg(QStringLiteral("Quorvantis"));
}

TSelfUpdate::TSelfUpdate(TUpdateClient* client, QString programPath, QByteArray offeredLine,
                         QWidget* dialogParent, QObject* parent)
    : QObject(parent),
      client_(client),
      programPath_(std::move(programPath)),
      offeredLine_(std::move(offeredLine)),
      dialogParent_(dialogParent) {}

// The pointer turns null if the parent window has already deleted the dialog, and deleting null
// does nothing.
TSelfUpdate::~TSelfUpdate() { delete progress_.data(); }

void TSelfUpdate::Start() {
  const auto key = ParsePublicKey(client_->Settings().publicKey);
  if (!key) {
    //: %1 is the program's name.
    Fail(tr("This copy of %1 was built without a key to check updates with, so it cannot "
            "update itself. Nothing was changed.")
             .arg(QStringLiteral("Quorvantis")));
    return;
  }
  publicKey_ = *key;
  servedPath_ = ProgramFilePath(client_->Settings().platform);
  if (servedPath_.isEmpty()) {
    Fail(NotPublishedForThisSystemText());
    return;
  }
  const QFileInfo program(programPath_);
  download_ =
      std::make_unique<QTemporaryFile>(program.absolutePath() + QStringLiteral("/.") +
                                       program.fileName() + QStringLiteral(".XXXXXX.download"));
  if (!download_->open()) {
    const int systemError = LastSystemError();
    Fail(DescribeSaveFailure(systemError, download_->errorString()));
    return;
  }

  progress_ = new QProgressDialog(dialogParent_);
  auto* label = new QLabel;
  label->setTextFormat(Qt::PlainText);
  progress_->setLabel(label);
  progress_->setLabelText(tr("Downloading the new version..."));
  progress_->setCancelButtonText(tr("Cancel"));
  progress_->setRange(0, 0);
  progress_->setWindowTitle(QStringLiteral("Quorvantis"));
  // Modal, so that neither the game nor the update dialog changes under the
  // download; Cancel is the one way out.
  progress_->setWindowModality(Qt::ApplicationModal);
  progress_->setMinimumDuration(0);
  progress_->setAutoReset(false);
  progress_->setAutoClose(false);
  connect(progress_, &QProgressDialog::canceled, this,
          [this] { Fail(tr("The update was cancelled. Nothing was changed.")); });
  progress_->show();

  const TUpdateSettings& settings = client_->Settings();
  fetch_ = client_->Get(
      servedPath_ + kSignatureSuffix, nullptr,
      {settings.maxSignatureBytes, settings.downloadTimeLimit, settings.downloadStallLimit, true},
      this);
  connect(fetch_, &TFetch::finished, this, &TSelfUpdate::SignatureFetched);
}

void TSelfUpdate::SignatureFetched() {
  if (!fetch_->Succeeded()) {
    // No signature: this system's program is not published (any more).
    Fail(
        fetch_->Status() == 404
            ? NotPublishedForThisSystemText()
            //: %1 is why, such as "The update server is busy. Try again later (error 503)."
            : tr("The signature of the new version could not be fetched. %1").arg(fetch_->Error()));
    return;
  }
  signatureText_ = fetch_->Body();
  fetch_->deleteLater();

  const TUpdateSettings& settings = client_->Settings();
  fetch_ = client_->Get(
      servedPath_, download_.get(),
      {settings.maxProgramBytes, settings.downloadTimeLimit, settings.downloadStallLimit, true},
      this);
  connect(fetch_, &TFetch::progress, this, [this](qint64 received, qint64 total) {
    if (total > 0 && progress_) {
      progress_->setMaximum(kProgressScale);
      progress_->setValue(int(received * kProgressScale / total));
    }
  });
  connect(fetch_, &TFetch::finished, this, &TSelfUpdate::ProgramFetched);
}

void TSelfUpdate::ProgramFetched() {
  if (!fetch_->Succeeded()) {
    Fail(fetch_->Error());
    return;
  }
  Install();
}

void TSelfUpdate::Install() {
  if (!download_->flush() || !download_->seek(0)) {
    const int systemError = LastSystemError();
    Fail(DescribeSaveFailure(systemError, download_->errorString()));
    return;
  }
  const TSignatureCheck check =
      VerifyDetached(*download_, signatureText_, publicKey_,
                     ExpectedTrustedComment(offeredLine_, client_->Settings().platform));
  if (check != TSignatureCheck::Valid) {
    Fail(DescribeSignatureCheck(check));
    return;
  }
  // A temporary file keeps its descriptor open until it is destroyed, and a
  // file open for writing cannot be executed; from here on the download is
  // an ordinary file that Finish removes unless it has become the program.
  downloadedPath_ = download_->fileName();
  download_->setAutoRemove(false);
  download_.reset();
  if (!CopyProgramPermissions(programPath_, downloadedPath_)) {
    Fail(tr("The new version could not be made executable. Nothing was changed."));
    return;
  }
  const TSwapResult swap = SwapInNewProgram(programPath_, downloadedPath_);
  if (!swap.ok) {
    Fail(swap.error);
    return;
  }
  downloadedPath_.clear();
  if (!StartProgram(programPath_)) {
    const TSwapResult undo = UndoSwap(programPath_);
    Fail(undo.ok ? tr("The new version could not be started, so the previous one was put back. "
                      "Nothing was changed.")
                 //: %1 is what became of the previous program, such as "The previous
                 //: program is left as Quorvantis(old).exe."
                 : tr("The new version could not be started. %1").arg(undo.error));
    return;
  }
  Finish({TUpdateOutcome::Started, {}, {}});
}

void TSelfUpdate::Fail(const QString& cause) {
  //: The title of the message that tells why an update was not made.
  Finish({TUpdateOutcome::UpdateFailed, tr("Update failed"), cause});
}

void TSelfUpdate::Finish(const TUpdateReport& report) {
  if (ended_) {
    return;
  }
  // Set before the cleanup, so that a second call made during it returns at once.
  ended_ = true;
  if (fetch_) {
    // Disconnected first, so that nothing emitted while aborting comes back into the slots here.
    fetch_->disconnect(this);
    fetch_->Abort(report.text);
  }
  // While auto-removal is still on, this deletes a partial download from the disk.
  download_.reset();
  if (!downloadedPath_.isEmpty()) {
    QFile::remove(downloadedPath_);
  }
  if (progress_) {
    // hide(), not close(): closing a progress dialog counts as Cancel.
    progress_->hide();
  }
  // Comes last, so that receivers find the files cleaned up and the dialog hidden.
  emit done(report);
}

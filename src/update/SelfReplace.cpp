#include "SelfReplace.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

QString FileName(const QString& path) { return QFileInfo(path).fileName(); }

}  // namespace

QString OldProgramPath(const QString& programPath) {
  static const QString kExe = QStringLiteral(".exe");
  if (programPath.endsWith(kExe, Qt::CaseInsensitive)) {
    return programPath.chopped(kExe.size()) + QStringLiteral("(old)") + programPath.right(kExe.size());
  }
  return programPath + QStringLiteral("(old)");
}

bool RemoveOldProgram(const QString& programPath) {
  const QString old = OldProgramPath(programPath);
  const QFileInfo info(old);
  if (!info.exists() && !info.isSymLink()) {
    return true;
  }
  return QFile::remove(old);
}

TSwapResult SwapInNewProgram(const QString& programPath, const QString& newFilePath) {
  const QString old = OldProgramPath(programPath);
  if (!RemoveOldProgram(programPath)) {
    return {false, QStringLiteral("The old copy %1 could not be removed.").arg(FileName(old))};
  }
  QFile program(programPath);
  if (!program.rename(old)) {
    return {false,
            QStringLiteral("The program could not be moved aside: %1").arg(program.errorString())};
  }
  QFile fresh(newFilePath);
  if (!fresh.rename(programPath)) {
    const QString cause = fresh.errorString();
    if (!QFile::rename(old, programPath)) {
      return {false, QStringLiteral("The new program could not be put in place (%1), and the "
                                    "previous one is left as %2.")
                         .arg(cause, FileName(old))};
    }
    return {false, QStringLiteral("The new program could not be put in place: %1").arg(cause)};
  }
  return {true, {}};
}

TSwapResult UndoSwap(const QString& programPath) {
  const QString old = OldProgramPath(programPath);
  if (!QFile::remove(programPath) || !QFile::rename(old, programPath)) {
    return {false,
            QStringLiteral("The previous program is left as %1.").arg(FileName(old))};
  }
  return {true, {}};
}

bool CopyProgramPermissions(const QString& programPath, const QString& newFilePath) {
  QFileDevice::Permissions permissions = QFile::permissions(programPath);
  if (permissions & QFileDevice::ReadOwner) permissions |= QFileDevice::ExeOwner;
  if (permissions & QFileDevice::ReadUser) permissions |= QFileDevice::ExeUser;
  if (permissions & QFileDevice::ReadGroup) permissions |= QFileDevice::ExeGroup;
  if (permissions & QFileDevice::ReadOther) permissions |= QFileDevice::ExeOther;
  return QFile::setPermissions(newFilePath, permissions);
}

bool StartProgram(const QString& programPath) {
  return QProcess::startDetached(programPath, QStringList{});
}

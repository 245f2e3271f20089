#include "update/SelfReplace.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "update/SaveFailure.h"

namespace {

QString FileName(const QString& path) { return QFileInfo(path).fileName(); }

// The owner, group and other bits only. Qt's "User" flags say what the
// running user may do with the file, not its mode, and setting them sets the
// owner's bits: for root, who may write anything, a 0444 program read as
// writable and came back 0755.
constexpr QFileDevice::Permissions kModeBits =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

// The two moves of a swap that can fail with nothing changed.
enum class TMove { ProgramAside, NewVersionIn };

QString Moved(TMove move, int systemError, const QString& detail) {
  const bool noPermission = ClassifySaveFailure(systemError) == TSaveFailure::NoPermission;
  if (move == TMove::ProgramAside) {
    return noPermission
               ? QCoreApplication::translate(
                     "SelfReplace",
                     "There is no permission to change the program's folder, so the program "
                     "could not be moved aside. Nothing was changed.")
               //: %1 is the system's words for the problem.
               : QCoreApplication::translate(
                     "SelfReplace",
                     "The program could not be moved aside (%1). Nothing was changed.")
                     .arg(detail);
  }
  return noPermission
             ? QCoreApplication::translate(
                   "SelfReplace",
                   "There is no permission to change the program's folder, so the new version "
                   "could not be put in place. Nothing was changed.")
             //: %1 is the system's words for the problem.
             : QCoreApplication::translate(
                   "SelfReplace",
                   "The new version could not be put in place (%1). Nothing was changed.")
                   .arg(detail);
}

}  // namespace

QString OldProgramPath(const QString& programPath) {
  static const QString kExe = QStringLiteral(".exe");
  if (programPath.endsWith(kExe, Qt::CaseInsensitive)) {
    // The ending is taken from the path itself, which keeps its case: "Game.EXE" gives
    // "Game(old).EXE".
    return programPath.chopped(kExe.size()) + QStringLiteral("(old)") +
           programPath.right(kExe.size());
  }
  return programPath + QStringLiteral("(old)");
}

bool RemoveOldProgram(const QString& programPath) {
  const QString old = OldProgramPath(programPath);
  const QFileInfo info(old);
  // exists() follows links, so a link whose target is gone would look absent; isSymLink() catches
  // it, as it would still occupy the name.
  if (!info.exists() && !info.isSymLink()) {
    return true;
  }
#ifdef Q_OS_WIN
  // Windows refuses to delete a read-only file, and a program installed
  // read-only is moved aside as it is.
  QFile::setPermissions(old, QFile::permissions(old) | QFileDevice::WriteOwner);
#endif
  return QFile::remove(old);
}

TSwapResult SwapInNewProgram(const QString& programPath, const QString& newFilePath) {
  const QString old = OldProgramPath(programPath);
  if (!RemoveOldProgram(programPath)) {
    //: %1 is a file name, such as "Quorvantis(old).exe", which stays as it is.
    return {false, QCoreApplication::translate("SelfReplace",
                                               "The copy %1 left by an earlier update could not "
                                               "be removed. Nothing was changed.")
                       .arg(FileName(old))};
  }
  QFile program(programPath);
  if (!program.rename(old)) {
    const int systemError = LastSystemError();
    return {false, Moved(TMove::ProgramAside, systemError, program.errorString())};
  }
  QFile fresh(newFilePath);
  if (!fresh.rename(programPath)) {
    const int systemError = LastSystemError();
    const QString cause = fresh.errorString();
    if (!QFile::rename(old, programPath)) {
      //: %1 is the system's words for the problem; %2 a file name, such as
      //: "Quorvantis(old).exe", which stays as it is.
      return {false, QCoreApplication::translate("SelfReplace",
                                                 "The new version could not be put in place "
                                                 "(%1), and the previous one is left as %2.")
                         .arg(cause, FileName(old))};
    }
    return {false, Moved(TMove::NewVersionIn, systemError, cause)};
  }
  return {true, {}};
}

TSwapResult UndoSwap(const QString& programPath) {
  const QString old = OldProgramPath(programPath);
  if (!QFile::remove(programPath) || !QFile::rename(old, programPath)) {
    //: %1 is a file name, such as "Quorvantis(old).exe", which stays as it is.
    return {false, QCoreApplication::translate("SelfReplace", "The previous program is left as %1.")
                       .arg(FileName(old))};
  }
  return {true, {}};
}

bool CopyProgramPermissions(const QString& programPath, const QString& newFilePath) {
  QFileDevice::Permissions permissions = QFile::permissions(programPath) & kModeBits;
  // Each read bit brings its own execute bit: 0644 becomes 0755, and 0640 becomes 0750.
  if (permissions & QFileDevice::ReadOwner) permissions |= QFileDevice::ExeOwner;
  if (permissions & QFileDevice::ReadGroup) permissions |= QFileDevice::ExeGroup;
  if (permissions & QFileDevice::ReadOther) permissions |= QFileDevice::ExeOther;
  return QFile::setPermissions(newFilePath, permissions);
}

bool StartProgram(const QString& programPath) {
  // A detached process outlives this one; true means only that it was launched.
  return QProcess::startDetached(programPath, QStringList{});
}

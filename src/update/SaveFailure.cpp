/*
 * Turns a raw system error number into one of three causes, and the cause into a translated
 * sentence. The number must come from the set the classifier switches on: GetLastError codes on
 * Windows, errno values elsewhere.
 */
#include "update/SaveFailure.h"

#include <QCoreApplication>
#include <cerrno>

#ifdef _WIN32
#include <windows.h>
#endif

int LastSystemError() {
#ifdef _WIN32
  return static_cast<int>(GetLastError());
#else
  return errno;
#endif
}

TSaveFailure ClassifySaveFailure(int systemError) {
#ifdef _WIN32
  switch (systemError) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return TSaveFailure::DiskFull;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    // A file another process holds open is refused too, so it shares the permission wording.
    case ERROR_SHARING_VIOLATION:
      return TSaveFailure::NoPermission;
    default:
      return TSaveFailure::Other;
  }
#else
  switch (systemError) {
    case ENOSPC:
#ifdef EDQUOT
    // A used-up quota counts as a full disk; the guard is needed because some platforms lack
    // EDQUOT.
    case EDQUOT:
#endif
      return TSaveFailure::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
      return TSaveFailure::NoPermission;
    default:
      return TSaveFailure::Other;
  }
#endif
}

// Only Other puts detail into the text: ENOSPC, for instance, yields the disk-full sentence and
// drops it.
QString DescribeSaveFailure(int systemError, const QString& detail) {
  switch (ClassifySaveFailure(systemError)) {
    case TSaveFailure::DiskFull:
      return QCoreApplication::translate(
          "SaveFailure",
          "There is no space left on the disk for the new version. Nothing was "
          "changed.");
    case TSaveFailure::NoPermission:
      return QCoreApplication::translate(
          "SaveFailure",
          "There is no permission to write in the program's folder, so the new "
          "version cannot be put there. Nothing was changed.");
    case TSaveFailure::Other:
      break;
  }
  //: %1 is the system's words for the problem.
  return QCoreApplication::translate(
             "SaveFailure",
             "The new version could not be saved beside the program (%1). Nothing was changed.")
      .arg(detail);
}

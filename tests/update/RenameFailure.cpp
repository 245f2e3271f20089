/*
 * Intercepts two C library calls and turns one rename, and the copy Qt tries after it, into an
 * input/output error. The constructor arms the rename target; a refused rename clears it and arms
 * the create target; the next creating open64 of that path clears that in turn. Other calls go on
 * to the library's own function.
 */
#include "RenameFailure.h"

#include <dlfcn.h>
#include <fcntl.h>

#include <cerrno>
#include <cstdarg>
#include <mutex>
#include <string>

namespace {

std::mutex sMutex;
std::string sRenameTarget;
std::string sCreateTarget;
bool sFired = false;

template <typename F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int renameat2(int oldDir, const char* oldPath, int newDir, const char* newPath,
                         unsigned int flags) {
  using TRenameAt2 = int (*)(int, const char*, int, const char*, unsigned int);
  static const auto next = Next<TRenameAt2>("renameat2");
  {
    const std::lock_guard lock(sMutex);
    if (!sRenameTarget.empty() && newPath && sRenameTarget == newPath) {
      // Qt copies when a rename fails; that copy must fail as well.
      sCreateTarget = sRenameTarget;
      // Cleared at once, so that a later rename onto the same path, such as moving the old program
      // back, goes through.
      sRenameTarget.clear();
      sFired = true;
      errno = EIO;
      return -1;
    }
  }
  return next(oldDir, oldPath, newDir, newPath, flags);
}

extern "C" int open64(const char* path, int flags, ...) {
  using TOpen64 = int (*)(const char*, int, ...);
  static const auto next = Next<TOpen64>("open64");
  int mode = 0;
  // The mode argument exists only for calls that may create a file; reading it otherwise would be
  // undefined.
  if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
    va_list arguments;
    va_start(arguments, flags);
    mode = va_arg(arguments, int);
    va_end(arguments);
  }
  {
    const std::lock_guard lock(sMutex);
    if (!sCreateTarget.empty() && (flags & O_CREAT) != 0 && sCreateTarget == path) {
      sCreateTarget.clear();
      errno = EIO;
      return -1;
    }
  }
  return next(path, flags, mode);
}

TRenameFailure::TRenameFailure(const QString& target) {
  const std::lock_guard lock(sMutex);
  sRenameTarget = target.toStdString();
  sCreateTarget.clear();
  sFired = false;
}

TRenameFailure::~TRenameFailure() {
  const std::lock_guard lock(sMutex);
  sRenameTarget.clear();
  sCreateTarget.clear();
}

bool TRenameFailure::Fired() const {
  const std::lock_guard lock(sMutex);
  return sFired;
}

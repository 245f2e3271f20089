/* Loaded with LD_PRELOAD into Wine's server, which carries out every
   Windows rename with the C library's rename() and opens every file with
   open(). Refuses, once, the rename whose source path ends in
   QUORVANTIS_REFUSE_FROM and whose target path ends in QUORVANTIS_REFUSE_TO,
   with "access denied", as Windows refuses to move a file that another
   program holds open or that the user may not change; the copy a program
   may fall back on, which creates the target, is then refused as well.
   The self-update check uses it to refuse one step of the program swap from
   outside the program. Built for Linux, never for Windows. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int renameRefused;
static int createRefused;

static int EndsWith(const char* text, const char* end) {
  size_t textLength = strlen(text), endLength = strlen(end);
  return endLength <= textLength && strcmp(text + textLength - endLength, end) == 0;
}

int rename(const char* from, const char* to) {
  static int (*next)(const char*, const char*);
  const char* refuseFrom = getenv("QUORVANTIS_REFUSE_FROM");
  const char* refuseTo = getenv("QUORVANTIS_REFUSE_TO");
  if (!next) next = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
  if (!renameRefused && refuseFrom && refuseTo && from && to && EndsWith(from, refuseFrom) &&
      EndsWith(to, refuseTo)) {
    renameRefused = 1;
    fprintf(stderr, "refuse_rename: refused %s -> %s\n", from, to);
    errno = EACCES;
    return -1;
  }
  return next(from, to);
}

int open(const char* path, int flags, ...) {
  static int (*next)(const char*, int, ...);
  const char* refuseTo = getenv("QUORVANTIS_REFUSE_TO");
  mode_t mode = 0;
  if (flags & O_CREAT) {
    va_list arguments;
    va_start(arguments, flags);
    mode = va_arg(arguments, mode_t);
    va_end(arguments);
  }
  if (!next) next = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, "open");
  if (renameRefused && !createRefused && (flags & O_CREAT) && refuseTo &&
      EndsWith(path, refuseTo)) {
    createRefused = 1;
    fprintf(stderr, "refuse_rename: refused to create %s\n", path);
    errno = EACCES;
    return -1;
  }
  return next(path, flags, mode);
}

#pragma once

#include <QString>

// The error code the system gave for the last failed file operation (errno,
// or GetLastError on Windows). Read it at once, before anything else can
// change it.
int LastSystemError();

enum class TSaveFailure { DiskFull, NoPermission, Other };

TSaveFailure ClassifySaveFailure(int systemError);

// Why the download could not be written beside the program, in words for the
// user; detail is the system's own text, used for causes without words of
// their own.
QString DescribeSaveFailure(int systemError, const QString& detail);

#pragma once

#include <QString>

// The file side of replacing the program: all of it happens beside the
// program's own file, whose path the caller takes from the running process.

// "<name>(old)", or "<name>(old).exe" where the program's name ends in .exe.
QString OldProgramPath(const QString& programPath);

// Start-up clean-up of the copy that an earlier update moved aside. Returns
// false only if such a file exists and could not be deleted.
bool RemoveOldProgram(const QString& programPath);

struct TSwapResult {
  bool ok = false;
  // Why not, in words for the user.
  QString error;
};

// Moves the program to its "(old)" name (removing a stale one first) and the
// verified file into its place. On failure the program is where it was.
TSwapResult SwapInNewProgram(const QString& programPath, const QString& newFilePath);

// Reverses a swap whose new program could not be started: the new file is
// deleted and the previous program put back under its own name.
TSwapResult UndoSwap(const QString& programPath);

// Gives the new file the program's mode, with execute added wherever read is
// set so that it can start, before it takes the program's place.
bool CopyProgramPermissions(const QString& programPath, const QString& newFilePath);

// Starts the program without arguments in the current working directory.
bool StartProgram(const QString& programPath);

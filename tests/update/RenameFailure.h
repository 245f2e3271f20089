#pragma once

#include <QString>

// Makes the next rename onto one path fail as a failing disk would, together
// with the copy that QFile::rename falls back on, so that a test can fail
// each step of the program swap on its own. It works by defining the C
// library's renameat2 and open64 in the test program, which the dynamic
// linker then prefers for Qt too; only Linux builds have it.
class TRenameFailure {
 public:
  explicit TRenameFailure(const QString& target);
  ~TRenameFailure();
  TRenameFailure(const TRenameFailure&) = delete;
  TRenameFailure& operator=(const TRenameFailure&) = delete;

  // Whether a rename onto the target was attempted and refused.
  bool Fired() const;
};

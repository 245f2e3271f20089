#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "UpdateTestKit.h"
#include "update/SelfReplace.h"

namespace {

// Each step of the swap fails once; the program is left as it was, under its
// own name, and the cause is in words.
TEST(SelfReplace, EachFailedStepLeavesTheProgramInPlace) {
  QTemporaryDir folder;
  const QString program = folder.path() + "/Quorvantis";
  const QString fresh = folder.path() + "/fresh.download";
  const QByteArray installed = "installed program";
  const auto listing = [&] { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); };

  // Moving the new file in fails: the program is moved back.
  ASSERT_TRUE(WriteAll(program, installed));
  TSwapResult swap = SwapInNewProgram(program, fresh);
  EXPECT_FALSE(swap.ok);
  EXPECT_TRUE(swap.error.startsWith("The new version could not be put in place ("))
      << swap.error.toStdString();
  EXPECT_TRUE(swap.error.endsWith("Nothing was changed.")) << swap.error.toStdString();
  EXPECT_EQ(ReadAll(program), installed);
  EXPECT_EQ(listing(), QStringList{"Quorvantis"});

  // Moving the program aside fails: nothing moves.
  ASSERT_TRUE(WriteAll(fresh, "new program"));
  swap = SwapInNewProgram(folder.path() + "/NotThere", fresh);
  EXPECT_FALSE(swap.ok);
  EXPECT_TRUE(swap.error.startsWith("The program could not be moved aside ("))
      << swap.error.toStdString();
  EXPECT_EQ(listing(), (QStringList{"fresh.download", "Quorvantis"}));

  // A stale "(old)" copy that cannot be removed (a folder of that name here)
  // stops the swap before anything moves.
  ASSERT_TRUE(QDir(folder.path()).mkdir("Quorvantis(old)"));
  ASSERT_TRUE(WriteAll(folder.path() + "/Quorvantis(old)/inside", "x"));
  swap = SwapInNewProgram(program, fresh);
  EXPECT_FALSE(swap.ok);
  EXPECT_EQ(swap.error,
            "The copy Quorvantis(old) left by an earlier update could not be removed. "
            "Nothing was changed.");
  EXPECT_EQ(ReadAll(program), installed);
  EXPECT_EQ(ReadAll(fresh), "new program");
}

}  // namespace

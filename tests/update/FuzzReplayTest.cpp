// Every seed and regression input of the fuzz targets (tests/fuzz), fed to
// the same entry points as the libFuzzer programs, built with the project's
// own compiler: the kept inputs run wherever the suite runs.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <cstdint>
#include <ostream>
#include <string>

#include "FuzzSupport.h"
#include "FuzzTargets.h"
#include "update/Signature.h"

namespace {

// Ties a fuzz entry point to the name of the folders that hold its inputs.
struct TTarget {
  const char* name;
  std::string (*entry)(const std::uint8_t*, std::size_t);
};

// The names serve as folder names under seeds and regressions and as the test name suffix, so they
// may hold only letters, digits and underscores. A target added here needs at least one seed file.
const TTarget kTargets[] = {
    {"signature_file", FuzzSignatureFile},
    {"public_key", FuzzPublicKey},
    {"version", FuzzVersion},
    {"verify", FuzzVerify},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of TTarget.
// Without it a failure would print the struct's raw bytes.
void PrintTo(const TTarget& target, std::ostream* out) { *out << target.name; }

class FuzzReplay : public ::testing::TestWithParam<TTarget> {};

TEST_P(FuzzReplay, EveryKeptInputHoldsTheProperties) {
  const TTarget target = GetParam();
  const QString data = QString::fromStdString(FuzzDataFolder());
  int seeds = 0;
  for (const char* kind : {"seeds", "regressions"}) {
    const QString folder = data + QLatin1Char('/') + QLatin1String(kind) + QLatin1Char('/') +
                           QLatin1String(target.name);
    // Subfolders are not entered. A folder that does not exist yields no files and no error, so a
    // target without regressions passes this loop quietly.
    QDirIterator files(folder, QDir::Files);
    while (files.hasNext()) {
      const QString path = files.next();
      // The leading slash makes this match the whole file name, so an input whose name merely ends
      // in one of these still runs.
      if (path.endsWith(QStringLiteral("/README.md")) ||
          path.endsWith(QStringLiteral("/VERDICTS"))) {
        continue;
      }
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
      const QByteArray bytes = file.readAll();
      EXPECT_EQ(target.entry(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                             std::size_t(bytes.size())),
                "")
          << path.toStdString();
      // Adds 1 for a seed and 0 for a regression. Comparing with a std::string compares the
      // characters instead of two pointers.
      seeds += kind == std::string("seeds");
    }
  }
  // Guards against a wrong data folder, with which the loop would find nothing and the test would
  // pass without running an input.
  EXPECT_GT(seeds, 0) << "no seeds for " << target.name << " in " << data.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<TTarget>& info) {
                           // Gives test names that end in the target, such as
                           // EveryKeptInputHoldsTheProperties/version, instead of an index.
                           return std::string(info.param.name);
                         });

// The strings must match the words used in VERDICTS exactly. There is no default case, so a
// compiler can warn about an enumerator without a name.
const char* VerdictName(TSignatureCheck result) {
  switch (result) {
    case TSignatureCheck::Valid:
      return "Valid";
    case TSignatureCheck::MalformedSignature:
      return "MalformedSignature";
    case TSignatureCheck::UnsupportedAlgorithm:
      return "UnsupportedAlgorithm";
    case TSignatureCheck::OtherKey:
      return "OtherKey";
    case TSignatureCheck::BadSignature:
      return "BadSignature";
    case TSignatureCheck::BadCommentSignature:
      return "BadCommentSignature";
    case TSignatureCheck::WrongTrustedComment:
      return "WrongTrustedComment";
    case TSignatureCheck::UnreadableFile:
      return "UnreadableFile";
  }
  return "?";
}

// Each kept finding of the differential harness, and each case that pins a
// difference from the reference, has the project's verdict recorded with its
// reason in regressions/verify/VERDICTS; this holds the project to it. The
// fixed test key judges every input that carries no key of its own.
TEST(FuzzRegressions, DifferencesFromTheReference) {
  const QString folder = QString::fromStdString(FuzzDataFolder()) + "/regressions/verify";
  QFile verdicts(folder + "/VERDICTS");
  ASSERT_TRUE(verdicts.open(QIODevice::ReadOnly | QIODevice::Text));
  const auto key = ParsePublicKey(FuzzTestPublicKeyLine());
  ASSERT_TRUE(key);
  QStringList listed;
  for (const QByteArray& line : verdicts.readAll().split('\n')) {
    const QList<QByteArray> fields = line.simplified().split(' ');
    if (line.startsWith('#') || fields.size() < 4) {
      continue;
    }
    const QString name = QString::fromLatin1(fields[0]);
    listed.append(name);
    QFile file(folder + QLatin1Char('/') + name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray bytes = file.readAll();
    const TVerifyInput input = SplitVerifyInput(
        reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
    // An input that carries its own key is judged with it, as the harness does.
    const auto inputKey = input.hasKey ? ParsePublicKey(input.key) : key;
    ASSERT_TRUE(inputKey) << name.toStdString();
    QByteArray payload = input.payload;
    QBuffer buffer(&payload);
    buffer.open(QIODevice::ReadOnly);
    EXPECT_EQ(VerdictName(VerifyDetached(buffer, input.signature, *inputKey, kFuzzTrustedComment)),
              fields[1].toStdString())
        << name.toStdString() << ": " << line.toStdString();
  }
  for (const QString& name : QDir(folder).entryList(QDir::Files)) {
    EXPECT_TRUE(name == QStringLiteral("VERDICTS") || listed.contains(name))
        << name.toStdString() << " has no line in VERDICTS";
  }
}

}  // namespace

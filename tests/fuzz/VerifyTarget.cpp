/*
 * Splits a fuzz input into signature, payload and optional key, verifies it, and accepts a Valid
 * verdict only when it matches a genuine seed. Fixture loads those seeds once and checks that each
 * one verifies; if loading fails, FuzzVerify returns that failure for every input. The splitting
 * function and the test key reader have external linkage because the differential harness calls
 * them too.
 */
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzTargets.h"
#include "update/Signature.h"

namespace {

struct TGenuine {
  TMinisignPublicKey key;
  QByteArray payload;
  TMinisignSignature fields;
};

struct TFixture {
  TMinisignPublicKey key;
  std::vector<TGenuine> genuine;
  // Empty when loading succeeded; otherwise the other members may be only partly filled.
  std::string failure;
};

TSignatureCheck Verify(const QByteArray& payload, const QByteArray& signature,
                       const TMinisignPublicKey& key, const QByteArray& comment) {
  // QBuffer works on a non-const QByteArray through a pointer, so it gets a local one, declared
  // first so that it outlives the buffer.
  QByteArray data = payload;
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  return VerifyDetached(buffer, signature, key, comment);
}

// The genuine pairs are the seeds named genuine-*: program bytes and their
// signature file as minisign made them with the fixed test key (or with the
// other test key, which such a seed then carries).
TFixture LoadFixture() {
  TFixture fixture;
  const auto key = ParsePublicKey(FuzzTestPublicKeyLine());
  if (!key) {
    fixture.failure = "the fixed test key does not parse";
    return fixture;
  }
  fixture.key = *key;
  const QDir seeds(QString::fromStdString(FuzzDataFolder()) + QStringLiteral("/seeds/verify"));
  for (const QString& name : seeds.entryList({QStringLiteral("genuine-*")}, QDir::Files)) {
    QFile file(seeds.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
      fixture.failure = "a genuine seed cannot be read";
      return fixture;
    }
    const QByteArray bytes = file.readAll();
    const TVerifyInput input = SplitVerifyInput(
        reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
    const auto fields = ParseSignature(input.signature);
    // A seed that carries a key is checked with that key alone; if it does not parse, loading
    // fails instead of falling back to the fixed key.
    const auto key = input.hasKey ? ParsePublicKey(input.key) : fixture.key;
    if (!key || !fields ||
        Verify(input.payload, input.signature, *key, kFuzzTrustedComment) !=
            TSignatureCheck::Valid) {
      fixture.failure = "a genuine seed does not verify: " + name.toStdString();
      return fixture;
    }
    fixture.genuine.push_back({*key, input.payload, *fields});
  }
  // With no pairs to match, FuzzVerify would report every Valid verdict as a changed file, so an
  // empty folder is a failure of its own.
  if (fixture.genuine.empty()) {
    fixture.failure = "no genuine seed in " + seeds.path().toStdString();
  }
  return fixture;
}

const TFixture& Fixture() {
  // The static local is set on the first call, so the seed files are read and verified once per
  // process.
  static const TFixture fixture = LoadFixture();
  return fixture;
}

}  // namespace

TVerifyInput SplitVerifyInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes = FuzzBytes(data, size);
  TVerifyInput input;
  const qsizetype first = bytes.indexOf(kFuzzPartMark);
  if (first < 0) {
    input.signature = bytes;
    return input;
  }
  // sizeof counts the terminating NUL, so the mark's length is 11 - 1 = 10.
  const qsizetype markSize = qsizetype(sizeof kFuzzPartMark - 1);
  input.signature = bytes.left(first);
  // The search resumes after the whole first mark, so two marks cannot share a line feed. A third
  // mark is not split on and stays in the key text.
  const qsizetype second = bytes.indexOf(kFuzzPartMark, first + markSize);
  if (second < 0) {
    input.payload = bytes.mid(first + markSize);
    return input;
  }
  // With marks at 5 and 18 the payload starts at 15 and is 18 - 5 - 10 = 3 bytes long.
  input.payload = bytes.mid(first + markSize, second - first - markSize);
  // Set even when nothing follows the mark, so an empty key text is parsed as a key and not
  // replaced by the fixed one.
  input.hasKey = true;
  input.key = bytes.mid(second + markSize);
  return input;
}

QByteArray FuzzTestPublicKeyLine() {
  QFile file(QString::fromStdString(FuzzDataFolder()) + QStringLiteral("/keys/fuzz-test.pub"));
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  // The key is on the second line, after the comment line; value(1) gives an empty array when
  // there is no such line.
  return file.readAll().split('\n').value(1);
}

// The verdict is Valid only for a genuine pair: the same key, the same
// program bytes and a signature file with the same signed fields (its untrusted comment and line
// ends are not signed). Any other input that verifies is a finding.
std::string FuzzVerify(const std::uint8_t* data, std::size_t size) {
  const TFixture& fixture = Fixture();
  if (!fixture.failure.empty()) {
    return fixture.failure;
  }
  const TVerifyInput input = SplitVerifyInput(data, size);
  TMinisignPublicKey key = fixture.key;
  if (input.hasKey) {
    const auto parsed = ParsePublicKey(input.key);
    if (!parsed) {
      return {};
    }
    key = *parsed;
  }
  const TSignatureCheck result = Verify(input.payload, input.signature, key, kFuzzTrustedComment);
  const auto fields = ParseSignature(input.signature);
  // Both sides must agree: no fields exactly when the verdict is MalformedSignature. The use of
  // *fields below relies on this, since a Valid verdict then implies parsed fields.
  if (!fields != (result == TSignatureCheck::MalformedSignature)) {
    return "the verdict disagrees with the parser about a malformed file";
  }
  if (result != TSignatureCheck::Valid) {
    return {};
  }
  bool genuine = false;
  for (const TGenuine& pair : fixture.genuine) {
    genuine = genuine || (pair.key.key == key.key && pair.payload == input.payload &&
                          SameSignedFields(pair.fields, *fields));
  }
  if (!genuine) {
    return "a changed program or signature file verified";
  }
  // The trusted comment is bound exactly: any other expected comment fails.
  for (const QByteArray& other : {QByteArray(kFuzzTrustedComment) + ' ',
                                  QByteArray(kFuzzTrustedComment).chopped(1), QByteArray()}) {
    // Expecting this exact verdict, not just any refusal, shows that the comment comparison is
    // what failed. The three variants are one character longer, one shorter, and empty.
    if (Verify(input.payload, input.signature, key, other) !=
        TSignatureCheck::WrongTrustedComment) {
      return "a genuine pair verified for another expected trusted comment";
    }
  }
  return {};
}

std::string FuzzDataFolder() { return QUORVANTIS_FUZZ_DATA; }

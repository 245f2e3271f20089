/*
 * Tests ParsePublicKey, ParseSignature and VerifyDetached against keys and signatures made by the
 * real minisign tool. The suite's set-up creates two key pairs and three signatures of one payload
 * once, and the tests share these as static byte arrays that they copy before changing. One test
 * goes through the possible outcomes in a table; the last one feeds in noise and randomly damaged
 * files, and accepts success only if the decoded content is unchanged.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>
#include <random>

#include "UpdateTestKit.h"
#include "update/Signature.h"

namespace {

const QByteArray kPayload = "#!/bin/sh\necho new version\n";
// Signed into each of the three signatures, and also the comment that Verify expects by default.
const QByteArray kComment = "version:Version 0.14.0.0 (beta)";

class SignatureTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, as making keys starts external processes. The
  // keys have no password (-W), so signing never stops to ask for one.
  static void SetUpTestSuite() {
    sDir = new QTemporaryDir;
    const QString dir = sDir->path();
    RunTool("minisign", {"-G", "-p", "a.pub", "-s", "a.key", "-W"}, dir);
    RunTool("minisign", {"-G", "-p", "b.pub", "-s", "b.key", "-W"}, dir);
    WriteAll(dir + "/payload", kPayload);
    // Without -x, minisign writes to payload.minisig; the two later calls name their own output
    // files so as not to overwrite it.
    RunTool("minisign", {"-S", "-s", "a.key", "-m", "payload", "-t", kComment}, dir);
    sGood = ReadAll(dir + "/payload.minisig");
    // -l asks for minisign's legacy form, which signs the content itself and not its hash. The
    // same key and comment are used, so only the form can cause the refusal.
    RunTool("minisign",
            {"-S", "-l", "-s", "a.key", "-m", "payload", "-x", "legacy.minisig", "-t", kComment},
            dir);
    sLegacy = ReadAll(dir + "/legacy.minisig");
    RunTool("minisign",
            {"-S", "-s", "b.key", "-m", "payload", "-x", "other.minisig", "-t", kComment}, dir);
    sOther = ReadAll(dir + "/other.minisig");
    sPubFile = ReadAll(dir + "/a.pub");
    sOtherPubFile = ReadAll(dir + "/b.pub");
  }
  static void TearDownTestSuite() { delete sDir; }

  // Wraps the content in a device, as VerifyDetached reads from one. QBuffer only points to its
  // array, so the local copy has to outlive the call.
  static TSignatureCheck Verify(const QByteArray& content, const QByteArray& signature,
                                const TMinisignPublicKey& key,
                                const QByteArray& comment = kComment) {
    QByteArray data = content;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return VerifyDetached(buffer, signature, key, comment);
  }

  // Dereferences without a check, so it relies on the set-up having produced a readable a.pub.
  static TMinisignPublicKey Key() { return *ParsePublicKey(sPubFile); }

  static inline QTemporaryDir* sDir = nullptr;
  static inline QByteArray sGood, sLegacy, sOther, sPubFile, sOtherPubFile;
};

TEST_F(SignatureTest, PublicKeyFromLineOrFile) {
  const auto fromFile = ParsePublicKey(sPubFile);
  // The second line of the file is the key itself; the first is an untrusted comment.
  const auto fromLine = ParsePublicKey(sPubFile.split('\n').value(1));
  ASSERT_TRUE(fromFile && fromLine);
  EXPECT_EQ(fromFile->key, fromLine->key);
  EXPECT_EQ(fromFile->keyId, fromLine->keyId);
  // The bad inputs are nothing at all, a key cut short, two key files in one, and a key whose
  // leading algorithm letters are changed.
  for (const QByteArray& bad : {QByteArray(), QByteArray("RWQ"), sPubFile + sOtherPubFile,
                                sPubFile.split('\n').value(1).replace("RW", "RX")}) {
    EXPECT_FALSE(ParsePublicKey(bad)) << bad.toStdString();
  }
}

TEST_F(SignatureTest, VerificationOutcomes) {
  const TMinisignPublicKey key = Key();
  TMinisignPublicKey otherKey = *ParsePublicKey(sOtherPubFile);
  TMinisignPublicKey otherKeyWithOurId = otherKey;
  // With our id the key is no longer turned away as OtherKey, so the signature itself has to fail.
  otherKeyWithOurId.keyId = key.keyId;
  QByteArray editedComment = sGood;
  // Changes the signed comment only. Its row expects the edited version as well, so the comparison
  // of comments would pass and the signature over the comment is what must catch the edit.
  editedComment.replace("0.14.0.0", "0.15.0.0");
  QByteArray crlf = sGood;
  crlf.replace("\n", "\r\n");

  struct Case {
    const char* name;
    QByteArray content, signature;
    TMinisignPublicKey key;
    QByteArray comment;
    TSignatureCheck expected;
  } cases[] = {
      {"good", kPayload, sGood, key, kComment, TSignatureCheck::Valid},
      {"CRLF signature file", kPayload, crlf, key, kComment, TSignatureCheck::Valid},
      {"altered content", kPayload + " ", sGood, key, kComment, TSignatureCheck::BadSignature},
      {"truncated content", kPayload.left(10), sGood, key, kComment, TSignatureCheck::BadSignature},
      {"signed by another key", kPayload, sOther, key, kComment, TSignatureCheck::OtherKey},
      {"another key claiming our id", kPayload, sGood, otherKeyWithOurId, kComment,
       TSignatureCheck::BadSignature},
      {"trusted comment edited", kPayload, editedComment, key, "version:Version 0.15.0.0 (beta)",
       TSignatureCheck::BadCommentSignature},
      {"signed for another version", kPayload, sGood, key, "version:Version 0.13.9.0 (beta)",
       TSignatureCheck::WrongTrustedComment},
      // The comment must be the expected one exactly, not begin or end it.
      {"expected comment is only the start of the signed one", kPayload, sGood, key,
       kComment.left(kComment.size() - 7), TSignatureCheck::WrongTrustedComment},
      {"signed comment is only the start of the expected one", kPayload, sGood, key,
       kComment + ".1", TSignatureCheck::WrongTrustedComment},
      {"legacy form", kPayload, sLegacy, key, kComment, TSignatureCheck::UnsupportedAlgorithm},
      {"empty signature", kPayload, "", key, kComment, TSignatureCheck::MalformedSignature},
      {"html error page", kPayload, "<html>404</html>\n", key, kComment,
       TSignatureCheck::MalformedSignature},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Verify(c.content, c.signature, c.key, c.comment), c.expected);
  }
}

// Makes one to three random edits: flip a bit, remove up to 8 bytes, insert a byte, cut off the
// rest, or repeat up to 79 bytes in place. The text is taken by value, so the caller's original
// stays whole.
QByteArray Mutate(QByteArray text, std::mt19937& random) {
  const int edits = 1 + int(random() % 3);
  // A cut or removal can leave nothing, and the modulo by the size below would then divide by
  // zero.
  for (int i = 0; i < edits && !text.isEmpty(); ++i) {
    const qsizetype at = qsizetype(random() % text.size());
    switch (random() % 5) {
      case 0:
        text[at] = char(text[at] ^ (1 << (random() % 8)));
        break;
      case 1:
        text.remove(at, qsizetype(1 + random() % 8));
        break;
      case 2:
        text.insert(at, char(random() % 256));
        break;
      case 3:
        text.truncate(at);
        break;
      default:
        text.insert(at, text.mid(at, qsizetype(random() % 80)));
        break;
    }
  }
  return text;
}

// Compares decoded fields, not file text, so two files that differ only in unsigned parts count as
// the same.
bool SameSignature(const TMinisignSignature& a, const TMinisignSignature& b) {
  return a.algorithm == b.algorithm && a.keyId == b.keyId && a.signature == b.signature &&
         a.trustedComment == b.trustedComment && a.globalSignature == b.globalSignature;
}

// Random and damaged inputs are refused cleanly; a damaged signature file
// verifies only where the damage hit nothing that is signed (the untrusted
// comment, line ends), and a damaged key only if it decodes to the same key.
TEST_F(SignatureTest, RandomAndMutatedInputsAreRefusedCleanly) {
  // A fixed seed repeats the same sequence of random numbers in each run, though the keys and
  // signatures they damage are made anew.
  std::mt19937 random(7411);
  const TMinisignPublicKey key = Key();
  const TMinisignSignature original = *ParseSignature(sGood);
  for (int round = 0; round < 3000; ++round) {
    // Lengths run from 0 to 299, so empty input is covered too.
    QByteArray noise(qsizetype(random() % 300), '\0');
    for (char& byte : noise) byte = char(random() % 256);
    EXPECT_FALSE(ParseSignature(noise));
    EXPECT_NE(Verify(kPayload, noise, key), TSignatureCheck::Valid);

    const QByteArray signature = Mutate(sGood, random);
    // A valid result is no failure by itself: an edit may have hit only unsigned text. The parsed
    // fields then decide.
    if (Verify(kPayload, signature, key) == TSignatureCheck::Valid) {
      const auto parsed = ParseSignature(signature);
      ASSERT_TRUE(parsed && SameSignature(*parsed, original)) << signature.toStdString();
    }
    const auto mutatedKey = ParsePublicKey(Mutate(sPubFile, random));
    // Most damaged keys do not parse or do not verify, and both are fine. Only a key that still
    // verifies is compared.
    if (mutatedKey && Verify(kPayload, sGood, *mutatedKey) == TSignatureCheck::Valid) {
      ASSERT_EQ(mutatedKey->key, key.key);
    }
  }
}

}  // namespace

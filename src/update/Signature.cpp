#include "update/Signature.h"

#include <sodium.h>

#include <QCoreApplication>
#include <QIODevice>
#include <QList>
#include <algorithm>
#include <cstring>

namespace {

constexpr qsizetype kMaxSignatureText = 16 * 1024;
// Two bytes of algorithm, eight of key id, then the key itself: 42 bytes, or 56 base64 characters.
// A signature has the same head before its 64 bytes.
constexpr qsizetype kPublicKeyBytes = 2 + 8 + 32;
constexpr qsizetype kSignatureBytes = 2 + 8 + 64;
constexpr qsizetype kGlobalSignatureBytes = 64;
constexpr char kUntrustedPrefix[] = "untrusted comment: ";
constexpr char kTrustedPrefix[] = "trusted comment: ";
// The reference tool reads the comment lines into buffers of 1024 and 8192
// bytes, their line feed and a terminating zero included; a longer line is
// refused there, so it is refused here too.
constexpr qsizetype kMaxUntrustedLine = 1024 - 2;
constexpr qsizetype kMaxTrustedLine = 8192 - 2;

bool SodiumReady() {
  // The static runs sodium_init once; it returns 1 when the library was already initialised, so
  // only a negative value is a failure.
  static const bool ready = sodium_init() >= 0;
  return ready;
}

struct TLine {
  QByteArray text;
  qsizetype length = 0;  // before the line feed, a carriage return included
};

// Lines end at LF; a CR directly before it is tolerated so that a file that
// passed through a text-mode copy still parses. Any other CR, and any NUL,
// refuses the text: the reference tool ends a line at either, so the bytes
// after it would be neither signed nor seen.
std::optional<QList<TLine>> SplitLines(const QByteArray& text) {
  QList<TLine> lines;
  for (const QByteArray& raw : text.split('\n')) {
    // The length is taken before the CR is cut off, so the line limits count it.
    TLine line{raw, raw.size()};
    if (line.text.endsWith('\r')) {
      line.text.chop(1);
    }
    if (line.text.contains('\r') || line.text.contains('\0')) {
      return std::nullopt;
    }
    lines.append(line);
  }
  // The final line feed leaves an empty piece after split, which must not count as a line. Empty
  // lines in the middle stay.
  while (!lines.isEmpty() && lines.back().text.isEmpty()) {
    lines.removeLast();
  }
  return lines;
}

// Standard base64 with its padding, exactly as the signing tool writes it:
// no blanks around it and nothing left out.
std::optional<QByteArray> StrictBase64(const QByteArray& text, qsizetype expectedSize) {
  // Rounds up to whole groups of three bytes, four characters each: 74 bytes need 76 / 3 = 25
  // groups, so 100 characters.
  if (text.size() != (expectedSize + 2) / 3 * 4) {
    return std::nullopt;
  }
  const auto decoded =
      QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
  // Needed besides the length check, since extra padding gives fewer bytes from the same number of
  // characters.
  if (!decoded || decoded.decoded.size() != expectedSize) {
    return std::nullopt;
  }
  return decoded.decoded;
}

// Copies N bytes without a bounds check, so the source must hold at least from + N. The callers
// meet this because StrictBase64 has fixed the size.
template <std::size_t N>
void CopyBytes(std::array<unsigned char, N>& target, const QByteArray& source, qsizetype from) {
  std::memcpy(target.data(), source.constData() + from, N);
}

}  // namespace

std::optional<TMinisignPublicKey> ParsePublicKey(const QByteArray& text) {
  const auto lines = SplitLines(text);
  if (!lines) {
    return std::nullopt;
  }
  QByteArray keyLine;
  for (const TLine& line : *lines) {
    // Comments and blank lines are skipped, so both a bare key and a whole key file are accepted.
    if (line.text.startsWith(kUntrustedPrefix) || line.text.trimmed().isEmpty()) {
      continue;
    }
    // A second key line makes the text ambiguous, so it is refused rather than one being picked.
    if (!keyLine.isEmpty()) {
      return std::nullopt;
    }
    keyLine = line.text;
  }
  // Text without a key leaves keyLine empty, which fails the length check here.
  const auto raw = StrictBase64(keyLine, kPublicKeyBytes);
  if (!raw || !raw->startsWith("Ed")) {
    return std::nullopt;
  }
  TMinisignPublicKey key;
  CopyBytes(key.keyId, *raw, 2);
  CopyBytes(key.key, *raw, 10);
  return key;
}

std::optional<TMinisignSignature> ParseSignature(const QByteArray& text) {
  if (text.size() > kMaxSignatureText) {
    return std::nullopt;
  }
  const auto lines = SplitLines(text);
  // Exactly four lines are accepted: untrusted comment, signature, trusted comment, global
  // signature. The size is tested first, so the indexing that follows stays in range.
  if (!lines || lines->size() != 4 || !(*lines)[0].text.startsWith(kUntrustedPrefix) ||
      (*lines)[0].length > kMaxUntrustedLine || !(*lines)[2].text.startsWith(kTrustedPrefix) ||
      (*lines)[2].length > kMaxTrustedLine) {
    return std::nullopt;
  }
  const auto raw = StrictBase64((*lines)[1].text, kSignatureBytes);
  const auto global = StrictBase64((*lines)[3].text, kGlobalSignatureBytes);
  if (!raw || !global) {
    return std::nullopt;
  }
  TMinisignSignature signature;
  signature.untrustedComment = (*lines)[0].text.mid(qsizetype(std::strlen(kUntrustedPrefix)));
  CopyBytes(signature.algorithm, *raw, 0);
  CopyBytes(signature.keyId, *raw, 2);
  CopyBytes(signature.signature, *raw, 10);
  signature.trustedComment = (*lines)[2].text.mid(qsizetype(std::strlen(kTrustedPrefix)));
  CopyBytes(signature.globalSignature, *global, 0);
  return signature;
}

// The inverse of ParseSignature: it puts the prefixes back and joins algorithm, key id and
// signature before encoding. Lines end in LF alone, even if the text parsed had CRs.
QByteArray SignatureText(const TMinisignSignature& signature) {
  const auto bytes = [](const auto& array) {
    return QByteArray(reinterpret_cast<const char*>(array.data()), qsizetype(array.size()));
  };
  return kUntrustedPrefix + signature.untrustedComment + '\n' +
         (bytes(signature.algorithm) + bytes(signature.keyId) + bytes(signature.signature))
             .toBase64() +
         '\n' + kTrustedPrefix + signature.trustedComment + '\n' +
         bytes(signature.globalSignature).toBase64() + '\n';
}

namespace {

// The checks that need no file: the form, the algorithm and the key.
std::optional<TSignatureCheck> HeaderRefusal(const std::optional<TMinisignSignature>& signature,
                                             const TMinisignPublicKey& key) {
  if (!signature) {
    return TSignatureCheck::MalformedSignature;
  }
  // Only the prehashed form is accepted: the legacy one would need the whole
  // file in memory and is no longer what the signing tool produces.
  if (signature->algorithm != std::array<unsigned char, 2>{'E', 'D'}) {
    return TSignatureCheck::UnsupportedAlgorithm;
  }
  if (signature->keyId != key.keyId) {
    return TSignatureCheck::OtherKey;
  }
  return std::nullopt;
}

// The global signature binds the trusted comment to the file's signature.
TSignatureCheck CommentCheck(const TMinisignSignature& signature, const TMinisignPublicKey& key,
                             const QByteArray& expectedTrustedComment) {
  QByteArray global(reinterpret_cast<const char*>(signature.signature.data()),
                    qsizetype(signature.signature.size()));
  global += signature.trustedComment;
  if (crypto_sign_verify_detached(signature.globalSignature.data(),
                                  reinterpret_cast<const unsigned char*>(global.constData()),
                                  static_cast<unsigned long long>(global.size()),
                                  key.key.data()) != 0) {
    return TSignatureCheck::BadCommentSignature;
  }
  if (signature.trustedComment != expectedTrustedComment) {
    return TSignatureCheck::WrongTrustedComment;
  }
  return TSignatureCheck::Valid;
}

}  // namespace

TSignatureCheck VerifyComment(const QByteArray& signatureText, const TMinisignPublicKey& key,
                              const QByteArray& expectedTrustedComment) {
  if (!SodiumReady()) {
    return TSignatureCheck::BadSignature;
  }
  const auto signature = ParseSignature(signatureText);
  if (const auto refusal = HeaderRefusal(signature, key)) {
    return *refusal;
  }
  return CommentCheck(*signature, key, expectedTrustedComment);
}

TSignatureCheck VerifyDetached(QIODevice& content, const QByteArray& signatureText,
                               const TMinisignPublicKey& key,
                               const QByteArray& expectedTrustedComment) {
  if (!SodiumReady()) {
    return TSignatureCheck::BadSignature;
  }
  const auto signature = ParseSignature(signatureText);
  if (const auto refusal = HeaderRefusal(signature, key)) {
    return *refusal;
  }

  crypto_generichash_state state;
  crypto_generichash_init(&state, nullptr, 0, crypto_generichash_BYTES_MAX);
  QByteArray chunk(64 * 1024, Qt::Uninitialized);
  for (;;) {
    const qint64 got = content.read(chunk.data(), chunk.size());
    if (got < 0) {
      return TSignatureCheck::UnreadableFile;
    }
    if (got == 0) {
      break;
    }
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(chunk.constData()),
                              static_cast<unsigned long long>(got));
  }
  std::array<unsigned char, crypto_generichash_BYTES_MAX> digest{};
  crypto_generichash_final(&state, digest.data(), digest.size());

  if (crypto_sign_verify_detached(signature->signature.data(), digest.data(), digest.size(),
                                  key.key.data()) != 0) {
    return TSignatureCheck::BadSignature;
  }
  return CommentCheck(*signature, key, expectedTrustedComment);
}

QString SignatureCheckCause(TSignatureCheck result) {
  // Each cause is the first half of a sentence: DescribeSignatureCheck and
  // the check that looks before it offers complete it.
  switch (result) {
    case TSignatureCheck::Valid:
      return QCoreApplication::translate("Signature", "The signature is valid");
    case TSignatureCheck::MalformedSignature:
      return QCoreApplication::translate("Signature",
                                         "The signature of the new version is damaged");
    case TSignatureCheck::UnsupportedAlgorithm:
      return QCoreApplication::translate(
          "Signature", "The signature of the new version has a form this program does not accept");
    case TSignatureCheck::OtherKey:
      return QCoreApplication::translate("Signature",
                                         "The new version is signed by an unknown key");
    case TSignatureCheck::BadSignature:
      //: "bad signature" names the kind of fault, as the signing tool reports it.
      return QCoreApplication::translate(
          "Signature", "The new version does not match its signature (bad signature)");
    case TSignatureCheck::BadCommentSignature:
      return QCoreApplication::translate("Signature",
                                         "The signature's comment was altered (bad signature)");
    case TSignatureCheck::WrongTrustedComment:
      return QCoreApplication::translate(
          "Signature", "The new version is signed for another version or another system");
    case TSignatureCheck::UnreadableFile:
      return QCoreApplication::translate("Signature", "The downloaded file could not be read back");
  }
  return {};
}

QString DescribeSignatureCheck(TSignatureCheck result) {
  if (result == TSignatureCheck::Valid) {
    return QCoreApplication::translate("Signature", "The signature is valid.");
  }
  //: %1 is why the downloaded new version was refused, such as "The new version is signed
  //: by an unknown key".
  return QCoreApplication::translate("Signature",
                                     "%1, so it was not installed. Nothing was changed.")
      .arg(SignatureCheckCause(result));
}

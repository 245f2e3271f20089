#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

class QIODevice;

// Publisher signatures in the minisign format: Ed25519 over the BLAKE2b-512
// hash of the file ("ED"), plus a global signature that binds the trusted
// comment to the file's signature.
struct TMinisignPublicKey {
  std::array<unsigned char, 8> keyId{};
  std::array<unsigned char, 32> key{};
};

struct TMinisignSignature {
  // Not signed: the text after "untrusted comment: ".
  QByteArray untrustedComment;
  std::array<unsigned char, 2> algorithm{};
  std::array<unsigned char, 8> keyId{};
  std::array<unsigned char, 64> signature{};
  QByteArray trustedComment;
  std::array<unsigned char, 64> globalSignature{};
};

// Accepts the key's base64 line alone or a whole public key file.
std::optional<TMinisignPublicKey> ParsePublicKey(const QByteArray& text);
// The four lines as the signing tool writes them; each may end in CR LF. Any
// other CR or a NUL, a fifth line, blanks around the base64 or a comment line
// longer than the tool reads is refused.
std::optional<TMinisignSignature> ParseSignature(const QByteArray& text);
// The file the signing tool would write for these fields, LF line ends.
QByteArray SignatureText(const TMinisignSignature& signature);

enum class TSignatureCheck {
  Valid,
  MalformedSignature,
  UnsupportedAlgorithm,
  OtherKey,
  BadSignature,
  BadCommentSignature,
  WrongTrustedComment,
  UnreadableFile,
};

// Reads the device to its end. Valid only if both signatures verify with the
// key and the trusted comment equals the expected one byte for byte.
TSignatureCheck VerifyDetached(QIODevice& content, const QByteArray& signatureText,
                               const TMinisignPublicKey& key,
                               const QByteArray& expectedTrustedComment);

// Every check but the file's own: the form, the key, the comment's signature
// and the comment. Valid means that the publisher signed some file with this
// comment, which tells that it is published before it is downloaded.
TSignatureCheck VerifyComment(const QByteArray& signatureText, const TMinisignPublicKey& key,
                              const QByteArray& expectedTrustedComment);

// Why a program's signature check failed, without what followed: "The new
// version is signed by an unknown key".
QString SignatureCheckCause(TSignatureCheck result);
QString DescribeSignatureCheck(TSignatureCheck result);

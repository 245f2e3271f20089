#pragma once

#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "update/Signature.h"

inline QByteArray FuzzBytes(const std::uint8_t* data, std::size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Every field the signatures cover, and the algorithm; not the untrusted
// comment, which nothing signs, nor the key id, which names the key but is
// signed by neither signature (the verdict checks that it is the key's).
inline bool SameSignedFields(const TMinisignSignature& a, const TMinisignSignature& b) {
  return a.algorithm == b.algorithm && a.signature == b.signature &&
         a.trustedComment == b.trustedComment && a.globalSignature == b.globalSignature;
}

struct TVerifyInput {
  QByteArray signature;
  QByteArray payload;
  bool hasKey = false;
  QByteArray key;
};

// Splits an input of the verification target at kFuzzPartMark.
TVerifyInput SplitVerifyInput(const std::uint8_t* data, std::size_t size);

// The fixed test key pair's public key line (keys/fuzz-test.pub) and the
// trusted comment every genuine seed is signed with.
QByteArray FuzzTestPublicKeyLine();
inline constexpr char kFuzzTrustedComment[] = "version:Version 0.14.0.0 (beta)";

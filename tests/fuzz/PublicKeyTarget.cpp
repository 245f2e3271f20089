#include <QList>

#include "FuzzSupport.h"
#include "FuzzTargets.h"
#include "update/Signature.h"

namespace {

// The form cmake/UpdateSettings.cmake admits for the build setting
// UpdatePublicKey: "RW", one of Q R S T, and base64 characters, 56 in all.
bool BuildCheckAdmits(const QByteArray& line) {
  if (line.size() != 56 || !line.startsWith("RW") || !QByteArray("QRST").contains(line[2])) {
    return false;
  }
  for (const char c : line) {
    const bool base64 = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == '+' || c == '/';
    if (!base64) {
      return false;
    }
  }
  return true;
}

}  // namespace

// A key that parses has the algorithm "Ed", an 8-byte key id and a 32-byte
// key, written in the input as exactly that line; and a line that the build
// check admits parses.
std::string FuzzPublicKey(const std::uint8_t* data, std::size_t size) {
  const QByteArray text = FuzzBytes(data, size);
  const auto key = ParsePublicKey(text);
  if (!key) {
    if (BuildCheckAdmits(text)) {
      return "a key line the build check admits does not parse";
    }
    return {};
  }
  const QByteArray raw = "Ed" + QByteArray(reinterpret_cast<const char*>(key->keyId.data()), 8) +
                         QByteArray(reinterpret_cast<const char*>(key->key.data()), 32);
  const QByteArray line = raw.toBase64();
  if (!BuildCheckAdmits(line)) {
    return "a parsed key's line is not of the form the build check admits";
  }
  bool found = false;
  for (QByteArray inputLine : text.split('\n')) {
    if (inputLine.endsWith('\r')) {
      inputLine.chop(1);
    }
    found = found || inputLine == line;
  }
  if (!found) {
    return "a key parsed from a text that does not hold its line exactly";
  }
  for (const QByteArray& form : {line, "untrusted comment: minisign public key\n" + line + "\n"}) {
    const auto again = ParsePublicKey(form);
    if (!again || again->key != key->key || again->keyId != key->keyId) {
      return "the key's own line or file parses to another key";
    }
  }
  return {};
}

/*
 * Feeds arbitrary bytes to ParseSignature and, when they parse, checks the result first against
 * the input and then against what SignatureText writes from it. The first property that fails is
 * returned in words; an empty string means that all held or that the input did not parse.
 */
#include "FuzzSupport.h"
#include "FuzzTargets.h"
#include "update/Signature.h"

// Parsing, then writing the parsed fields back as the signing tool would,
// gives a file that parses to the same fields; the fields are what the input
// says they are.
std::string FuzzSignatureFile(const std::uint8_t* data, std::size_t size) {
  const QByteArray text = FuzzBytes(data, size);
  const auto parsed = ParseSignature(text);
  if (!parsed) {
    return {};
  }
  if (text.size() > 16 * 1024) {
    return "a signature file over 16 KiB parsed";
  }
  for (const QByteArray* comment : {&parsed->untrustedComment, &parsed->trustedComment}) {
    if (comment->contains('\n') || comment->contains('\r') || comment->contains('\0')) {
      return "a parsed comment holds a line end or a NUL";
    }
  }
  if (!text.startsWith("untrusted comment: " + parsed->untrustedComment) ||
      !text.contains("\ntrusted comment: " + parsed->trustedComment)) {
    return "a parsed comment is not the text of its line";
  }
  const QByteArray written = SignatureText(*parsed);
  const auto reparsed = ParseSignature(written);
  if (!reparsed) {
    return "the file written from parsed fields does not parse";
  }
  if (!SameSignedFields(*parsed, *reparsed) ||
      parsed->untrustedComment != reparsed->untrustedComment) {
    return "the file written from parsed fields parses to other fields";
  }
  // The fields are known to be equal here, so equal fields must also give identical bytes.
  if (SignatureText(*reparsed) != written) {
    return "writing the fields again gives another file";
  }
  QByteArray crlf = written;
  // The comments were checked above to hold no line feed, so this changes line ends and not
  // comment text.
  crlf.replace("\n", "\r\n");
  const auto fromCrlf = ParseSignature(crlf);
  if (!fromCrlf || !SameSignedFields(*parsed, *fromCrlf)) {
    return "the same file with CR LF line ends parses to other fields";
  }
  return {};
}

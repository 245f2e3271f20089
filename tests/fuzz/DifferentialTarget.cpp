// The differential harness: each input (a signature file, program bytes and
// optionally a public key line, as the verification target reads them) is
// judged by the project and by Debian's `minisign -V -H`. Verdicts that
// differ are findings, except the deliberate differences that
// docs/SECURITY.md lists, which this harness recognises and counts.
// POSIX only, and built only in the fuzz preset.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QBuffer>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

#include "FuzzSupport.h"
#include "FuzzTargets.h"
#include "update/Signature.h"

extern char** environ;

namespace {

struct TScratch {
  std::string dir;
  std::string signature, payload, output;
};

const TScratch& Scratch() {
  static const TScratch scratch = [] {
    const char* base = std::getenv("QUORVANTIS_DIFF_DIR");
    std::string pattern = std::string(base ? base : "/tmp") + "/quorvantis-diff-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
      std::perror("mkdtemp");
      std::abort();
    }
    return TScratch{pattern, pattern + "/file.minisig", pattern + "/file", pattern + "/out"};
  }();
  return scratch;
}

void WriteFile(const std::string& path, const QByteArray& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.constData(), std::streamsize(bytes.size()));
}

QByteArray ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return QByteArray::fromStdString(
      std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

struct TReference {
  bool accepted = false;
  QByteArray trustedComment;
};

// minisign -V -H -Q: exit status 0 when both signatures verify with the key;
// -Q prints only the trusted comment.
TReference RunReference(const QByteArray& keyLine) {
  const TScratch& scratch = Scratch();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, scratch.output.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  std::string key = keyLine.toStdString();
  std::array<const char*, 12> argv{"minisign", "-V",
                                   "-H",       "-Q",
                                   "-P",       key.c_str(),
                                   "-x",       scratch.signature.c_str(),
                                   "-m",       scratch.payload.c_str(),
                                   nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, "/usr/bin/minisign", &actions, nullptr,
                  const_cast<char* const*>(argv.data()), environ) != 0) {
    std::perror("posix_spawn minisign");
    std::abort();
  }
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  waitpid(child, &status, 0);
  TReference reference;
  reference.accepted = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (reference.accepted) {
    reference.trustedComment = ReadFile(scratch.output);
    if (reference.trustedComment.endsWith('\n')) {
      reference.trustedComment.chop(1);
    }
  }
  return reference;
}

// The deliberate differences (docs/SECURITY.md, "Differences from the
// reference"): where the project refuses what minisign accepts.
const char* ListedDifference(const QByteArray& signature) {
  QList<QByteArray> lines = signature.split('\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    QByteArray line = lines[i];
    if (line.endsWith('\r')) {
      line.chop(1);
    }
    if (line.contains('\r')) {
      return "a CR inside a line";
    }
    if (line.contains('\0')) {
      return "a NUL inside a line";
    }
    if (i >= 4 && !line.isEmpty()) {
      return "text after the fourth line";
    }
  }
  return nullptr;
}

// Left alive to the end: PrintCounts runs at exit, after static destructors
// may have run.
std::map<std::string, unsigned long>& Counts() {
  static auto* counts = new std::map<std::string, unsigned long>;
  return *counts;
}

void PrintCounts() {
  for (const auto& [what, count] : Counts()) {
    std::fprintf(stderr, "==quorvantis-diff== %s: %lu\n", what.c_str(), count);
  }
}

[[noreturn]] void Finding(const std::string& what) {
  std::fprintf(stderr, "==quorvantis-diff== finding: %s\n", what.c_str());
  PrintCounts();
  std::abort();
}

bool PlainLine(const QByteArray& key) {
  return !key.isEmpty() && !key.contains('\n') && !key.contains('\r') && !key.contains('\0') &&
         !key.startsWith('-');
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::atexit(PrintCounts);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const TVerifyInput input = SplitVerifyInput(data, size);
  const QByteArray keyText = input.hasKey ? input.key : FuzzTestPublicKeyLine();
  // The build admits only a bare key line (cmake/UpdateSettings.cmake), so
  // only such keys are compared; the project's other key forms are fuzzed by
  // the public key target.
  if (!PlainLine(keyText)) {
    ++Counts()["not compared: the key is not a plain line"];
    return 0;
  }
  const auto key = ParsePublicKey(keyText);
  TSignatureCheck project = TSignatureCheck::MalformedSignature;
  if (key) {
    QByteArray payload = input.payload;
    QBuffer buffer(&payload);
    buffer.open(QIODevice::ReadOnly);
    project = VerifyDetached(buffer, input.signature, *key, kFuzzTrustedComment);
  }
  // Signatures as such: the trusted comment's exact binding to the offered
  // version is the project's own rule, compared separately below.
  const bool projectAccepts =
      key && (project == TSignatureCheck::Valid || project == TSignatureCheck::WrongTrustedComment);

  WriteFile(Scratch().signature, input.signature);
  WriteFile(Scratch().payload, input.payload);
  const TReference reference = RunReference(keyText);

  if (projectAccepts && !reference.accepted) {
    Finding("the project accepts a signature that minisign refuses");
  }
  if (!projectAccepts && reference.accepted) {
    if (!key) {
      Finding("the project refuses a key line that minisign takes");
    }
    if (const char* listed = ListedDifference(input.signature)) {
      ++Counts()[std::string("listed: the project refuses, minisign accepts: ") + listed];
      return 0;
    }
    Finding("the project refuses a signature that minisign accepts");
  }
  if (projectAccepts) {
    const auto fields = ParseSignature(input.signature);
    if (reference.trustedComment != fields->trustedComment) {
      Finding("the project and minisign read different trusted comments");
    }
    ++Counts()[project == TSignatureCheck::Valid ? "both accept (comment as expected)"
                                                 : "both accept (comment not the expected one)"];
  } else {
    ++Counts()["both refuse"];
  }
  return 0;
}

// One libFuzzer program per entry point: QUORVANTIS_FUZZ_ENTRY names it.
#include <cstdio>
#include <cstdlib>

#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string failure = QUORVANTIS_FUZZ_ENTRY(data, size);
  if (!failure.empty()) {
    std::fprintf(stderr, "==quorvantis-fuzz== property failed: %s\n", failure.c_str());
    std::abort();
  }
  return 0;
}

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The entry points of the fuzz targets. Each feeds one input to the
// project's own parsers and checks properties of what they return; it
// returns the first property that failed, in words, or an empty string.
// The libFuzzer programs (preset fuzz) abort on a failure; the replay test
// (every other test build) feeds every kept input to the same functions.

// Inputs of the verification target (and of the differential harness): the
// signature file, then kFuzzPartMark and the program bytes, then optionally
// kFuzzPartMark and a public key text that replaces the fixed test key.
inline constexpr char kFuzzPartMark[] = "\n#--8<--#\n";

std::string FuzzSignatureFile(const std::uint8_t* data, std::size_t size);
std::string FuzzPublicKey(const std::uint8_t* data, std::size_t size);
std::string FuzzVersion(const std::uint8_t* data, std::size_t size);
std::string FuzzVerify(const std::uint8_t* data, std::size_t size);

// Where the kept inputs of the fuzz targets lie: seeds/<target>,
// regressions/<target>, and the fixed test key pair in keys/.
std::string FuzzDataFolder();

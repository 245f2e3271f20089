# Checks of the update service's build settings, so that a wrong value stops
# the configuration with a message naming the setting instead of failing at a
# user's first check. Also usable as a script, which the tests run with
# values of their own:
#   cmake -DUpdateHost=... -DUpdatePublicKey=... [-DQUORVANTIS_BUILD_TESTS=ON]
#         [-DUpdateMetadataMaxAge=days] [-DUpdateTestCaFile=...] -P cmake/UpdateSettings.cmake

function(CheckUpdateSettings)
  # A host name (letters, digits and hyphens in dot-separated labels), an
  # IPv4 address, or an IPv6 address in brackets; then optionally ":port".
  # No scheme, no user, no path.
  set(label "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?")
  set(host_form "^(${label}(\\.${label})*|\\[[0-9A-Fa-f:.]+\\])(:[0-9]+)?$")
  if(NOT UpdateHost MATCHES "${host_form}")
    message(FATAL_ERROR "UpdateHost must be a host name or address with an optional port "
                        "(such as updates.example.org or updates.example.org:8443), without a "
                        "scheme or a path; it is \"${UpdateHost}\"")
  endif()
  if(UpdateHost MATCHES ":([0-9]+)$")
    if(CMAKE_MATCH_1 LESS 1 OR CMAKE_MATCH_1 GREATER 65535)
      message(FATAL_ERROR "UpdateHost has a port out of range (1-65535): \"${UpdateHost}\"")
    endif()
  endif()

  # A minisign public key line is the base64 of 42 bytes: "Ed", an 8-byte
  # key id and the 32-byte Ed25519 key. 42 bytes make 56 base64 characters
  # without padding, and "Ed" followed by any byte encodes as "RW" and one of
  # Q, R, S, T; so this pattern holds exactly the lines that decode to such
  # a key.
  if(UpdatePublicKey AND NOT UpdatePublicKey MATCHES "^RW[QRST][A-Za-z0-9+/]+$")
    message(FATAL_ERROR "UpdatePublicKey is not a minisign Ed25519 public key line: "
                        "\"${UpdatePublicKey}\"")
  endif()
  if(UpdatePublicKey)
    string(LENGTH "${UpdatePublicKey}" key_length)
    if(NOT key_length EQUAL 56)
      message(FATAL_ERROR "UpdatePublicKey has ${key_length} characters; a minisign Ed25519 "
                          "public key line has 56: \"${UpdatePublicKey}\"")
    endif()
  endif()
  if(NOT UpdatePublicKey AND QUORVANTIS_REQUIRE_UPDATE_KEY)
    message(FATAL_ERROR "UpdatePublicKey is empty, but this build is one to publish: set "
                        "QUORVANTIS_UPDATE_PUBLIC_KEY to the public key line of the release key")
  endif()
  if(NOT UpdatePublicKey)
    message(STATUS "UpdatePublicKey is empty: this build will refuse every update download")
  endif()

  # Days. The publisher re-signs the version file (scripts/publish-release
  # --refresh) well within this; a stolen old file stops working after it.
  if(NOT DEFINED UpdateMetadataMaxAge)
    set(UpdateMetadataMaxAge 30)
  endif()
  if(NOT UpdateMetadataMaxAge MATCHES "^[1-9][0-9]*$" OR UpdateMetadataMaxAge GREATER 3650)
    message(FATAL_ERROR "UpdateMetadataMaxAge must be a number of days from 1 to 3650; it is "
                        "\"${UpdateMetadataMaxAge}\"")
  endif()

  if(UpdateTestCaFile)
    if(NOT QUORVANTIS_BUILD_TESTS)
      message(FATAL_ERROR "UpdateTestCaFile is only for builds with the tests "
                          "(QUORVANTIS_BUILD_TESTS); a release build trusts the system's "
                          "certificate authorities only")
    endif()
    if(NOT EXISTS "${UpdateTestCaFile}")
      message(FATAL_ERROR "UpdateTestCaFile names no file: \"${UpdateTestCaFile}\"")
    endif()
  endif()
endfunction()

# Writes the header that carries a test build's UpdateTestCaFile into the
# program: the PEM text as a string literal.
function(WriteUpdateTestCaHeader pem_file header_file)
  file(READ "${pem_file}" pem)
  file(CONFIGURE OUTPUT "${header_file}"
       CONTENT "#pragma once\ninline constexpr char kUpdateTestCaPem[] = R\"pem(${pem})pem\";\n"
       @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  CheckUpdateSettings()
endif()

# Cross-compiling for 64-bit Windows with Debian's mingw-w64 tool chain.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_mingw_triple x86_64-w64-mingw32)
# The posix thread model: GCC 12's win32 model has no std::mutex or
# std::thread, which GoogleTest needs.
set(CMAKE_C_COMPILER ${_mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${_mingw_triple}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${_mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The static Qt, libsodium, GoogleTest and Google Benchmark that
# scripts/build-windows-kit builds; only a build that asks for the kit
# (QUORVANTIS_WINDOWS_KIT set to its folder, as the windows-cross preset does)
# looks there.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUORVANTIS_WINDOWS_KIT)
if(QUORVANTIS_WINDOWS_KIT)
  foreach(_part IN ITEMS qt libsodium googletest benchmark)
    list(APPEND CMAKE_FIND_ROOT_PATH "${QUORVANTIS_WINDOWS_KIT}/${_part}")
  endforeach()
  # pkg-config must describe the Windows libsodium, never the host's.
  set(ENV{PKG_CONFIG_LIBDIR} "${QUORVANTIS_WINDOWS_KIT}/libsodium/lib/pkgconfig")
  set(ENV{PKG_CONFIG_PATH} "")
endif()

# Static run-time libraries, so that an .exe runs without the tool chain's
# DLLs beside it (on Windows or under Wine).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(_mingw_wine NAMES wine)
if(_mingw_wine)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${_mingw_wine})
endif()

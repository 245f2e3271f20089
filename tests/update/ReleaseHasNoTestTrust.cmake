# Configures the project as a release build does (tests off) into a scratch
# folder and checks that nothing of it is compiled with the test-only trust in
# other certificate authorities.
#   cmake -DSOURCE=<project> -DSCRATCH=<folder> -P ReleaseHasNoTestTrust.cmake
file(REMOVE_RECURSE "${SCRATCH}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -S "${SOURCE}" -B "${SCRATCH}" -G Ninja
          -DCMAKE_BUILD_TYPE=Release -DQUORVANTIS_BUILD_TESTS=OFF
          -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
  RESULT_VARIABLE configured OUTPUT_QUIET)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "the release configuration failed")
endif()
file(READ "${SCRATCH}/compile_commands.json" commands)
if(NOT commands MATCHES "UpdateSettings\\.cpp")
  message(FATAL_ERROR "the release configuration does not build the update settings")
endif()
if(commands MATCHES "QUORVANTIS_UPDATE_TEST_TRUST")
  message(FATAL_ERROR "the release configuration compiles the test-only certificate trust")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
message(STATUS "release configuration: no test-only certificate trust")

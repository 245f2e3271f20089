# The one way a Qt test suite is declared: a GoogleTest program (its main in
# the folder's TestMain.cpp) on Qt's offscreen platform, whose cases CTest
# lists by running it.
#
#   quorvantis_qt_test_suite(<target>
#     SOURCES <files>...
#     LIBRARIES <libraries>...
#     [TIMEOUT <seconds per case>])
#
# Listing the cases starts the program, which under Wine on a busy machine
# takes longer than CTest's default of 5 seconds, so the listing runs when the
# tests run (PRE_TEST) and may take a minute.
include(GoogleTest)

function(quorvantis_qt_test_suite target)
  cmake_parse_arguments(PARSE_ARGV 1 suite "" "TIMEOUT" "SOURCES;LIBRARIES")
  add_executable(${target} ${suite_SOURCES})
  target_link_libraries(${target} PRIVATE ${suite_LIBRARIES} GTest::gtest quorvantis_warnings)
  quorvantis_use_offscreen(${target})
  set(properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(suite_TIMEOUT)
    list(APPEND properties TIMEOUT ${suite_TIMEOUT})
  endif()
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ${properties})
endfunction()

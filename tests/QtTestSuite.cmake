# The one way a Qt test suite is declared: a GoogleTest program on Qt's
# offscreen platform, whose cases CTest lists by running it. Its main is the
# shared tests/support/TestMain.cpp, which runs the cases inside the
# application object named by APPLICATION: GUI (QGuiApplication, the
# default), WIDGETS (QApplication) or GAME (the program's TApplication).
#
#   quorvantis_qt_test_suite(<target>
#     [APPLICATION GUI|WIDGETS|GAME]
#     SOURCES <files>...
#     LIBRARIES <libraries>...
#     [TIMEOUT <seconds per case>])
#
# quorvantis_test_main(<target> [GUI|WIDGETS|GAME]) gives the same main to a
# test program declared on its own.
#
# Listing the cases starts the program, which under Wine on a busy machine
# takes longer than CTest's default of 5 seconds, so the listing runs when the
# tests run (PRE_TEST) and may take a minute.
include(GoogleTest)

function(quorvantis_test_main target)
  set(application GUI)
  if(ARGC GREATER 1)
    set(application ${ARGV1})
  endif()
  if(NOT application MATCHES "^(GUI|WIDGETS|GAME)$")
    message(FATAL_ERROR "${target}: the test application is GUI, WIDGETS or GAME, not ${application}")
  endif()
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/TestMain.cpp)
  target_compile_definitions(${target} PRIVATE QUORVANTIS_TEST_APPLICATION_${application})
  target_link_libraries(${target} PRIVATE quorvantis_test_support GTest::gtest)
  quorvantis_import_offscreen_platform(${target})
endfunction()

function(quorvantis_qt_test_suite target)
  cmake_parse_arguments(PARSE_ARGV 1 suite "" "TIMEOUT;APPLICATION" "SOURCES;LIBRARIES")
  if(NOT suite_APPLICATION)
    set(suite_APPLICATION GUI)
  endif()
  add_executable(${target} ${suite_SOURCES})
  target_link_libraries(${target} PRIVATE ${suite_LIBRARIES} quorvantis_warnings)
  quorvantis_test_main(${target} ${suite_APPLICATION})
  set(properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(suite_TIMEOUT)
    list(APPEND properties TIMEOUT ${suite_TIMEOUT})
  endif()
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ${properties})
endfunction()

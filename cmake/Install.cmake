# Installation, the Windows resources and the packages. Included at the end of
# the top-level list, once every target exists.
include(GNUInstallDirs)

set(QUORVANTIS_APP_ID "example.quorvantis.Quorvantis")
set(QUORVANTIS_MAINTAINER "Quorvantis Developers <games@quorvantis.example>")
set(_packaging "${PROJECT_SOURCE_DIR}/packaging")

# The Windows version record and manifest take the version from the project.
# The record names the icon and the manifest by their full paths: resource
# compilers do not all look beside the record, nor in a source file's own
# include folders.
set(_windows_out "${PROJECT_BINARY_DIR}/packaging/windows")
set(QUORVANTIS_WINDOWS_ICON "${_packaging}/windows/quorvantis.ico")
set(QUORVANTIS_WINDOWS_MANIFEST "${_windows_out}/quorvantis.manifest")
configure_file("${_packaging}/windows/quorvantis.rc.in" "${_windows_out}/quorvantis.rc" @ONLY)
configure_file("${_packaging}/windows/quorvantis.manifest.in" "${_windows_out}/quorvantis.manifest"
  @ONLY)

# The icons are committed, rendered by this tool from the anchor drawing the
# dialogs use; the test fails when the drawing changes and they were not
# rendered again. The tool is for the source tree only: packages and the
# Windows build take the committed files.
if(TARGET quorvantis_dialogs AND QUORVANTIS_BUILD_TESTS AND NOT WIN32)
  find_package(Qt6 REQUIRED COMPONENTS Svg)
  add_executable(quorvantis_render_icons "${_packaging}/icons/RenderIcons.cpp")
  target_link_libraries(quorvantis_render_icons
    PRIVATE quorvantis_dialogs Qt6::Svg quorvantis_warnings)
  add_test(NAME icons_match_anchor COMMAND quorvantis_render_icons --check "${_packaging}")
endif()

if(NOT TARGET quorvantis)
  return()
endif()

install(TARGETS quorvantis RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (CPack's) also drops the compilers' version notes, as
# Debian's own packages do; they are of no use in a program.
if(UNIX AND NOT APPLE AND CMAKE_OBJCOPY)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/quorvantis\"
        COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endif()

if(WIN32)
  # The Windows program is "Quorvantis.exe"; the self-update names its
  # leftover "Quorvantis(old).exe" after it.
  set_target_properties(quorvantis PROPERTIES WIN32_EXECUTABLE ON OUTPUT_NAME Quorvantis)
  target_sources(quorvantis PRIVATE "${_windows_out}/quorvantis.rc")
  # The resource compiler reports no dependencies: without these, a new icon
  # or manifest would not reach a program built before.
  set_property(SOURCE "${_windows_out}/quorvantis.rc" TARGET_DIRECTORY quorvantis APPEND
    PROPERTY OBJECT_DEPENDS "${QUORVANTIS_WINDOWS_ICON}" "${QUORVANTIS_WINDOWS_MANIFEST}")
  if(MSVC)
    target_sources(quorvantis PRIVATE "${_windows_out}/quorvantis.manifest")
  else()
    # A source file's properties belong to a folder: set for the folder of
    # the program's target, which is not this one.
    set_property(SOURCE "${_windows_out}/quorvantis.rc" TARGET_DIRECTORY quorvantis APPEND
      PROPERTY COMPILE_DEFINITIONS QUORVANTIS_MANIFEST_IN_RC)
  endif()
  # Windows has no system Qt: the installed program needs Qt's DLLs and the
  # platform plugin beside it, which Qt's deployment tool copies. A static Qt
  # is inside the program already (and Qt 6.4's tool lacks OUTPUT_SCRIPT).
  get_target_property(_qt_type Qt6::Core TYPE)
  if(NOT _qt_type STREQUAL "STATIC_LIBRARY" AND COMMAND qt_generate_deploy_app_script)
    qt_generate_deploy_app_script(TARGET quorvantis OUTPUT_SCRIPT _quorvantis_deploy
      NO_UNSUPPORTED_PLATFORM_ERROR)
    install(SCRIPT "${_quorvantis_deploy}")
  endif()
elseif(UNIX AND NOT APPLE)
  include("${PROJECT_SOURCE_DIR}/cmake/Releases.cmake")
  set(_linux_out "${PROJECT_BINARY_DIR}/packaging/linux")
  set(_doc_dir "${CMAKE_INSTALL_DATADIR}/doc/quorvantis")
  QuorvantisReleases("${PROJECT_SOURCE_DIR}/CHANGELOG.md" "${_linux_out}/changelog"
    QUORVANTIS_APPSTREAM_RELEASES "${QUORVANTIS_MAINTAINER}")
  configure_file("${_packaging}/linux/${QUORVANTIS_APP_ID}.metainfo.xml.in"
    "${_linux_out}/${QUORVANTIS_APP_ID}.metainfo.xml" @ONLY)

  # Debian wants the manual page and the changelog compressed at the highest
  # level and without a time stamp, so that rebuilds give the same bytes.
  find_program(GZIP_PROGRAM gzip REQUIRED)
  set(_compressed "")
  foreach(_source IN ITEMS "${_packaging}/linux/quorvantis.6" "${_linux_out}/changelog")
    get_filename_component(_name "${_source}" NAME)
    set(_copy "${_linux_out}/compressed/${_name}")
    add_custom_command(OUTPUT "${_copy}.gz"
      COMMAND "${CMAKE_COMMAND}" -E copy "${_source}" "${_copy}"
      COMMAND "${GZIP_PROGRAM}" -9nf "${_copy}"
      DEPENDS "${_source}" VERBATIM)
    list(APPEND _compressed "${_copy}.gz")
  endforeach()
  add_custom_target(quorvantis_compressed_docs ALL DEPENDS ${_compressed})

  install(FILES "${_packaging}/linux/${QUORVANTIS_APP_ID}.desktop"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES "${_linux_out}/${QUORVANTIS_APP_ID}.metainfo.xml"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(DIRECTORY "${_packaging}/icons/hicolor"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
    FILES_MATCHING PATTERN "*.png" PATTERN "*.svg")
  install(FILES "${_linux_out}/compressed/quorvantis.6.gz"
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES "${_linux_out}/compressed/changelog.gz" "${_packaging}/debian/copyright"
    DESTINATION ${_doc_dir})
endif()

set(CPACK_PACKAGE_NAME "quorvantis")
set(CPACK_PACKAGE_VENDOR "Quorvantis Developers")
set(CPACK_PACKAGE_CONTACT "${QUORVANTIS_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Naval grid game against the computer")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://${WebsiteHost}/")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Quorvantis")
# All four parts, as the program and its version record show it.
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_STRIP_FILES ON)

if(WIN32)
  set(CPACK_GENERATOR "ZIP")
else()
  set(CPACK_GENERATOR "DEB")
  set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION "games")
  set(CPACK_DEBIAN_PACKAGE_VERSION "${PROJECT_VERSION}")
  if(QUORVANTIS_VERSION_SUFFIX)
    # A tilde sorts before the final release of the same number.
    string(APPEND CPACK_DEBIAN_PACKAGE_VERSION "~${QUORVANTIS_VERSION_SUFFIX}")
  endif()
  # CPack puts the summary above these lines, as the synopsis.
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[One player against the computer on two boards of 10 x 10 cells, each side
with a fleet of ten straight ships that never touch. The ships are placed by
drag and drop; the computer searches along diagonal stripes and finishes
every ship it hits. The window scales with its size.]=])
  # dpkg-shlibdeps finds the libraries the program links; what Qt loads at
  # run time is added by hand: the platform plugins (xcb) live in a package
  # that libqt6gui6 only recommends, and Wayland's in one that is suggested.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")
endif()

include(CPack)

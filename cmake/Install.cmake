# Installation, the Windows resources and the packages. Included at the end of
# the top-level list, once every target exists.
include(GNUInstallDirs)

set(QUORVANTIS_APP_ID "example.quorvantis.Quorvantis")
set(_packaging "${PROJECT_SOURCE_DIR}/packaging")

# The Windows version record and manifest take the version from the project.
# The resource compiler finds the icon beside the templates and the manifest
# beside the generated record.
set(_windows_out "${PROJECT_BINARY_DIR}/packaging/windows")
configure_file("${_packaging}/windows/quorvantis.rc.in" "${_windows_out}/quorvantis.rc" @ONLY)
configure_file("${_packaging}/windows/quorvantis.manifest.in" "${_windows_out}/quorvantis.manifest"
  @ONLY)

# The icons are committed, rendered by this tool from the anchor drawing the
# dialogs use; the test fails when the drawing changes and they were not
# rendered again.
if(TARGET quorvantis_dialogs)
  add_executable(quorvantis_render_icons "${_packaging}/icons/RenderIcons.cpp")
  target_link_libraries(quorvantis_render_icons PRIVATE quorvantis_dialogs quorvantis_warnings)
  if(QUORVANTIS_BUILD_TESTS AND NOT WIN32)
    add_test(NAME icons_match_anchor COMMAND quorvantis_render_icons --check "${_packaging}")
  endif()
endif()

if(NOT TARGET quorvantis)
  return()
endif()

install(TARGETS quorvantis RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(WIN32)
  set_target_properties(quorvantis PROPERTIES WIN32_EXECUTABLE ON)
  target_sources(quorvantis PRIVATE "${_windows_out}/quorvantis.rc")
  set_property(SOURCE "${_windows_out}/quorvantis.rc" APPEND PROPERTY
    INCLUDE_DIRECTORIES "${_packaging}/windows" "${_windows_out}")
  if(MSVC)
    target_sources(quorvantis PRIVATE "${_windows_out}/quorvantis.manifest")
  else()
    set_property(SOURCE "${_windows_out}/quorvantis.rc" APPEND PROPERTY
      COMPILE_DEFINITIONS QUORVANTIS_MANIFEST_IN_RC)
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
  configure_file("${_packaging}/linux/${QUORVANTIS_APP_ID}.metainfo.xml.in"
    "${PROJECT_BINARY_DIR}/packaging/${QUORVANTIS_APP_ID}.metainfo.xml" @ONLY)
  install(FILES "${_packaging}/linux/${QUORVANTIS_APP_ID}.desktop"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES "${PROJECT_BINARY_DIR}/packaging/${QUORVANTIS_APP_ID}.metainfo.xml"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(DIRECTORY "${_packaging}/icons/hicolor"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
    FILES_MATCHING PATTERN "*.png")
endif()

set(CPACK_PACKAGE_NAME "quorvantis")
set(CPACK_PACKAGE_VENDOR "Quorvantis Developers")
set(CPACK_PACKAGE_CONTACT "Quorvantis Developers <games@quorvantis.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Naval grid game against the computer")
set(CPACK_PACKAGE_HOMEPAGE_URL "http://${WebsiteHost}/")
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
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "One player against the computer on two boards of 10 x 10 cells, each side with a fleet of ten ships that never touch.")
  # dpkg-shlibdeps finds the libraries the program links; what Qt loads at
  # run time is added by hand: the platform plugins (xcb, wayland) live in a
  # package that libqt6gui6 only recommends.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
endif()

include(CPack)

# The player's language: one catalog per language under translations/, made
# by Qt's lupdate from the sources and compiled by lrelease into .qm files
# that are embedded in the program as resources under :/i18n, so the static
# Windows exe and the .deb carry them with nothing beside the program. A
# cross build runs the host's lupdate and lrelease (QT_HOST_PATH).
#
# English is the sources' own language: its catalog holds only the plural
# forms (lupdate -pluralonly), and it stays empty while no text counts.
set(QUORVANTIS_LANGUAGES de fr es it pt_BR nl pl ru uk cs ja zh_CN
    CACHE INTERNAL "The languages of the catalogs under translations/")

function(quorvantis_add_translations target)
  find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
  set(dir ${PROJECT_SOURCE_DIR}/translations)
  set(catalogs "")
  foreach(language IN LISTS QUORVANTIS_LANGUAGES)
    list(APPEND catalogs ${dir}/quorvantis_${language}.ts)
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
  set(includes ${PROJECT_SOURCE_DIR}/src)
  set(lupdate_options -locations none -no-obsolete)
  # `update_translations` brings the tracked catalogs up to date with the
  # sources (the translators' step); building never rewrites them.
  qt_add_translations(${target} TS_FILES ${catalogs} SOURCES ${sources}
                      INCLUDE_DIRECTORIES ${includes} RESOURCE_PREFIX /i18n
                      LUPDATE_OPTIONS ${lupdate_options} LRELEASE_OPTIONS -silent)
  # English needs its own catalog only for the plural forms.
  add_custom_target(${target}_plurals)
  qt_add_lupdate(${target}_plurals TS_FILES ${dir}/quorvantis_en.ts SOURCES ${sources}
                 INCLUDE_DIRECTORIES ${includes} OPTIONS ${lupdate_options} -pluralonly)
  qt_add_lrelease(${target}_plurals TS_FILES ${dir}/quorvantis_en.ts NO_TARGET_DEPENDENCY
                  QM_FILES_OUTPUT_VARIABLE english OPTIONS -silent)
  qt_add_resources(${target} ${target}_plurals PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}
                   FILES ${english})
endfunction()

# The app's translations, compiled by lrelease into talvio_ui under ":/i18n/talvio_<name>.qm"
# and chosen at start by apptranslations::install. English is the source language: its texts are
# the keys, so it has no file; there is one file for every other language of the app (the
# Language list of src/audio/language.h).
#
# `cmake --build build --target update_translations` refreshes every .ts from all of the app's
# sources: the screens and the core, app and desktop texts they show. lupdate is given the list
# of files with the include path, rather than a folder to walk, so that it sees each class's
# header and files each text under its class. Texts that left the code stay in the files as
# "vanished" (no -no-obsolete): test_translation_files fails on them until they are removed by hand.
set(talvio_ts_dir ${PROJECT_SOURCE_DIR}/resources/translations)
set(talvio_ui_languages
  ar da de es fi fr hi id it ja ko ms nl pl pt ru sv th tr vi zh_CN zh_TW)
set(talvio_ts_files)
foreach(language IN LISTS talvio_ui_languages)
  list(APPEND talvio_ts_files ${talvio_ts_dir}/talvio_${language}.ts)
endforeach()
file(GLOB_RECURSE talvio_tr_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/*.cpp
  ${PROJECT_SOURCE_DIR}/src/*.h
  ${PROJECT_SOURCE_DIR}/src/*.qml)
qt_add_translations(talvio_ui
  TS_FILES ${talvio_ts_files}
  SOURCES ${talvio_tr_sources}
  INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/src
  RESOURCE_PREFIX /i18n
  LUPDATE_OPTIONS -locations none)

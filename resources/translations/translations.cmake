# The app's translations, compiled by lrelease into talvio_ui under ":/i18n/talvio_<name>.qm"
# and chosen at start by apptranslations::install. English is the source language: its texts are
# the keys, so it has no file. `ninja update_translations` refreshes the .ts files from the screens' code only: its
# -no-obsolete drops the core's failure and relay texts, which are kept in the files by hand, so
# take only its new messages from what it writes.
set(talvio_ts_dir ${PROJECT_SOURCE_DIR}/resources/translations)
qt_add_translations(talvio_ui
  TS_FILES
    ${talvio_ts_dir}/talvio_zh_CN.ts
    ${talvio_ts_dir}/talvio_zh_TW.ts
    ${talvio_ts_dir}/talvio_ja.ts
    ${talvio_ts_dir}/talvio_es.ts
  RESOURCE_PREFIX /i18n
  LUPDATE_OPTIONS -locations none -no-obsolete)

# What a desktop needs to list, launch and describe the app, installed under the prefix:
# the desktop entry, the scalable icon (also the window icon, compiled into talvio_app), the
# AppStream metadata and a sandboxed systemd user unit for the relay. The .qm translations are
# compiled into the binary (translations.cmake); the desktop entry and the metadata carry their
# own translated names.
include(GNUInstallDirs)
set(talvio_app_id app.talvio.Talvio)
set(talvio_desktop_dir ${PROJECT_SOURCE_DIR}/resources/desktop)

install(FILES ${talvio_desktop_dir}/${talvio_app_id}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${talvio_desktop_dir}/${talvio_app_id}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${talvio_desktop_dir}/${talvio_app_id}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The guides the settings point to: the app's README and the relay's.
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/talvio)
install(FILES ${PROJECT_SOURCE_DIR}/relay/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/talvio
        RENAME README.relay.md)

if(TALVIO_BUILD_RELAY)
  # The unit names the relay by its installed path, known only at install time (cmake --install
  # --prefix, or /usr inside the .deb).
  string(REGEX REPLACE "^[a-z]+://([^/]+)/?.*$" "\\1" talvio_relay_listen "${TALVIO_RELAY_URL}")
  install(CODE "
    set(TALVIO_RELAY_INSTALLED \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/talvio-relay\")
    set(TALVIO_RELAY_LISTEN \"${talvio_relay_listen}\")
    configure_file(\"${talvio_desktop_dir}/talvio-relay.service.in\"
                   \"${PROJECT_BINARY_DIR}/talvio-relay.service\" @ONLY)")
  install(FILES ${PROJECT_BINARY_DIR}/talvio-relay.service DESTINATION lib/systemd/user)
endif()

# `cpack -G DEB` in the build folder: a .deb of everything `cmake --install` puts in place, its
# library dependencies read from the binaries by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME talvio)
set(CPACK_PACKAGE_VENDOR "Talvio")
set(CPACK_PACKAGE_CONTACT "Talvio <hello@talvio.app>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Voice notes, translation and interpretation by speech")
set(CPACK_PACKAGE_DESCRIPTION
    "Talvio turns speech into notes: transcribed, polished, translated and read aloud, or \
interpreted between two people. Includes talvio-relay with offline speech engines.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://talvio.app/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so invisible to shlibdeps: every QML module the screens import
# (QtQuick, Controls, Dialogs, Layouts, Shapes, Window and the modules they load in turn), the
# platform plugins, SVG, the fonts the screens name (Noto Sans CJK in Light and Medium too, Noto
# for Arabic, Devanagari and Thai, the colour emoji, Material Icons), and the relay's offline
# engines' data (espeak-ng's voices, PocketSphinx's English model, MeCab's dictionary).
# test_clean_root installs the package into a bare Debian root to prove the list whole.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-layouts, qml6-module-qtquick-shapes, qml6-module-qtqml, \
qml6-module-qtqml-models, qml6-module-qtquick-window, qml6-module-qtqml-workerscript, \
qml6-module-qtquick-templates, qml6-module-qtquick-dialogs, qml6-module-qt-labs-folderlistmodel, \
libqt6svg6, qt6-qpa-plugins, fonts-noto-cjk, fonts-noto-cjk-extra, fonts-noto-core, \
fonts-noto-color-emoji, fonts-material-design-icons-iconfont, espeak-ng-data, pocketsphinx-en-us, \
mecab-ipadic-utf8")
include(CPack)

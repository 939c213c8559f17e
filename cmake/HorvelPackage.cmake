# The Debian package: `cpack -G DEB` in a built build folder makes horvel_<version>_<arch>.deb from
# the install rules, under /usr. The installed program finds its data folder from its own place
# (HORVEL_DATA_DIR_FROM_BIN), so the prefix is not compiled in.
#
# Installing and packaging take what was built (`cmake --build` comes first): they never build,
# so the package test can pack its own build folder while other tests run from it.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME horvel)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "VelmontDev")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop clock with alarms, timers and chimes")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Horvel shows the time as text in a small frameless, always-on-top window\n"
       "cut to the shape of its glyphs, with themes, hourly chimes, alarms,\n"
       "countdown and stopwatch timers, a calendar and global hotkeys.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Debian's own name for the file: horvel_0.1.0_amd64.deb.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(HORVEL_PACKAGE_MAINTAINER
    "Horvel maintainers <maintainers@users.noreply.c-seed-19075a65.example>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${HORVEL_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries' packages (Qt 6, SDL2_mixer, xcb) as dpkg-shlibdeps finds them in the executable;
# Qt's X11 platform plugin comes with libqt6gui6.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the program uses when it is there: MIDI patches, the face's default font, pictures in more
# formats, the desktop's opener for help pages, documents and addresses, and Qt's own translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "freepats, fonts-liberation, qt6-image-formats-plugins, xdg-utils, qt6-translations-l10n")
# A package holds no debugging symbols, whatever the build type.
set(CPACK_STRIP_FILES ON)
include(CPack)

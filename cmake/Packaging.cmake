# The Debian package: `cpack -G DEB` in a build folder packs what `cmake --install` installs, under
# /usr, except the user's settings file (the UserSettings step), which the start script writes on
# each user's first start instead.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME corvane32)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Corvane32")
set(CPACK_PACKAGE_CONTACT "Corvane32 developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for writing HTML pages by hand")
set(CPACK_PACKAGE_DESCRIPTION
    "Corvane32 is a desktop editor for HTML pages written by hand: document windows of plain text, a "
    "tag bar, find, a bracket check, preview in the web browser, wizards that write HTML (a starter "
    "page, a table, the body colours, an image map), templates, a tag browser and a site manager.")
string(CONCAT CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})

# Only the program's own install step: the settings file is never written at packing time, neither
# into the package nor into the home of whoever builds it.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};Program;/")
# The install step writes the installed paths into the known-sites file and the menu entry, so it
# must see the final prefix, with the files staged under DESTDIR.
set(CPACK_SET_DESTDIR ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links (Qt 6 Core, Gui, Widgets and Svg, with the C++ runtime) come from
# dpkg-shlibdeps; the X11 platform and the picture formats ship with those libraries. The rest are
# what the program starts or asks for by name: the fonts that stand in for the settings file's
# "MS Sans Serif", DejaVu (with Liberation alone, the plain sans-serif face the menus and the
# toolbar use resolves to Liberation Mono, a typewriter face), and xdg-open for the help file and
# preview.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core, xdg-utils")

include(CPack)

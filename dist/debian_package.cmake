# The Debian package that script/package builds with cpack: everything cmake --install puts
# under /usr, with dependencies read off the program's shared libraries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trasimo)
set(CPACK_PACKAGE_VENDOR "Trasimo developers")
set(TRASIMO_MAINTAINER "Trasimo developers <trasimo@trasimo.cz>"
    CACHE STRING "Maintainer field of the Debian package: name <address>")
set(CPACK_PACKAGE_CONTACT "${TRASIMO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "experiments with the travelling salesman problem")
# Lines as apt shows them, under 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Trasimo is a small desktop tool for experimenting with the closed-tour"
    "(travelling salesman) problem on points in the plane. It scatters cities at"
    "random over a map or lets the user place and link them by hand, and looks"
    "for a short round trip through all of them by a heuristic or by a brute-force"
    "search that shows every arrangement it tries. Its user interface is in Czech.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its window-system plugin at run time, so no library names it; without it the
# program cannot open a window. The toolkit's own dialogs speak Czech only with its
# translations, also loaded at run time. The windows' font needs a sans-serif with Czech glyphs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
include(CPack)

# The Debian package, made with `cpack -G DEB` in a build configured with
# ZANTREL_DEBIAN_LAYOUT (scripts/make-deb.sh does both).
set(CPACK_PACKAGE_NAME zantrel)
set(CPACK_PACKAGE_VENDOR "Corvana Zantrel")
set(CPACK_PACKAGE_CONTACT "Zantrel developers <zantrel@corvana.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle of coloured pieces and solid rectangles")
set(CPACK_PACKAGE_DESCRIPTION "Zantrel is a single-player puzzle game. Fill a square board with small pieces
of one, two or three colours. Whenever the cells of one colour form a solid
rectangle of the size the level asks for, the whole patch of that colour around
it is cleared and scores. It comes with twelve levels, a level designer, high
scores, sound effects, MIDI music and a manual.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the binaries do not name but the game loads at run time: the window
# system's plugin, the MIDI soundfont, and the fonts its dialogs ask for.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, timgm6mb-soundfont")
# xdg-open opens the manual in the player's browser; without it the game says
# where the manual lies.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, xdg-utils")
set(CPACK_STRIP_FILES ON)
include(CPack)

# The Debian package, built with CPack from an install with the prefix /usr:
#   cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
#         -DQUILLABY_INSTALL_BINDIR=games -DBUILD_TESTING=OFF ...
#   cmake --build build-package && (cd build-package && cpack -G DEB)
# scripts/package.sh does just that, with Debian's hardening flags. The libraries it needs come from the programs
# themselves (dpkg-shlibdeps: Qt, and SDL2 for the gamepads); Qt's platform plugins are a package of their own.

set(CPACK_PACKAGE_NAME quillaby)
set(CPACK_PACKAGE_VENDOR "The Quillaby developers")
set(CPACK_PACKAGE_CONTACT "The Quillaby developers <quillaby@example.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tile puzzle game with a level editor")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Hand out the bananas equally between the hungry apes.\n"
  "Quillaby is a single-player tile puzzle game. You walk a small character\n"
  "over a board of tiles, grab and drop bananas and hand them out until every\n"
  "ape holds the same number, while beasts roam, hunters shoot, rafts sink and\n"
  "force arrows carry things along. Levels come in sets stored as\n"
  "plain-text files, and a built-in level editor makes new ones.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quillaby.example.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)

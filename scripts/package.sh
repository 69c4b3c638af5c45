#!/usr/bin/env bash
# Builds the Debian package build-package/quillaby_VERSION_ARCH.deb: installs what is missing,
# builds the game and its command-line tool for /usr (the programs in /usr/games, as Debian
# keeps games) with Debian's hardening flags, and packs them with CPack.
# Install it with: sudo apt-get install ./build-package/quillaby_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/install-deps.sh --packaging
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DQUILLABY_INSTALL_BINDIR=games \
  -DBUILD_TESTING=OFF -DQUILLABY_BUILD_BENCH=OFF -DQUILLABY_BUILD_GENERATORS=OFF \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags"
cmake --build build-package -j"$(nproc)"
(cd build-package && cpack -G DEB)
if command -v lintian > /dev/null; then lintian build-package/quillaby_*.deb || true; fi
ls build-package/quillaby_*.deb

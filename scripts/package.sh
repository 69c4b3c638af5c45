#!/usr/bin/env bash
# Builds the Debian package build-package/quillaby_VERSION_ARCH.deb: installs what is missing,
# builds the game and its command-line tool for /usr (the programs in /usr/bin) and
# packs them with CPack. Install it with: sudo apt-get install ./build-package/quillaby_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/install-deps.sh --packaging
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DBUILD_TESTING=OFF -DQUILLABY_BUILD_BENCH=OFF -DQUILLABY_BUILD_GENERATORS=OFF
cmake --build build-package -j"$(nproc)"
(cd build-package && cpack -G DEB)
ls build-package/quillaby_*.deb

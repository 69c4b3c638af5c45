#!/usr/bin/env bash
# Installs what is missing, builds Quillaby with its tests and runs every test headlessly.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=Debug -DQUILLABY_WERROR=ON
cmake --build build-tests -j"$(nproc)"
ctest --test-dir build-tests --output-on-failure -j"$(nproc)"

#!/usr/bin/env bash
# Installs what is missing, builds Quillaby and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build -j"$(nproc)"

if [ -x build/quillaby ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Quillaby is built (build/quillaby), but there is no display to open its window on."
    echo "Run this from a desktop session, or try: xvfb-run -a build/quillaby"
    exit 1
  fi
  exec build/quillaby "$@"
fi
echo "Quillaby is built (the rules, the level files and the command-line tool build/tools/cli/quillaby-cli),"
echo "but the game window is not there yet: it arrives with the main window."

#!/usr/bin/env bash
# Installs what playing needs (not the test tools), builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh play
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DQUILLABY_BUILD_BENCH=OFF
cmake --build build -j"$(nproc)"

if [ -x build/quillaby ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Quillaby is built (build/quillaby), but there is no display to open its window on."
    echo "Run this from a desktop session, or try: xvfb-run -a build/quillaby"
    exit 1
  fi
  exec build/quillaby "$@"
fi
echo "The game window was not built (is Qt 6 installed?): see the messages above." >&2
exit 1

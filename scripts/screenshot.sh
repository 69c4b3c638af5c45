#!/bin/sh
# Starts the real game window on a virtual X server, plays a short scripted session and
# saves four pictures: PREFIX-startup.png (start-up screen), PREFIX-intro.png (a level's
# announcement), PREFIX-play.png (after a few moves) and PREFIX-paused.png.
#
#   scripts/screenshot.sh [PREFIX]        (default PREFIX: ./quillaby)
#   BUILD_DIR=/tmp/build scripts/screenshot.sh /tmp/shot
#
# Needs xvfb-run (package xvfb). Settings and desktop files go to a throw-away folder.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$here/build}
prefix=${1:-$PWD/quillaby}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT INT TERM

QUILLABY_SETTINGS="$scratch/settings.ini" XDG_DATA_HOME="$scratch/data" XDG_RUNTIME_DIR="$scratch" \
  timeout 60 xvfb-run -a -s "-screen 0 1280x900x24" "$build/quillaby" --screenshots "$prefix" 2>/dev/null
for name in startup intro play paused; do
  test -s "$prefix-$name.png" || { echo "missing $prefix-$name.png" >&2; exit 1; }
  echo "$prefix-$name.png"
done

#!/bin/sh
# Pictures of the level editor and its dialogs on a virtual X server: FOLDER/editor.png
# (a level being drawn beside the palette), frmResize.png, frmLevel.png and frmStyle.png.
#
#   scripts/editor-screenshots.sh [FOLDER]      (default FOLDER: .)
#   BUILD_DIR=/tmp/build scripts/editor-screenshots.sh /tmp/shots
#
# Needs xvfb-run (package xvfb) and the built forms_tests.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$here/build}
folder=$(cd "${1:-.}" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT INT TERM

QUILLABY_EDITOR_SHOTS="$folder" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$scratch" \
  timeout 120 xvfb-run -a -s "-screen 0 1280x900x24" "$build/tests/forms/forms_tests" \
  --gtest_filter='EditorWindowTest.PicturesOfTheEditorAndItsDialogs' >/dev/null
for name in editor frmResize frmLevel frmStyle; do
  test -s "$folder/$name.png" || { echo "missing $folder/$name.png" >&2; exit 1; }
  echo "$folder/$name.png"
done

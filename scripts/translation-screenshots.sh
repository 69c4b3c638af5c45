#!/bin/sh
# Saves pictures of the game in a language under Xvfb, through the window test that checks
# every text fits: the start-up screen, a level with the information bar, the Game menu,
# a question box, the level properties, resize and colour dialogs, the controls, the About
# box, the high-score table (entering a name and shown), the saved-game dialogs and the help
# window, as PREFIX-LANG-NAME.png.
#
#   scripts/translation-screenshots.sh de /tmp/shots/quillaby      (LANG: en, de, fr, pseudo)
#   BUILD_DIR=build scripts/translation-screenshots.sh fr /tmp/shots/quillaby
#
# Needs xvfb-run (package xvfb) and the forms tests built (forms_tests).
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$here/build-tests}
language=${1:?language}
prefix=${2:?path prefix}
QUILLABY_TEXT_SHOTS="$prefix" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x900x24" "$build/tests/forms/forms_tests" --gtest_filter="Languages/TextsFit.*/$language"
ls "$prefix-$language"-*.png

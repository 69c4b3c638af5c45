#!/usr/bin/env bash
# Refreshes the translation sources data/translations/quillaby_<lang>.ts from the tree: every
# text marked in the code (Ui::Tr, Ui::Mark, tr()) and every level name and hint of the
# standard set. New texts come in unfinished, texts gone from the code are dropped, and
# translations already made are kept. Translate the new ones (Qt Linguist, or by hand), then
# commit the .ts files; the build compiles them. The test translations_complete names
# every text still untranslated.
#
#   scripts/update-translations.sh              refreshes data/translations/*.ts in place
#   scripts/update-translations.sh FOLDER       refreshes the copies of them in FOLDER
#
# `cmake --build BUILD_FOLDER --target update_translations` does the same in place.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
lupdate="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# The standard set's names and hints, as calls lupdate reads (context "StandardSet").
grep -aE '^(name|hint):' "$root/data/Default.qby" | sed -E 's/^(name|hint):[[:space:]]*//; s/\r$//; s/[[:space:]]+$//' |
  sed -E 's/\\/\\\\/g; s/"/\\"/g; s/^(.*)$/StandardSet::tr("\1");/' >"$scratch/standard_set_texts.cpp"

folder="${1:-$root/data/translations}"
for ts in "$folder"/quillaby_*.ts; do
  "$lupdate" -silent -tr-function-alias tr+=Tr,tr+=Mark -locations none -no-obsolete \
    "$root/src" "$scratch/standard_set_texts.cpp" -ts "$ts"
done

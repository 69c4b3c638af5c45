#!/usr/bin/env bash
# Fails, naming each text, when a text of the tree has no German or French translation or
# its translation is marked unfinished. The texts are extracted afresh (into a scratch copy
# of the .ts files, the tree is left alone), so a text added to the code without being
# translated fails here even before anyone refreshes the .ts files.
#
#   scripts/check-translations.sh        (run by the test translations_complete)
#
# To fix a failure: scripts/update-translations.sh, translate the texts it names, commit.
# LUPDATE names the lupdate program when it is not /usr/lib/qt6/bin/lupdate.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cp "$root"/data/translations/quillaby_*.ts "$scratch/"
"$root/scripts/update-translations.sh" "$scratch" 2>/dev/null

status=0
for ts in "$scratch"/quillaby_*.ts; do
  name="$(basename "$ts")"
  # One message per record: its context, its source and whether its translation is done.
  awk -v file="$name" '
    /<name>/ { context = $0; gsub(/.*<name>|<\/name>.*/, "", context) }
    /<source>/ { source = ""; insource = 1 }
    insource { source = source $0 "\n"; if ($0 ~ /<\/source>/) insource = 0 }
    /<translation/ {
      line = $0
      if (line ~ /type="unfinished"/ || line ~ /<translation><\/translation>/ || line ~ /<translation\/>/) {
        text = source; gsub(/^[ \t]*<source>|<\/source>\n$/, "", text); gsub(/<byte value="xd"\/>/, "\\r", text)
        gsub(/\n/, "\\n", text)
        printf "%s: no finished translation for \"%s\" (context %s)\n", file, text, context
        bad = 1
      }
    }
    END { exit bad }' "$ts" || status=1
  count="$(grep -c '<source>' "$ts")"
  echo "$name: $count texts"
done
exit $status

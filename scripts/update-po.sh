#!/usr/bin/env bash
# Prints the translation template po/magicshop.pot again from the game's text
# tables, and brings every po/<language>.po up to it (new texts untranslated,
# changed ones marked fuzzy), as translators expect. Run after changing a text.
#   scripts/update-po.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target magicshop_print_template >/dev/null
"$build/tools/magicshop_print_template" > po/magicshop.pot
for po in po/*.po; do
  [ -e "$po" ] || continue
  msgmerge --quiet --update --backup=none --no-fuzzy-matching "$po" po/magicshop.pot
done

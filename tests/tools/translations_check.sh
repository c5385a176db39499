#!/usr/bin/env bash
# Fails when po/magicshop.pot is not what the game's tables print now (run
# scripts/update-po.sh), when a catalogue does not pass msgfmt --check, or when
# one lacks a text of the template or holds a fuzzy or untranslated one.
#   translations_check.sh PRINT_TEMPLATE PO_FOLDER
set -uo pipefail
print_template=$1
po_dir=$2
status=0
fresh=$(mktemp)
trap 'rm -f "$fresh"' EXIT
"$print_template" > "$fresh"
if ! diff -u "$po_dir/magicshop.pot" "$fresh"; then
  echo "po/magicshop.pot is stale: run scripts/update-po.sh" >&2
  status=1
fi
for po in "$po_dir"/*.po; do
  [ -e "$po" ] || continue
  if ! msgfmt --check -o /dev/null "$po"; then
    echo "$po: msgfmt --check fails" >&2
    status=1
  fi
  if ! msgcmp "$po" "$fresh"; then
    echo "$po: texts of the template are missing" >&2
    status=1
  fi
  stats=$(LC_ALL=C msgfmt --statistics -o /dev/null "$po" 2>&1)
  case "$stats" in
    *fuzzy*|*untranslated*) echo "$po: $stats" >&2; status=1 ;;
  esac
done
exit $status

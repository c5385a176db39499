#!/usr/bin/env bash
# Installs the built game into a scratch root (DESTDIR, prefix /usr) and checks
# the tree: exactly the expected files, a runnable program, icons of the sizes
# their folders name, a desktop entry and AppStream data that validate, the
# manual page compressed as Debian wants it, one version everywhere, and
# nothing written to the home folder.
# Usage: install_tree.sh <build dir> <version>
set -euo pipefail
build=$1
version=$2
id=io.github.magicshop.Lupinart
# The sizes the menu icon is installed in.
icon_sizes="16 32 48 64 128 192 256 512"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
mkdir -p "$scratch/home"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

HOME=$scratch/home DESTDIR=$root cmake --install "$build" --prefix /usr >"$scratch/install.log" ||
  { cat "$scratch/install.log" >&2; echo "FAIL: cmake --install" >&2; exit 1; }

# Exactly these files, nothing else.
{
  echo usr/bin/magicshop
  for f in "$build"/assets/img/*.jpg; do echo "usr/share/magicshop/img/${f##*/}"; done
  echo usr/share/magicshop/midi/bell.mid
  # Every how-to-play page the sources hold, one per language.
  for f in "$(dirname "$0")"/../../docs/help/help.*.html; do echo "usr/share/magicshop/help/${f##*/}"; done
  [ -e "$build/assets/midi/bell.sf2" ] && echo usr/share/magicshop/midi/bell.sf2  # the bell's own SoundFont
  echo "usr/share/applications/$id.desktop"
  echo "usr/share/metainfo/$id.metainfo.xml"
  for size in $icon_sizes; do echo "usr/share/icons/hicolor/${size}x${size}/apps/$id.png"; done
  echo "usr/share/icons/hicolor/scalable/apps/$id.svg"
  echo usr/share/man/man6/magicshop.6.gz
  echo usr/share/doc/magicshop/copyright
  echo usr/share/doc/magicshop/changelog.gz
} | sort >"$scratch/expected"
(cd "$root" && find . -not -type d | sed 's#^\./##' | sort) >"$scratch/actual"
diff -u "$scratch/expected" "$scratch/actual" >&2 || fail "the installed files differ from the expected list (- expected, + installed)"
# Each of the 53 pictures, and its drawing at twice the size beside it.
pictures=$(grep -c '^usr/share/magicshop/img/[^@]*\.jpg$' "$scratch/actual" || true)
[ "$pictures" -eq 53 ] || fail "$pictures pictures installed, not 53"
doubles=$(grep -c '^usr/share/magicshop/img/.*@2x\.jpg$' "$scratch/actual" || true)
[ "$doubles" -eq 53 ] || fail "$doubles pictures at twice their size installed, not 53"
[ -z "$(ls -A "$scratch/home")" ] || fail "the install wrote into the home folder: $(ls -A "$scratch/home")"
[ "$(ls -A "$root")" = usr ] || fail "the install wrote outside the prefix: $(ls -A "$root")"

program=$root/usr/bin/magicshop
[ -x "$program" ] && [ "$(stat -c %a "$program")" = 755 ] || fail "the program is not mode 755"
file -b "$program" | grep -q '^ELF 64-bit LSB pie executable' || fail "the program is no executable: $(file -b "$program")"
find "$root/usr/share" -type f -not -perm 644 | grep . >&2 && fail "data files not mode 644"

# Icons: a PNG of its folder's size, an SVG for the scalable one.
for size in $icon_sizes; do
  png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
  got=$(python3 -c 'import struct,sys; b=open(sys.argv[1],"rb").read(33); assert b[:8]==b"\x89PNG\r\n\x1a\n" and b[12:16]==b"IHDR"; print("%dx%d" % struct.unpack(">II", b[16:24]))' "$png") ||
    got=unreadable
  [ "$got" = "${size}x${size}" ] || fail "icon in ${size}x${size}/ is $got"
done
python3 -c 'import sys, xml.etree.ElementTree as E; r=E.parse(sys.argv[1]).getroot(); assert r.tag=="{http://www.w3.org/2000/svg}svg", r.tag' \
  "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is no SVG"

# The desktop entry and the AppStream data, validated and pointing at each other.
desktop=$root/usr/share/applications/$id.desktop
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate"
for line in "Exec=magicshop" "Icon=$id" "Terminal=false" "Categories=Game;Simulation;" "Name[ja]=ルピナート" "Type=Application"; do
  grep -qxF "$line" "$desktop" || fail "the desktop entry lacks $line"
done
grep -q '^Comment\[ja\]=' "$desktop" && grep -q '^Comment=' "$desktop" || fail "the desktop entry lacks a Comment or Comment[ja]"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
python3 - "$metainfo" "$id" "$version" <<'PY' || fail "the AppStream data"
import sys, xml.etree.ElementTree as E
path, id_, version = sys.argv[1:]
r = E.parse(path).getroot()
lang = "{http://www.w3.org/XML/1998/namespace}lang"
assert r.findtext("id") == id_, r.findtext("id")
assert r.find("launchable[@type='desktop-id']").text == id_ + ".desktop"
for tag in ("name", "summary"):
    langs = {e.get(lang) for e in r.findall(tag)}
    assert langs == {None, "ja"}, (tag, langs)
assert {p.get(lang) for p in r.find("description").findall("p")} == {None, "ja"}
assert r.find("supports/control[.='keyboard']") is not None, "the keyboard alone plays the game"
assert r.find("content_rating").get("type").startswith("oars-")
assert r.findtext("metadata_license") and r.findtext("project_license")
newest = r.find("releases/release")
assert newest.get("version") == version, "newest release %s, project %s" % (newest.get("version"), version)
PY

# Every language the program was built with (AppStream's list, made from the
# build's) is named where a player reads what the game speaks.
python3 - "$metainfo" "$root/usr/share/man/man6/magicshop.6.gz" "$root/usr/share/doc/magicshop" <<'PY' || fail "a language the game has is not named"
import gzip, sys, xml.etree.ElementTree as E
metainfo, man, doc = sys.argv[1:]
names = {"ja": "Japanese", "en": "English", "de": "German", "zh_CN": "Simplified Chinese"}
r = E.parse(metainfo).getroot()
codes = [e.text for e in r.findall("languages/lang")]
english = " ".join(" ".join(p.itertext()) for p in r.find("description").findall("p") if p.get("{http://www.w3.org/XML/1998/namespace}lang") is None)
page = " ".join(gzip.open(man, "rt", encoding="utf-8").read().split())
for code in codes:
    assert code in names, "no English name for " + code
    assert names[code] in english, (names[code], "AppStream description")
    assert names[code] in page, (names[code], "manual page")
PY

# The manual page and changelog: gzip -9 without name or time (the header's
# flags, time and extra-flags bytes), and a page man reads without warnings.
for gz in "$root/usr/share/man/man6/magicshop.6.gz" "$root/usr/share/doc/magicshop/changelog.gz"; do
  gzip -t "$gz" || fail "${gz##*/} is no gzip file"
  [ "$(od -An -tx1 -j3 -N6 "$gz" | tr -d ' ')" = 000000000002 ] || fail "${gz##*/} is not compressed with gzip -9n"
done
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/man6/magicshop.6.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns: $warnings"
zcat "$root/usr/share/man/man6/magicshop.6.gz" | grep -q "^\.TH MAGICSHOP 6 .* \"magicshop $version\"" ||
  fail "the manual page does not name version $version"
zcat "$root/usr/share/doc/magicshop/changelog.gz" | head -1 | grep -q "^magicshop ($version) " ||
  fail "the changelog's newest entry is not $version"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$root/usr/share/doc/magicshop/copyright" ||
  fail "the copyright file is not machine-readable"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "install tree: all checks passed"

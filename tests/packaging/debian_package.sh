#!/usr/bin/env bash
# Makes the Debian package from the built game (CPack, as scripts/package.sh
# does) and checks it: its name and control fields, files owned by root, the
# same tree as `cmake --install` under /usr (the program in /usr/games), no
# path of the build machine inside, and no error from lintian.
# Usage: debian_package.sh <build dir> <version> <source dir>
set -euo pipefail
build=$(realpath "$1")
version=$2
source=$(realpath "$3")

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }
deb=$scratch/out/magicshop_${version}_amd64.deb
[ -f "$deb" ] || { ls "$scratch/out" >&2; echo "FAIL: no magicshop_${version}_amd64.deb" >&2; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = magicshop ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version)"
[ "$(field Architecture)" = amd64 ] || fail "Architecture is $(field Architecture)"
[ "$(field Section)" = games ] || fail "Section is $(field Section)"
[ "$(field Priority)" = optional ] || fail "Priority is $(field Priority)"
field Maintainer | grep -q '^[^<]\+ <[^@ ]\+@[^> ]\+>$' || fail "Maintainer is '$(field Maintainer)'"
[ "$(field Description | wc -l)" -ge 4 ] || fail "no long description"
# The libraries the program links (found by dpkg-shlibdeps) and what it opens
# or reads at run time.
depends=$(field Depends)
for want in libfluidsynth3 fonts-ipafont-gothic timgm6mb-soundfont libqt6widgets6 libjpeg62-turbo libc6; do
  grep -qE "(^|, )$want( |,|$)" <<<"$depends" || fail "Depends lacks $want: $depends"
done

dpkg-deb -c "$deb" | awk '$2 != "root/root" {print}' | grep . >&2 && fail "files not owned by root/root"

# The package's tree is the install's, under /usr, with the program in games/.
DESTDIR=$scratch/installed cmake --install "$build" --prefix /usr >/dev/null
dpkg-deb -x "$deb" "$scratch/unpacked"
tree() { (cd "$1" && find . -not -type d -printf '%P\n' | sed 's#^usr/bin/magicshop$#usr/games/magicshop#' | sort); }
diff -u <(tree "$scratch/installed") <(tree "$scratch/unpacked") >&2 || fail "the package's files differ from the install's (- install, + package)"
# Every data file is the installed one, byte for byte (the program is stripped).
(cd "$scratch/installed" && find usr/share -type f -print0 | xargs -0 sha256sum) >"$scratch/sums"
(cd "$scratch/unpacked" && sha256sum --quiet -c "$scratch/sums") >&2 || fail "packaged data differs from the install"

for dir in "$build" "$source"; do
  grep -rlF "$dir" "$scratch/unpacked" >&2 && fail "the package holds the path $dir"
done

# lintian: errors fail; warnings and the rest are shown.
lintian_status=0
lintian --fail-on error --tag-display-limit 0 --info "$deb" >"$scratch/lintian.log" 2>&1 || lintian_status=$?
grep -v '^running with root privileges' "$scratch/lintian.log" >&2 || true
case $lintian_status in
  0) ;;
  1) fail "lintian reports errors" ;;
  *) fail "lintian did not run (status $lintian_status)" ;;
esac
grep -q '^W: ' "$scratch/lintian.log" && echo "note: lintian warnings above" >&2

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "debian package: all checks passed"

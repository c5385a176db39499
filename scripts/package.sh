#!/usr/bin/env bash
# Builds the Debian package magicshop_<version>_amd64.deb (CPack) in its own
# build directory and prints the package's path as the last line; with
# --windows, the Windows game's portable zip and its installer (CPack's ZIP
# and NSIS, from the mingw-w64 build in build-windows/) and prints both paths.
# Usage: scripts/package.sh [build dir]   (default: build-package/)
#        scripts/package.sh --windows
# Install it with: sudo apt install ./build-package/magicshop_<version>_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = --windows ]; then
  scripts/windows.sh --build-only >&2
  out=build-windows/packages
  rm -rf "$out"
  cpack --config build-windows/build/CPackConfig.cmake -B "$out" >&2
  for package in "$out"/magicshop-*-windows.zip "$out"/magicshop-*-windows.exe; do
    [ -f "$package" ] || { echo "no $package was made" >&2; exit 1; }
    realpath "$package"
  done
  exit 0
fi
scripts/install-deps.sh >&2
build=${1:-build-package}

# Debian's compiler and linker flags: hardening, and source paths mapped away
# from this checkout so the package holds no trace of where it was built.
# Given on every run, since CMake keeps the flags of a build directory's first.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMAGICSHOP_BUILD_GUI=ON \
  -DMAGICSHOP_BUILD_TESTS=OFF -DMAGICSHOP_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >&2
cmake --build "$build" -j"$(nproc)" --target magicshop magicshop_assets magicshop_docs >&2
rm -f "$build"/magicshop_*.deb
cpack --config "$build/CPackConfig.cmake" -B "$build" >&2

debs=("$build"/magicshop_*_amd64.deb)
[ -f "${debs[0]}" ] || { echo "no package was made in $build" >&2; exit 1; }
realpath "${debs[0]}"

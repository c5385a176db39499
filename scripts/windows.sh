#!/usr/bin/env bash
# Builds the game for Windows with Debian's mingw-w64 into build-windows/: the
# portable layers (the rules, the files layer, the view session and the
# picture and bell reading) with their tests, and the Win32 window
# (frontends/windows/); runs the tests under Wine, then plays the game there
# end to end on a virtual display.
# Usage: scripts/windows.sh [--host-build DIR] [--shots DIR] [--build-only]
#   DIR: a native build of this tree whose generators it runs (scripts/test.sh
#   passes its own); without it, build-windows/host is made. The end-to-end
#   test needs the native build's save_slot_tool, and is left out without
#   one. --shots: where the test's screenshots go. --build-only: no tests.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)

host_build=""
shots=""
build_only=""
while [ $# -gt 0 ]; do
  case $1 in
    --host-build) host_build=$(cd "$2" && pwd); shift ;;
    --shots) shots=$2; shift ;;
    --build-only) build_only=1 ;;
    *) echo "usage: $0 [--host-build DIR] [--shots DIR] [--build-only]" >&2; exit 2 ;;
  esac
  shift
done

out=build-windows
third=$out/third_party
scripts/install-deps.sh windows
scripts/jpeg-source.sh "$third"
jobs=$(nproc)
toolchain=$repo/cmake/mingw-w64.cmake

# libjpeg-turbo from Debian's source, for Windows, without SIMD (which would
# need nasm), as a static library.
jpeg_src=$(ls -d "$third"/libjpeg-turbo-*/ | head -n1)
jpeg=$repo/$third/jpeg
if [ ! -f "$jpeg/lib/libjpeg.a" ]; then
  cmake -S "$jpeg_src" -B "$third/jpeg-build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DWITH_SIMD=0 -DENABLE_SHARED=0 -DWITH_TURBOJPEG=0 -DCMAKE_INSTALL_PREFIX="$jpeg" >/dev/null
  cmake --build "$third/jpeg-build" -j"$jobs" --target jpeg-static
  mkdir -p "$jpeg/include" "$jpeg/lib"
  cp "$third/jpeg-build/libjpeg.a" "$jpeg/lib/"
  cp "$third/jpeg-build/jconfig.h" "$jpeg_src/jpeglib.h" "$jpeg_src/jmorecfg.h" "$jpeg_src/jerror.h" "$jpeg/include/"
fi

host_option=()
[ -n "$host_build" ] && host_option=(-DMAGICSHOP_HOST_BUILD="$host_build")
cmake -S . -B $out/build -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DMAGICSHOP_BUILD_GUI=ON -DMAGICSHOP_BUILD_BENCH=OFF -DMAGICSHOP_BUILD_TESTS=ON \
  -DJPEG_INCLUDE_DIR="$jpeg/include" -DJPEG_LIBRARY="$jpeg/lib/libjpeg.a" "${host_option[@]}" >/dev/null
cmake --build $out/build -j"$jobs"
[ -n "$build_only" ] && exit 0

# A Wine of its own, made on the first run, quiet, and without the .NET and
# browser engines it would otherwise offer to install.
export WINEPREFIX=$repo/$out/wine
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot --init >/dev/null 2>&1 || true
fi
ctest --test-dir $out/build --output-on-failure

# The native halves: the Linux build's save tool and its scripted game.
tool=$host_build/tests/frontends/web/save_slot_tool
replay=$host_build/tests/frontends/web/replay_driver
if [ -n "$host_build" ] && { [ ! -x "$tool" ] || [ ! -x "$replay" ]; }; then
  cmake --build "$host_build" -j"$jobs" --target save_slot_tool replay_driver
fi

# The scripted game on the Windows rules says every word the native one does
# (Windows writes its line ends as CR LF).
if [ -x "$replay" ]; then
  scratch=$(mktemp -d)
  "$replay" >"$scratch/native.txt"
  wine $out/build/tests/frontends/windows/replay_driver.exe | tr -d '\r' >"$scratch/windows.txt"
  if ! cmp -s "$scratch/native.txt" "$scratch/windows.txt"; then
    diff -u "$scratch/native.txt" "$scratch/windows.txt" | head -n 40 >&2 || true
    echo "FAIL: the Windows rules differ from the native ones" >&2
    exit 1
  fi
  echo "replay on Windows: $(grep -c . "$scratch/native.txt") lines equal"
  rm -rf "$scratch"
fi

# The game itself under Wine, driven by the mouse on a virtual display.
if [ -x "$tool" ]; then
  # The installer too: installed silently, played, uninstalled.
  rm -rf $out/packages
  cpack --config $out/build/CPackConfig.cmake -B $out/packages >/dev/null
  installer=$(ls $out/packages/magicshop-*-windows.exe)
  /usr/bin/python3 tests/frontends/windows/windows_e2e.py $out/build/windows-game \
    $out/build/tests/frontends/windows/window_texts.exe "$tool" "$shots" "$installer"
else
  echo "windows.sh: no native save_slot_tool (--host-build): the end-to-end test is left out" >&2
fi

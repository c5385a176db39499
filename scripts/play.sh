#!/usr/bin/env bash
# Builds the game and its pictures and sound, and starts it in run/, which holds
# img/, midi/ and the save file "data.dat" (kept across rebuilds).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMAGICSHOP_BUILD_GUI=ON
cmake --build build -j"$(nproc)" --target magicshop magicshop_assets

# The game reads img/ and midi/ from its working directory; data.dat stays.
mkdir -p run
rm -rf run/img run/midi
cp -r build/assets/img build/assets/midi run/

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "The game is built, but there is no display to show it on (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "Run it from a desktop session, or on a virtual screen: xvfb-run -a scripts/play.sh" >&2
  exit 1
fi

cd run
exec ../build/frontends/qt/program/magicshop

#!/usr/bin/env bash
# Builds the game and its pictures and sound, and starts it in run/, which holds
# img/, midi/ and the save file "data.dat" (kept across rebuilds).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: set DISPLAY (or WAYLAND_DISPLAY) to play, or run it under xvfb-run." >&2
  exit 1
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target magicshop magicshop_assets

mkdir -p run
rm -rf run/img run/midi
cp -r build/assets/img build/assets/midi run/
cd run
exec ../build/ui/qt/magicshop

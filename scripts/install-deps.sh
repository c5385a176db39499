#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build, test and play the game;
# with "windows", also what the Windows build and its tests under Wine need.
# Safe to run again: it only calls apt-get when a package is missing.
# Usage: scripts/install-deps.sh [windows]
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libfontconfig-dev libjpeg62-turbo-dev zlib1g-dev libfluidsynth-dev libpulse-dev libasound2-dev timgm6mb-soundfont fonts-ipafont-gothic fonts-noto-cjk
  python3 python3-fonttools
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  gettext
  clang libclang-rt-14-dev
  xvfb xauth xdotool x11-utils imagemagick python3-xlib openbox
  pulseaudio pulseaudio-utils
  dpkg-dev file lintian desktop-file-utils appstream man-db
)
if [ "${1:-}" = windows ]; then
  # mingw-w64 with POSIX threads; Wine runs what it builds. GoogleTest's
  # sources (googletest, above) are built for Windows too; NSIS makes the
  # installer.
  packages+=(g++-mingw-w64-x86-64-posix wine wine64 nsis)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# What the browser build needs from Debian beyond the desktop's packages, and
# the source of libjpeg-turbo, built for WebAssembly by scripts/web.sh.
# Usage: scripts/web-deps.sh <folder for the libjpeg-turbo source>
set -euo pipefail

packages=(
  emscripten binaryen nodejs dpkg-dev gettext
  python3 python3-fonttools python3-brotli fonts-ipafont-gothic fonts-noto-cjk
  fluidsynth timgm6mb-soundfont sox
  chromium chromium-driver python3-selenium
)

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

[ $# -ge 1 ] || exit 0
"$(dirname "$0")/jpeg-source.sh" "$1"

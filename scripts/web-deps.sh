#!/usr/bin/env bash
# What the browser build needs from Debian beyond the desktop's packages, and
# the source of libjpeg-turbo, built for WebAssembly by scripts/web.sh.
# Usage: scripts/web-deps.sh <folder for the libjpeg-turbo source>
set -euo pipefail

packages=(
  emscripten binaryen nodejs dpkg-dev gettext
  python3 python3-fonttools python3-brotli fonts-ipafont-gothic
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
updated=""
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update
  updated=1
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

[ $# -ge 1 ] || exit 0
source_parent=$1
if ! compgen -G "$source_parent/libjpeg-turbo-*/CMakeLists.txt" >/dev/null; then
  # Debian's source packages need a deb-src entry; added beside the binary ones.
  if ! grep -rqs 'deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    $sudo tee /etc/apt/sources.list.d/debian-src.sources >/dev/null <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
    updated=""
  fi
  [ -n "$updated" ] || $sudo apt-get update
  mkdir -p "$source_parent"
  (cd "$source_parent" && apt-get source --only-source libjpeg-turbo)
fi

#!/usr/bin/env bash
# Fetches Debian's source of libjpeg-turbo into a folder, for the builds for
# other systems (the web page, Windows), which have no packaged libjpeg.
# Usage: scripts/jpeg-source.sh <folder>; safe to run again.
set -euo pipefail
source_parent=$1
compgen -G "$source_parent/libjpeg-turbo-*/CMakeLists.txt" >/dev/null && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
# Debian's source packages need a deb-src entry; added beside the binary ones.
if ! grep -rqs 'deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  $sudo tee /etc/apt/sources.list.d/debian-src.sources >/dev/null <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
fi
$sudo apt-get update
mkdir -p "$source_parent"
(cd "$source_parent" && apt-get source --only-source libjpeg-turbo)

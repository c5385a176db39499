#!/usr/bin/env bash
# Installs what the page's benchmark needs beyond the page's tests: Lighthouse,
# at the version its figures were measured with, into build-web/lighthouse/
# (npm, from Debian's nodejs). The test command never runs this.
# Usage: bench/web/setup.sh
set -euo pipefail
cd "$(dirname "$0")/../.."

# npm comes with some builds of Node; Debian packages it on its own.
if ! command -v npm >/dev/null; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends npm
fi

version=$(cat bench/web/lighthouse-version)
prefix=build-web/lighthouse
if [ "$("$prefix/node_modules/.bin/lighthouse" --version 2>/dev/null)" != "$version" ]; then
  mkdir -p "$prefix"
  npm install --prefix "$prefix" --no-audit --no-fund --save-exact "lighthouse@$version"
fi
"$prefix/node_modules/.bin/lighthouse" --version

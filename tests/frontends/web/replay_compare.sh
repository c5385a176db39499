#!/usr/bin/env bash
# The scripted game natively and as WebAssembly under Node: every word of the
# record and every control must come out the same.
# Usage: tests/web/replay_compare.sh <native replay_driver> <magicshop_replay.js>
set -euo pipefail
native=$1
wasm=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$native" >"$scratch/native.txt"
# Node 18 and later would try to fetch the .wasm by URL without this flag.
node --no-experimental-fetch "$wasm" >"$scratch/wasm.txt"
if ! diff -u "$scratch/native.txt" "$scratch/wasm.txt" >"$scratch/diff.txt"; then
  head -n 40 "$scratch/diff.txt" >&2
  echo "FAIL: the WebAssembly rules differ from the native ones" >&2
  exit 1
fi
echo "replay: $(grep -c . "$scratch/native.txt") lines equal"

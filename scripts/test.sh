#!/usr/bin/env bash
# Builds everything and runs every test: the plain build (with the Qt window and
# the benchmarks), the game for Windows under Wine (its tests, the scripted
# replay, the window played end to end, the installer), then the rules
# again under AddressSanitizer and UndefinedBehaviorSanitizer, and the web page.
# Any failure or sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMAGICSHOP_BUILD_GUI=ON -DMAGICSHOP_BUILD_TESTS=ON
cmake --build build -j"$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$jobs"

# The game built for Windows with mingw-w64, running the generators of the
# build above; its tests, the scripted replay and the window played end to end
# under Wine, with the Linux build's save tool.
scripts/windows.sh --host-build build

# The save-file loader against arbitrary bytes for a short while, from the kept
# seeds in a scratch copy. An input that fails it lands in fuzz/crashes/, where
# the tests replay it from then on.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMAGICSHOP_BUILD_FUZZ=ON \
  -DMAGICSHOP_BUILD_GUI=OFF -DMAGICSHOP_BUILD_TESTS=OFF -DMAGICSHOP_BUILD_BENCH=OFF
cmake --build build-fuzz -j"$jobs" --target load_fuzzer
fuzz_scratch=$(mktemp -d)
trap 'rm -rf "$fuzz_scratch"' EXIT
cp fuzz/corpus/* "$fuzz_scratch"/
mkdir -p fuzz/crashes
build-fuzz/fuzz/load_fuzzer -max_total_time=20 -artifact_prefix=fuzz/crashes/ "$fuzz_scratch"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMAGICSHOP_SANITIZE=ON \
  -DMAGICSHOP_BUILD_GUI=OFF -DMAGICSHOP_BUILD_BENCH=OFF
cmake --build build-sanitize -j"$jobs"
export ASAN_OPTIONS=abort_on_error=0:halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

# The web page: the same rules built with Emscripten, played end to end in
# headless Chromium (with the mouse, and from the keyboard with its
# accessibility tree checked), and a scripted game replayed under Node word for word
# against the native build.
scripts/web.sh --build-only
/usr/bin/python3 tests/frontends/web/serve_site_test.py
/usr/bin/python3 tests/frontends/web/page_e2e.py build-web/site build/tests/frontends/web/save_slot_tool
/usr/bin/python3 tests/frontends/web/page_phone_e2e.py build-web/site build/tests/frontends/web/save_slot_tool
/usr/bin/python3 tests/frontends/web/page_keyboard_e2e.py build-web/site build/tests/frontends/web/save_slot_tool
/usr/bin/python3 tests/frontends/web/page_comfort_e2e.py build-web/site build/tests/frontends/web/save_slot_tool
/usr/bin/python3 tests/frontends/web/page_help_e2e.py build-web/site build/tests/frontends/web/save_slot_tool
/usr/bin/python3 tests/frontends/web/page_save_e2e.py build-web/site build/tests/frontends/web/save_slot_tool
/usr/bin/python3 tests/frontends/web/page_ledger_e2e.py build-web/site
/usr/bin/python3 tests/frontends/web/page_pictures_e2e.py build-web/site
tests/frontends/web/replay_compare.sh build/tests/frontends/web/replay_driver build-web/wasm/frontends/web/magicshop_replay.js

#!/usr/bin/env bash
# Prints the window's figures beside a bare Qt window's, in one run on one
# display: time to the first frame, peak resident memory, idle CPU; then the
# ShowPicture benchmark. Without a display it starts its own virtual one.
# Usage: bench/gui/run.sh [build dir, default build] [runs, default 5] [idle runs, default 3]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")
runs=${2:-5}
idle_runs=${3:-3}
idle=${MAGICSHOP_IDLE_SECONDS:-30}

if [ -z "${DISPLAY:-}" ] && [ -z "${MAGICSHOP_BENCH_INNER:-}" ]; then
  MAGICSHOP_BENCH_INNER=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build" "$runs" "$idle_runs"
fi

cmake --build "$build" -j2 --target magicshop_minimal_window magicshop_window_probe magicshop_show_picture_bench \
  magicshop_assets >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$build/assets/img" "$build/assets/midi" "$work/"
cd "$work"

launch() {
  MAGICSHOP_LAUNCH_NS=$(date +%s%N) MAGICSHOP_IDLE_SECONDS=$2 "$1" 2>/dev/null
}

echo "== time to first frame, median of $runs launches each (alternating)"
for i in $(seq "$runs"); do
  launch "$build/bench/gui/magicshop_minimal_window" 0 | sed -n 's/.*first_frame_ms=\([0-9.]*\).*/\1/p' >>minimal.ms
  launch "$build/bench/gui/magicshop_window_probe" 0 | sed -n 's/.*first_frame_ms=\([0-9.]*\).*/\1/p' >>game.ms
done
median() { sort -n "$1" | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
m=$(median minimal.ms)
g=$(median game.ms)
echo "minimal  first_frame_ms=$m"
echo "game     first_frame_ms=$g  ratio=$(awk -v g="$g" -v m="$m" 'BEGIN {printf "%.2f", g / m}') (goal <= 1.25)"

echo "== peak memory and idle CPU over ${idle} s, median of $idle_runs runs each (after a 3 s settle; the game in the shop)"
for i in $(seq "$idle_runs"); do
  launch "$build/bench/gui/magicshop_minimal_window" "$idle" | tee -a minimal.txt
  launch "$build/bench/gui/magicshop_window_probe" "$idle" | tee -a game.txt
done
field() { sed -n "s/.*$2=\([0-9.]*\).*/\1/p" "$1" >"$1.$2"; median "$1.$2"; }
for who in minimal game; do
  echo "$who  median peak_rss_mb=$(field $who.txt peak_rss_mb) idle_cpu_percent=$(field $who.txt idle_cpu_percent)"
done
echo "peak memory difference: $(awk -v g="$(median game.txt.peak_rss_mb)" -v m="$(median minimal.txt.peak_rss_mb)" 'BEGIN {printf "%.1f", g - m}') MB (goal <= 25)"

echo "== ShowPicture of a 200 x 200 JPEG (goal under 1 ms)"
"$build/bench/gui/magicshop_show_picture_bench" --benchmark_min_time=0.5

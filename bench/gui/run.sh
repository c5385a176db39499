#!/usr/bin/env bash
# Prints the window's figures beside a bare Qt window's, measured in the same
# run on one display, each with its goal:
#   time to the window mapped (one X connection listening for MapNotify);
#   peak resident memory with the bell played through a sound server, and with
#   no audio output at all;
#   the bell's latency from Play to the first sound at the sink, over 20 bells;
#   CPU time and wake-ups over a minute on the title and in the shop, beside
#   the bare window at the same time on the same processor, three times (the
#   median ratio), each by thread ("exited": threads that ended within the
#   minute, such as a bell's audio threads), with the bells rung meanwhile;
#   and, for comparison, the bare window beside itself holding as much more
#   memory as the game does on the title;
# then the ShowPicture benchmark and a title tick in the window; and, when the
# page is built (build-web/site, or $MAGICSHOP_WEB_SITE), the page's heartbeat
# tick with and without its mirror (bench/web/run.py). The sound server is a
# PulseAudio server of its own with a null sink in a private runtime folder;
# without a display it starts a virtual one. Each figure is a median with its
# spread (the interquartile range, or the lowest and highest of a few), so two
# runs can be compared. Takes about fifteen minutes.
# Usage: bench/gui/run.sh [build dir, default build] [launches, default 21]
set -euo pipefail
cd "$(dirname "$0")/../.."
repo=$(pwd)
here=$(realpath bench/gui)
site=$(realpath -m "${MAGICSHOP_WEB_SITE:-build-web/site}")
build=$(realpath "${1:-build}")
runs=${2:-21}
idle=${MAGICSHOP_IDLE_SECONDS:-60}
pairs=${MAGICSHOP_IDLE_PAIRS:-3}
memory_idle=5
memory_runs=${MAGICSHOP_MEMORY_RUNS:-3}

if [ -z "${DISPLAY:-}" ] && [ -z "${MAGICSHOP_BENCH_INNER:-}" ]; then
  MAGICSHOP_BENCH_INNER=1 exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$0" "$build" "$runs"
fi
export QT_QPA_PLATFORM=xcb

cmake --build "$build" -j2 --target magicshop_minimal_window magicshop_window_probe magicshop_bell_latency \
  magicshop_show_picture_bench magicshop_assets >/dev/null
minimal=$build/bench/gui/magicshop_minimal_window
game=$build/bench/gui/magicshop_window_probe

work=$(mktemp -d)
server_pid=""
cleanup() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/play" "$work/sound" "$work/silent"
chmod 700 "$work/sound" "$work/silent"
cp -r "$build/assets/img" "$build/assets/midi" "$work/play/"
echo "autospawn = no" >"$work/client.conf"
cd "$work/play"

# The server the game's bell plays into; "silent" is a runtime folder where
# nothing answers: a machine without audio output.
in_runtime() { local folder=$1; shift; env XDG_RUNTIME_DIR="$work/$folder" HOME="$work/$folder" PULSE_CLIENTCONFIG="$work/client.conf" "$@"; }
with_sound() { in_runtime sound "$@"; }
# Started by env itself (not through a shell function), so $! is the server.
env XDG_RUNTIME_DIR="$work/sound" HOME="$work/sound" PULSE_CLIENTCONFIG="$work/client.conf" \
  pulseaudio --daemonize=no --exit-idle-time=-1 -n --log-level=error \
  --load="module-null-sink sink_name=test" --load="module-native-protocol-unix" &
server_pid=$!
for _ in $(seq 100); do with_sound pactl info >/dev/null 2>&1 && break; sleep 0.05; done

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
# The interquartile range of the numbers on standard input, "q1..q3".
quartiles() {
  sort -n | awk '{a[NR]=$1} function at(p,  i, f) {i = 1 + (NR - 1) * p; f = int(i); return a[f] + (i - f) * (a[f + 1] - a[f])}
    END {printf "%.1f..%.1f", at(0.25), at(0.75)}'
}
span() { sort -n | awk 'NR == 1 {lo = $1} {hi = $1} END {printf "%s..%s", lo, hi}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p"; }

echo "== time to the window mapped, median of $runs launches each (alternating)"
for _ in $(seq "$runs"); do
  with_sound "$here/wait_mapped.py" "$minimal" | field mapped_ms >>"$work/minimal.mapped"
  with_sound "$here/wait_mapped.py" "$game" | field mapped_ms >>"$work/game.mapped"
done
m=$(median <"$work/minimal.mapped")
g=$(median <"$work/game.mapped")
# Each launch's ratio to the bare window's launch beside it: a busy moment
# slows both of a pair.
paste "$work/game.mapped" "$work/minimal.mapped" | awk '{printf "%.3f\n", $1 / $2}' >"$work/mapped.ratios"
echo "minimal  mapped_ms=$m  (interquartile $(quartiles <"$work/minimal.mapped"))"
echo "game     mapped_ms=$g  (interquartile $(quartiles <"$work/game.mapped"))"
echo "ratio    $(ratio "$g" "$m") of the medians; pairs' ratios median $(median <"$work/mapped.ratios"), interquartile $(quartiles <"$work/mapped.ratios") (goal <= 1.1)"

# One line of the frame probe (first frame, peak memory, idle CPU, wake-ups)
# from a program started in runtime folder $1 with the settings that follow.
probe() { local folder=$1; shift; in_runtime "$folder" MAGICSHOP_LAUNCH_NS="$(date +%s%N)" "$@" 2>/dev/null | tail -1; }

echo "== peak resident memory (VmHWM) after ${memory_idle} s in the shop, median of $memory_runs each"
for _ in $(seq "$memory_runs"); do
  probe sound MAGICSHOP_IDLE_SECONDS=$memory_idle "$minimal" | field peak_rss_mb >>"$work/bare.rss"
  probe sound MAGICSHOP_IDLE_SECONDS=$memory_idle MAGICSHOP_PROBE_BELL=1 "$game" | field peak_rss_mb >>"$work/belled.rss"
  probe silent MAGICSHOP_IDLE_SECONDS=$memory_idle MAGICSHOP_PROBE_BELL=1 "$game" | field peak_rss_mb >>"$work/silent.rss"
done
bm=$(median <"$work/bare.rss")
gm=$(median <"$work/belled.rss")
sm=$(median <"$work/silent.rss")
echo "minimal                          peak_rss_mb=$bm ($(span <"$work/bare.rss"))"
echo "game, bell through the server    peak_rss_mb=$gm ($(span <"$work/belled.rss"))  +$(awk -v g="$gm" -v m="$bm" 'BEGIN {printf "%.1f", g - m}') MB (goal <= +6)"
echo "game, no audio output            peak_rss_mb=$sm ($(span <"$work/silent.rss"))  +$(awk -v g="$sm" -v m="$bm" 'BEGIN {printf "%.1f", g - m}') MB (FluidSynth not loaded)"

echo "== the bell's latency from Play to the first sound at the sink, 20 bells (goal <= 30 ms)"
"$build/bench/gui/magicshop_bell_latency" "$work/play" 20 | tail -1

echo "== CPU time and wake-ups over ${idle} s (after a 4 s settle), the bare window and the game side by side on processor $(($(nproc) - 1)), $pairs times"
# Side by side, both meet the same machine at the same time; an idle window's
# few milliseconds a minute vary from run to run by more than the goal's
# margin, so the figure is the median of the runs' ratios.
# Both run on one processor, the last: a wake-up's cost depends on where it
# lands, and pinned side by side the runs' ratios spread far less.
cpu=$(($(nproc) - 1))
side_by_side() {  # name, the bare window's settings, the game's settings[, the program in the game's place]
  local i bare_pid game_pid
  for i in $(seq "$pairs"); do
    # shellcheck disable=SC2086  # the settings are words
    probe sound MAGICSHOP_IDLE_SECONDS=$idle $2 taskset -c "$cpu" "$minimal" >"$work/$1.bare.$i" &
    bare_pid=$!
    # shellcheck disable=SC2086
    probe sound MAGICSHOP_IDLE_SECONDS=$idle $3 taskset -c "$cpu" "${4:-$game}" >"$work/$1.game.$i" &
    game_pid=$!
    wait "$bare_pid" "$game_pid"
  done
}
wakeups() { sed -n 's/.*wakeups=//p'; }
by_thread() { sed -n 's/.*cpu_s_by_thread=\(.*\) wakeups=.*/\1/p'; }
show() {  # label, name, goal (none: a comparison)
  local i b g runs="" line goal="for comparison, no goal"
  for i in $(seq "$pairs"); do
    b=$(field idle_cpu_s <"$work/$2.bare.$i")
    g=$(field idle_cpu_s <"$work/$2.game.$i")
    ratio "$g" "$b" >>"$work/$2.ratios"
    echo >>"$work/$2.ratios"
    runs="$runs $g/$b"
  done
  if [ -n "$3" ]; then goal="goal <= $3"; fi
  echo "$1: ratio=$(median <"$work/$2.ratios") ($(span <"$work/$2.ratios")) ($goal), median of $pairs; game/minimal cpu_s:$runs"
  line=$(cat "$work/$2.bare.$pairs")
  echo "    last run, minimal cpu_s by thread: $(by_thread <<<"$line"), wake-ups: $(wakeups <<<"$line")"
  line=$(cat "$work/$2.game.$pairs")
  echo "    last run, game cpu_s by thread:    $(by_thread <<<"$line")  bells=$(field bells <<<"$line"), wake-ups: $(wakeups <<<"$line")"
}
side_by_side title "" "MAGICSHOP_PROBE_SCENE=title"
show "title (bare window, idle timer)        " title 1.2
# The control: the bare window again beside itself holding as much more
# resident memory as the game held on the title. Where that alone costs more
# per wake-up, the title's ratio above is not all the game's own work.
held=$(awk -v g="$(field peak_rss_mb <"$work/title.game.1")" -v b="$(field peak_rss_mb <"$work/title.bare.1")" \
  'BEGIN {h = g - b; printf "%d", (h > 0 ? h + 0.5 : 0)}')
side_by_side held "" "MAGICSHOP_MINIMAL_HOLD_MB=$held" "$minimal"
show "bare window holding +$held MB (control)  " held ""
side_by_side shop "MAGICSHOP_MINIMAL_LABEL=1" ""
show "shop  (bare window, timer sets a label)" shop 1.5

echo "== ShowPicture of a 200 x 200 JPEG (goal under 1 ms); a title tick in the window"
"$build/bench/gui/magicshop_show_picture_bench" --benchmark_min_time=0.5

echo "== the page's heartbeat tick (goal: with the mirror <= 10 us)"
if [ -f "$site/magicshop.wasm" ]; then
  (cd "$repo" && /usr/bin/python3 bench/web/run.py "$site" | grep 'heartbeat tick')
else
  echo "no page built at $site (scripts/web.sh --build-only builds it)"
fi

#!/usr/bin/env bash
# The real program's start as a player meets it, on a virtual X server where a
# box must be seen and answered: --help and --version and a start without any
# display or with one that does not answer; pictures found nowhere; an
# install's layout started from /, then moved; a second game in the same
# folder, and a start after the first one was killed; no Japanese system font.
# Usage: start_e2e.sh <magicshop binary> <assets dir with img/ and midi/> <version>
set -euo pipefail

if [ -z "${MAGICSHOP_START_INNER:-}" ]; then
  self=$(realpath "$0")
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  # Not exec: the scratch directory is removed when the run is over.
  status=0
  # -noreset: the server resets when its last client leaves, and a game
  # started in that moment finds no display.
  MAGICSHOP_START_INNER=1 xvfb-run -a -s "-screen 0 1024x768x24 -noreset" \
    "$self" "$(realpath "$1")" "$(realpath "$2")" "$3" "$work" || status=$?
  exit "$status"
fi

binary=$1
assets=$2
version=$3
work=$4
unset WAYLAND_DISPLAY XDG_DATA_HOME QT_QPA_PLATFORM
mkdir -p "$work/start"
cd "$work/start"

pids=()
stop_all() { for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done; }
trap stop_all EXIT

fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/*.err; do
    [ -e "$log" ] && { echo "--- $(basename "$log")"; cat "$log"; } >&2
  done
  exit 1
}

# launch NAME COMMAND...: runs it in the background, stderr in $work/NAME.err;
# its process id in $launched.
launch() {
  local name=$1
  shift
  "$@" >"$work/$name.out" 2>"$work/$name.err" &
  launched=$!
  pids+=("$launched")
}

# await_exit PID: waits up to 15 s for it to end; its status in $ended.
await_exit() {
  for _ in $(seq 150); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$1" 2>/dev/null && fail "process $1 did not end"
  ended=0
  wait "$1" || ended=$?
}

# The ids of the windows named exactly $2, looking among those matching $1.
windows_named() {
  for id in $(xdotool search --name "$1" 2>/dev/null || true); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$2" ] && echo "$id"
  done
  return 0
}

# await_window PATTERN NAME: the id of the window in $window, within 20 s.
await_window() {
  window=""
  for _ in $(seq 100); do
    window=$(windows_named "$1" "$2" | head -n 1)
    [ -n "$window" ] && return 0
    sleep 0.2
  done
  fail "no window named $2"
}

# Presses the box's default button, OK.
answer_box() { xdotool windowfocus --sync "$1" key Return; }

# lock_held FOLDER PID: PID holds the flock on FOLDER's lock file. Read from
# /proc/locks: trying the lock from here would hold it for a moment and could
# turn a starting game away.
lock_held() {
  local inode
  inode=$(stat -c %i "$1/magicshop.lock" 2>/dev/null) || return 1
  awk -v pid="$2" -v inode="$inode" '$2 == "FLOCK" && $5 == pid && $6 ~ (":" inode "$") { held = 1 }
    END { exit !held }' /proc/locks
}

# await_lock FOLDER PID: the game PID has taken the folder's lock.
await_lock() {
  for _ in $(seq 200); do
    lock_held "$1" "$2" && return 0
    kill -0 "$2" 2>/dev/null || fail "the game ended before taking the lock in $1"
    sleep 0.1
  done
  fail "no lock taken in $1"
}

# await_links FOLDER PREFIX: img and midi in FOLDER lead to PREFIX's (the game
# makes them right after taking the lock).
await_links() {
  for _ in $(seq 50); do
    [ "$(readlink "$1/img")" = "$2/share/magicshop/img" ] && [ "$(readlink "$1/midi")" = "$2/share/magicshop/midi" ] &&
      return 0
    sleep 0.1
  done
  fail "img and midi in $1 lead to $(readlink "$1/img") and $(readlink "$1/midi"), not into $2"
}

box_title="ルピナート"
game_title="ルピナート(フリー版)"
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

# --help, --version and no display at all: no window system is touched.
status=0
"${no_display[@]}" HOME="$work/home-a" "$binary" --help >"$work/help.out" 2>"$work/help.err" || status=$?
[ "$status" = 0 ] || fail "--help ended with $status"
grep -q -- "--dir <folder>" "$work/help.out" || fail "--help does not tell of --dir"
status=0
"${no_display[@]}" HOME="$work/home-a" "$binary" --version >"$work/version.out" 2>"$work/version.err" || status=$?
[ "$status" = 0 ] || fail "--version ended with $status"
[ "$(cat "$work/version.out")" = "magicshop $version" ] || fail "--version printed $(cat "$work/version.out")"
status=0
"${no_display[@]}" HOME="$work/home-a" "$binary" >"$work/nodisplay.out" 2>"$work/nodisplay.err" || status=$?
[ "$status" = 1 ] || fail "without a display the program ended with $status"
[ "$(wc -l <"$work/nodisplay.err")" = 1 ] || fail "without a display stderr is not one line"
grep -q "DISPLAY" "$work/nodisplay.err" || fail "without a display the line does not name DISPLAY"
[ ! -e "$work/home-a/.local" ] || fail "a start without a display made the player's folder"
status=0
"${no_display[@]}" DISPLAY=:987654 HOME="$work/home-a" "$binary" >"$work/deaddisplay.out" 2>"$work/deaddisplay.err" ||
  status=$?
[ "$status" = 1 ] || fail "with an X display that does not answer the program ended with $status"
[ "$(wc -l <"$work/deaddisplay.err")" = 1 ] || fail "with an X display that does not answer stderr is not one line"
grep -q ":987654" "$work/deaddisplay.err" || fail "the line does not name the display"
echo "ok: --help, --version, no display, a display that does not answer"

# A copy of the program with no install beside it and no build around it.
mkdir -p "$work/lone/x/bin"
cp "$binary" "$work/lone/x/bin/magicshop"
launch lone env QT_QPA_PLATFORM=xcb HOME="$work/home-b" "$work/lone/x/bin/magicshop"
lone=$launched
await_window "$box_title" "$box_title"
grep -q "ゲームの画像が見つかりません" "$work/lone.err" || fail "no word of the missing pictures on stderr"
grep -qF "$work/lone/x/share/magicshop" "$work/lone.err" || fail "the message does not name where it looked"
answer_box "$window"
await_exit "$lone"
[ "$ended" = 1 ] || fail "with no pictures the program ended with $ended"
[ ! -e "$work/home-b/.local/share/magicshop" ] || fail "the player's folder was made though the game cannot play"
echo "ok: no pictures anywhere"

# An install's layout, started from /: the player's folder gets links to it.
mkdir -p "$work/prefix/bin" "$work/prefix/share/magicshop"
cp "$binary" "$work/prefix/bin/magicshop"
cp -r "$assets/img" "$assets/midi" "$work/prefix/share/magicshop/"
touch "$work/installed-at"
user="$work/home-c/.local/share/magicshop"
cd /
launch installed env QT_QPA_PLATFORM=offscreen HOME="$work/home-c" "$work/prefix/bin/magicshop"
installed=$launched
cd "$work/start"
await_lock "$user" "$installed"
await_links "$user" "$work/prefix"
[ "$(stat -c %a "$user")" = 700 ] || fail "the player's folder has mode $(stat -c %a "$user")"
sleep 1  # the font check runs once the window is up
kill -9 "$installed"
await_exit "$installed"
grep -q "fonts-ipafont-gothic" "$work/installed.err" && fail "a font warning though Japanese fonts are installed"

# The install moves; the save there stays as it was.
printf 'saved game' >"$user/data.dat"
mv "$work/prefix" "$work/moved"
launch moved env QT_QPA_PLATFORM=offscreen HOME="$work/home-c" "$work/moved/bin/magicshop"
moved=$launched
await_lock "$user" "$moved"
await_links "$user" "$work/moved"
[ "$(cat "$user/data.dat")" = "saved game" ] || fail "data.dat was touched"
kill -9 "$moved"
await_exit "$moved"
[ -z "$(find "$work/moved" -newer "$work/installed-at" -print -quit)" ] || fail "something was written into the install"
echo "ok: installed layout from /, moved install"

# One game per folder.
game="$work/game"
launch first env QT_QPA_PLATFORM=offscreen HOME="$work/home-d" "$binary" --dir "$game"
first=$launched
await_lock "$game" "$first"
launch second env QT_QPA_PLATFORM=xcb HOME="$work/home-d" "$binary" --dir "$game"
second=$launched
await_window "$box_title" "$box_title"
grep -q "このフォルダーではすでにゲームが動いています" "$work/second.err" || fail "no word of the running game on stderr"
answer_box "$window"
await_exit "$second"
[ "$ended" = 1 ] || fail "the second game ended with $ended"
kill -0 "$first" 2>/dev/null || fail "the first game ended"
lock_held "$game" "$first" || fail "the first game lost its lock"
# The same refusal in the player's language.
launch second_en env QT_QPA_PLATFORM=xcb HOME="$work/home-d" "$binary" --dir "$game" --lang en
second_en=$launched
await_window "Lupinart" "Lupinart"
grep -q "The game is already running in this folder" "$work/second_en.err" ||
  fail "no English word of the running game on stderr: $(cat "$work/second_en.err")"
answer_box "$window"
await_exit "$second_en"
[ "$ended" = 1 ] || fail "the second English game ended with $ended"

# Killed, the first game leaves nothing that keeps the next one out.
kill -9 "$first"
await_exit "$first"
launch third env QT_QPA_PLATFORM=offscreen HOME="$work/home-d" "$binary" --dir "$game"
third=$launched
await_lock "$game" "$third"
sleep 1
kill -0 "$third" 2>/dev/null || fail "the game after a killed one did not play on"
grep -q "すでに" "$work/third.err" && fail "the game after a killed one was refused"
kill -9 "$third"
await_exit "$third"
echo "ok: one game per folder, a start after kill -9"

# No system font with Japanese characters: the game draws its texts with the
# font built into it, so it plays on without a warning.
printf '<?xml version="1.0"?>\n<fontconfig><cachedir>%s</cachedir></fontconfig>\n' "$work/font-cache" >"$work/no-fonts.conf"
launch fonts env QT_QPA_PLATFORM=xcb HOME="$work/home-e" FONTCONFIG_FILE="$work/no-fonts.conf" \
  "$binary" --dir "$work/fonts-game"
fonts=$launched
await_window "ルピナート" "$game_title"
sleep 2  # the font check runs once the window is up
kill -0 "$fonts" 2>/dev/null || fail "the game did not play on without the system's Japanese fonts"
[ -z "$(windows_named "Japanese" "No Japanese font")" ] || fail "a font warning though the game has its own font"
grep -q "fonts-ipafont-gothic" "$work/fonts.err" && fail "a font warning on stderr though the game has its own font"
kill -9 "$fonts"
await_exit "$fonts"
echo "ok: no Japanese system font"

#!/usr/bin/env bash
# The installed game as a player meets it: installed into a scratch root and
# started from / with a fresh home folder and no XDG_DATA_HOME, on a virtual X
# server. The title shows; a new game buys three herbs; a customer comes in
# and names a price (so their picture and the bell loaded: no error box); the
# save lands in ~/.local/share/magicshop/data.dat; the game quits by its own
# button; started again, it loads the save, and saving once more writes the
# same money and shelf.
# Usage: installed_game_e2e.sh <build dir>
#        installed_game_e2e.sh --installed <program>   (a game installed on this machine, e.g. /usr/games/magicshop)
set -euo pipefail

if [ -z "${MAGICSHOP_E2E_INNER:-}" ]; then
  self=$(realpath "$0")
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  if [ "$1" = --installed ]; then
    program=$(realpath "$2")
  else
    DESTDIR=$scratch/root cmake --install "$(realpath "$1")" --prefix /usr >/dev/null
    program=$scratch/root/usr/bin/magicshop
  fi
  mkdir "$scratch/home"
  status=0
  # Not exec: the scratch folder is removed when the run is over.
  # -noreset: the server resets when its last client leaves, and a game
  # started in that moment finds no display.
  MAGICSHOP_E2E_INNER=1 xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$self" "$scratch" "$program" || status=$?
  exit "$status"
fi

support=$(cd "$(dirname "$0")/../support" && pwd)
scratch=$1
program=$2
home=$scratch/home
folder=$home/.local/share/magicshop
save=$folder/data.dat
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
# Qt's own button texts in English; the answers below are the Return key.
export LANG=C.UTF-8 LC_ALL=C.UTF-8

shots=$scratch
game=""

stop_game() {
  if [ -n "$game" ]; then
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    game=""
  fi
}
trap stop_game EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -f "$scratch/game.log" ] && cat "$scratch/game.log" >&2
  exit 1
}

# shellcheck source=../support/game_window.sh
source "$support/game_window.sh"

# Started from / as the menu would, with nothing but HOME to say where to play.
start_game() {
  (cd / && exec env -u XDG_DATA_HOME HOME="$home" "$program") >"$scratch/game.log" 2>&1 &
  game=$!
  await_game_window "$game"
}

# The game's windows that show: the main window alone unless a box is open.
visible_windows() { xdotool search --onlyvisible --pid "$game" 2>/dev/null | wc -l; }

# Answers the question box captioned $1 with its default, "はい".
answer() { answer_yes "$1" || fail "no question box $1"; }

# Saves and waits for the file to be written anew; prints its bytes in hex.
save_game() {
  rm -f "$save"
  click 656 16                        # Button10 "save"
  answer "SAVE"
  for _ in $(seq 50); do
    [ -s "$save" ] && break
    sleep 0.1
  done
  [ -s "$save" ] || fail "no save in $save"
  sleep 0.3
  od -An -tx1 -v "$save" | tr -d ' \n'
}

# Money (bytes 0-3), then the shelf (count and items from byte 81): what a
# few seconds of waiting cannot change.
money_and_shelf() { echo "${1:0:8} ${1:162}"; }

olive=808000
top_bar=(600 30)

# 1. The title, a new game, three herbs, a customer, a save.
start_game
[ "$(pixel "${top_bar[@]}")" != "$olive" ] || fail "the title panel does not cover the top bar"
[ -d "$folder" ] || fail "the game did not make $folder"
for name in img midi; do
  [ "$(readlink -f "$folder/$name")" = "$(readlink -f "$(dirname "$program")/../share/magicshop/$name")" ] ||
    fail "$folder/$name does not lead to the installed $name"
done
click 336 284                         # Button12 "はじめからスタート"
wait_pixel 50 "${top_bar[@]}" "$olive" || fail "the new game did not open the shop"
click 560 285                         # RadioButton1 "薬草農園"
sleep 0.3
click 400 285                         # the first line of the supplier's list
for _ in 1 2 3; do
  click 461 417                       # Button1 "仕入れる"
  sleep 0.3
done
# The request stands in the message line once the customer's picture and the
# bell have loaded; a file that failed would have stopped the tick before it.
customer=""
for _ in $(seq 180); do
  if customer_at_counter; then
    customer=yes
    break
  fi
  sleep 0.5
done
[ -n "$customer" ] || fail "no customer came in ninety seconds"
[ "$(visible_windows)" = 1 ] || fail "a box is open beside the window (an error loading the customer?)"
first=$(save_game)
[ $(( ${#first} / 2 )) -ge 97 ] || fail "the save holds $(( ${#first} / 2 )) bytes, fewer than three herbs need"

# 2. Quit by the game's own button.
click 656 40                          # Button11 "終了"
for _ in $(seq 50); do
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$game" 2>/dev/null && fail "the game did not quit"
status=0
wait "$game" || status=$?
game=""
[ "$status" = 0 ] || fail "the game quit with status $status"

# 3. Back again: the saved game loads, and saving it again gives the same
#    money and shelf.
start_game
click 336 332                         # Button13 "途中からスタート"
answer "LOAD"
wait_pixel 50 "${top_bar[@]}" "$olive" || fail "the saved game did not open the shop"
second=$(save_game)
[ "$(money_and_shelf "$second")" = "$(money_and_shelf "$first")" ] ||
  fail "the loaded game differs: saved $(money_and_shelf "$first"), loaded $(money_and_shelf "$second")"
[ "$(visible_windows)" = 1 ] || fail "a box is open beside the window"
echo "installed game: title, new game, customer, save, quit, load: all as expected"

#!/usr/bin/env bash
# Builds the game and takes the README's screenshots from the real window on a
# virtual X server: the title, a customer at the counter, a battle in the forest
# and the ending. The ending is reached by playing: a save file with a strong
# bodyguard and the ruins open is loaded and the ruins are explored to the end.
# Everything runs in a scratch directory; run/ and its data.dat are not touched.
# Usage: scripts/screenshots.sh [build dir]   (default: build/, as play.sh)
# MAGICSHOP_SHOTS_LANG=en takes them in another language of po/ (the question
# boxes are found by their translated titles); MAGICSHOP_SHOTS_DIR=folder puts
# them there instead of docs/.
set -euo pipefail

if [ -z "${MAGICSHOP_SHOTS_INNER:-}" ]; then
  cd "$(dirname "$0")/.."
  repo=$(pwd)
  build=${1:-build}
  scripts/install-deps.sh
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMAGICSHOP_BUILD_GUI=ON
  cmake --build "$build" -j"$(nproc)" --target magicshop magicshop_assets
  binary=$(realpath "$build/frontends/qt/program/magicshop")
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  trap 'exit 1' INT TERM
  cp -r "$build/assets/img" "$build/assets/midi" "$work/"
  out=$(realpath -m "${MAGICSHOP_SHOTS_DIR:-docs}")
  mkdir -p "$out"
  # Not exec: the trap must still remove the scratch directory afterwards.
  MAGICSHOP_SHOTS_INNER=1 MAGICSHOP_PO_DIR=$repo/po xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$0" "$binary" "$work" "$out"
  exit
fi

binary=$1
work=$2
docs=$3
support=$(cd "$(dirname "$0")/../tests/support" && pwd)
cd "$work"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
export LANG=C.UTF-8 LC_ALL=C.UTF-8
# The window's kept settings (its size, its language) are a scratch folder's,
# never the player's own.
export XDG_CONFIG_HOME="$work/config"

shots=$work
game=""

stop_game() {
  if [ -n "$game" ]; then
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    game=""
  fi
}
trap stop_game EXIT
trap 'exit 1' INT TERM

fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/game.log" ] && cat "$work/game.log" >&2
  exit 1
}

language=${MAGICSHOP_SHOTS_LANG:-ja}

# A question box's title as the game shows it in $language.
said() {
  [ "$language" = ja ] && { echo "$1"; return; }
  python3 - "$MAGICSHOP_PO_DIR/$language.po" "$1" <<'PY'
import re, sys
entries = re.findall(r'^msgid "(.*)"\nmsgstr "(.*)"$', open(sys.argv[1], encoding='utf-8').read(), re.M)
print(dict(entries).get(sys.argv[2]) or sys.argv[2])
PY
}

# shellcheck source=../tests/support/game_window.sh
source "$support/game_window.sh"
game_caption=$(said "$game_caption")

start_game() {
  "$binary" --lang "$language" >"$work/game.log" 2>&1 &
  game=$!
  await_game_window "$game"
}

# The window alone, as a PNG in docs/.
shoot() {
  import -window "$window" "$docs/$1"
  echo "wrote $docs/$1"
}

# Colours the checks look for, and points that show them.
olive=808000
black=000000
silver=c0c0c0
top_bar=(600 30)       # Panel1, under the title panel at first
below_shop=(20 440)    # window background, later the ending or game-over panel
battle_panel=(350 65)  # a corner of Panel2 that the battle panel covers
explore=(165 367)      # Button6 "探索", hidden by Width 0 outside expeditions
refuse=(165 428)       # Button3 "売らない"

# Button13 "途中からスタート", answered Yes, then the shop shows.
load_saved_game() {
  click 336 332
  answer_yes "$(said LOAD)" || fail "no LOAD question"
  wait_pixel 50 "${top_bar[@]}" "$olive" || fail "the saved game did not open the shop"
  # The next tick enables the travel buttons.
  sleep 0.8
}

# Clicks a travel button at $1,$2 and answers its question $3 until "探索"
# shows. A customer at the counter keeps the travel buttons disabled: refuse
# them and try again.
set_out() {
  for _ in $(seq 6); do
    click "$1" "$2"
    if answer_yes "$3"; then
      wait_pixel 30 "${explore[@]}" "$black" not && return 0
      fail "the expedition did not start after Yes to $3"
    fi
    click "${refuse[@]}"
    sleep 3.5
  done
  fail "could not set out ($3)"
}

# The save file "data.dat" of a game in progress, in the game's byte layout.
# Arguments: name=value pairs for the words; shelf= item numbers, comma-separated.
write_save() {
  python3 - "$@" <<'PY'
import struct, sys
v = dict(Money=30, Reputation=40, Contracts=0, GuardMaxHp=200, GuardAttack=10, GuardWins=0,
         MonsterHp=0, MonsterMaxHp=0, Sales=0, Costs=0, TaxCountdown=3000, WeaponBonus=0,
         Weapon=0, ArmorBonus=0, Armor=0, QuestStage=0, shelf="")
for arg in sys.argv[1:]:
    key, value = arg.split("=", 1)
    v[key] = value if key == "shelf" else int(value)
shelf = [int(n) for n in v["shelf"].split(",") if n]
word = lambda name: struct.pack("<i", v[name])
low = lambda name, n: word(name)[:n]
scene = struct.pack("<i", 0)
block = b"".join([
    word("Money"), word("Reputation"), scene[:2],
    word("Reputation"), scene[:1],
    low("Contracts", 2),
    word("GuardMaxHp"), word("GuardAttack"), low("GuardWins", 2),
    word("GuardWins"), word("MonsterHp"), low("MonsterMaxHp", 2),
    word("GuardAttack"), low("GuardWins", 1),
    word("Sales"), word("Costs"), bytes(2),
    word("Costs"), bytes(6),
    word("TaxCountdown"), low("Sales", 1),
    low("WeaponBonus", 3), low("Weapon", 3), low("ArmorBonus", 3), low("Armor", 3),
    low("QuestStage", 2),
    struct.pack("<i", len(shelf)),
])
assert len(block) == 85
with open("data.dat", "wb") as f:
    f.write(block + b"".join(struct.pack("<i", n) for n in shelf))
PY
}

rm -f "$work/data.dat"

# 1. The title, then a new game: three herbs from the herb farm, and a customer.
start_game
[ "$(pixel "${top_bar[@]}")" != "$olive" ] || fail "the title panel does not cover the top bar"
shoot title.png
click 336 284                       # Button12 "はじめからスタート"
wait_pixel 50 "${top_bar[@]}" "$olive" || fail "the new game did not open the shop"
click 560 285                       # RadioButton1 "薬草農園"
sleep 0.3
click 400 285                       # the first line of the supplier list
for _ in 1 2 3; do
  click 461 417                     # Button1 "仕入れる"
  sleep 0.3
done
# With reputation 40 a customer comes about every 10 s; the request then stands
# in the message line below the picture.
customer=""
for _ in $(seq 240); do
  if customer_at_counter; then
    customer=yes
    break
  fi
  sleep 0.5
done
[ -n "$customer" ] || fail "no customer came in two minutes"
sleep 0.5
shoot shop.png
stop_game

# 2. A battle in the forest, from a saved game with money for the fee and the
#    bodyguard as a new game has it.
write_save Money=2000 Sales=400 Costs=250 shelf=1,1,2,3,7
start_game
load_saved_game
battle=""
for _ in $(seq 8); do
  set_out 277 20 "$(said 森に行く)"         # Button4 "森に行く"
  for _ in $(seq 15); do
    click "${explore[@]}"
    sleep 0.6
    mapfile -t seen < <(pixels "${battle_panel[@]}" "${explore[@]}")
    if [ "${seen[0]}" = "$silver" ]; then battle=yes; break 2; fi
    [ "${seen[1]}" = "$black" ] && break   # home again without a battle
  done
  sleep 1
done
[ -n "$battle" ] || fail "no monster met in eight trips to the forest"
# A few exchanges, so that the bars show the fight; the monster's 100 hit points
# take at least ten of the bodyguard's strikes.
sleep 2.5
[ "$(pixel "${battle_panel[@]}")" = "$silver" ] || fail "the battle ended too soon"
shoot battle.png
stop_game

# 3. The ending: the ruins open (quest stage 6), a bodyguard strong enough to
#    beat the devil with one blow and to outlast its strikes.
write_save Money=20000 QuestStage=6 GuardMaxHp=100000 GuardAttack=3000 shelf=1,2,4,5
start_game
load_saved_game
set_out 517 20 "$(said 遺跡に行く)"         # Button9 "遺跡に行く", shown at stage 6
# A hundred explorations with battles in between; clicks during a battle (the
# button disabled) do nothing. The panel comes 8 s after the last one.
ending=""
for _ in $(seq 900); do
  click "${explore[@]}"
  sleep 0.3
  colour=$(pixel "${below_shop[@]}")
  if [ "$colour" = "$olive" ]; then ending=yes; break; fi
  [ "$colour" = "$black" ] || fail "neither the shop nor the ending shows ($colour)"
done
[ -n "$ending" ] || fail "the ending panel did not show"
sleep 0.5
shoot ending.png
stop_game

#!/usr/bin/env bash
# The real program on a virtual X server: finds the window by its caption,
# checks its client size, moves the focus with Tab and Shift+Tab and finds the
# focus rectangle on the button it reached, clicks "はじめからスタート" and
# checks on a screenshot that the title panel is gone and the shop's top bar
# shows, and Tab takes the focus rectangle to "売る" and on,
# round a list and a radio button, and the keys alone buy a piece and save
# the game. With a screenshot folder, the focus
# rectangle on a button, a list and a radio button is kept there.
# Usage: window_e2e.sh <magicshop binary> <assets dir with img/ and midi/> [screenshot dir]
set -euo pipefail

if [ -z "${MAGICSHOP_E2E_INNER:-}" ]; then
  self=$(realpath "$0")
  binary=$(realpath "$1")
  assets=$(realpath "$2")
  shots=""
  if [ -n "${3:-}" ]; then
    mkdir -p "$3"
    shots=$(realpath "$3")
  fi
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cp -r "$assets/img" "$assets/midi" "$work/"
  cd "$work"
  # Not exec: the scratch directory is removed when the run is over.
  status=0
  # -noreset: the server resets when its last client leaves, and a game
  # started in that moment finds no display.
  MAGICSHOP_E2E_INNER=1 xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$self" "$binary" "$work" "$shots" || status=$?
  exit "$status"
fi

binary=$1
work=$2
shots=${3:-}
cd "$work"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
# The window's kept settings (its size, its language) are a scratch folder's,
# never the player's own.
export XDG_CONFIG_HOME="$work/config"

"$binary" >"$work/game.log" 2>&1 &
game=$!
trap 'kill "$game" 2>/dev/null || true' EXIT

fail() {
  echo "FAIL: $*" >&2
  cat "$work/game.log" >&2
  exit 1
}

caption="ルピナート(フリー版)"
window=""
for _ in $(seq 100); do
  for id in $(xdotool search --name "ルピナート" 2>/dev/null || true); do
    if [ "$(xdotool getwindowname "$id")" = "$caption" ]; then window=$id; fi
  done
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "no window captioned $caption"

info=$(xwininfo -id "$window")
width=$(awk '/^  Width:/ {print $2}' <<<"$info")
height=$(awk '/^  Height:/ {print $2}' <<<"$info")
left=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
top=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
[ "$width" = 688 ] && [ "$height" = 453 ] || fail "client area ${width}x${height}, not 688x453"

# The colour of the screen at a point of the window's client area.
pixel() {
  import -window root "$work/shot.png"
  convert "$work/shot.png" -crop "1x1+$((left + $1))+$((top + $2))" -depth 8 -format '%[hex:p{0,0}]' info:
}

olive=808000
sleep 0.5
before=$(pixel 600 30)
[ "$before" != "$olive" ] || fail "the top bar shows through the title panel"

# The focus rectangle: black and white dots on the top edge's first pixels of
# the box x,y (3 pixels inside a button's box, 1 pixel outside a list's or a
# radio button's: give the ring's own corner).
ring_at() {
  import -window root "$work/shot.png"
  local a b
  a=$(convert "$work/shot.png" -crop "1x1+$((left + $1))+$((top + $2))" -depth 8 -format '%[hex:p{0,0}]' info:)
  b=$(convert "$work/shot.png" -crop "1x1+$((left + $1 + 1))+$((top + $2))" -depth 8 -format '%[hex:p{0,0}]' info:)
  [ "$a$b" = 000000FFFFFF ] || [ "$a$b" = FFFFFF000000 ]
}
# The last screenshot's window, as $1 in the screenshot folder.
keep() {
  if [ -n "$shots" ]; then convert "$work/shot.png" -crop "${width}x${height}+$left+$top" +repage "$shots/$1"; fi
}
wait_ring() {
  for _ in $(seq 30); do ring_at $(($1 + 3)) $(($2 + 3)) && return 0; sleep 0.1; done
  fail "no focus rectangle at $1,$2"
}
# Tab until the ring's corner lies at x+inset,y+inset of the box x,y (the
# order passes controls a customer may have disabled); with $4, keep the
# screenshot as that.
tab_to_ring() {
  for _ in $(seq 20); do
    if ring_at $(($1 + $3)) $(($2 + $3)); then
      if [ -n "${4:-}" ]; then keep "$4"; fi
      return 0
    fi
    xdotool key --window "$window" Tab
    sleep 0.1
  done
  fail "Tab never took the focus rectangle to $1,$2"
}
xdotool windowfocus --sync "$window" || true
wait_ring 280 272  # はじめからスタート has the focus at start
xdotool key --window "$window" Tab
wait_ring 279 320  # 途中からスタート
keep qt_focus_title_button.png
xdotool key --window "$window" shift+Tab
wait_ring 280 272

# Button12 sits at 280,272 and is 113 x 25.
xdotool mousemove --sync $((left + 336)) $((top + 284)) click 1
for _ in $(seq 50); do
  [ "$(pixel 600 30)" = "$olive" ] && break
  sleep 0.1
done
after=$(pixel 600 30)
[ "$after" = "$olive" ] || fail "after the click the top bar is $after, the title panel is still there"
[ "$(pixel 20 440)" = 000000 ] || fail "the window's black background does not show below the shop"
# The focus waits on the hidden button; Tab takes it to "売る", then on.
xdotool key --window "$window" Tab
wait_ring 48 416
xdotool key --window "$window" Tab
wait_ring 128 416  # "売らない"
# Around the shelf (Panel2 at 344,61; the list at 16,24 in it), then around
# the herb farm's radio button (at 208,216).
tab_to_ring 360 85 -1 qt_focus_list.png
tab_to_ring 552 277 -1 qt_focus_radio.png

# A purchase and a save from the keys alone: the herb farm (Space), its first
# line (Shift+Tab to its list, Down), "仕入れる" (at 80,344 in Panel2), then
# "save" (at 632,8) and はい, the question's default.
xdotool key --window "$window" space
sleep 0.2
xdotool key --window "$window" shift+Tab Down
tab_to_ring 424 405 3
xdotool key --window "$window" Return
tab_to_ring 632 8 3
xdotool key --window "$window" Return
question=""
for _ in $(seq 50); do
  question=$(xdotool search --onlyvisible --name '^SAVE$' 2>/dev/null | head -n1 || true)
  [ -n "$question" ] && break
  sleep 0.1
done
[ -n "$question" ] || fail "no save question after Return on save"
# The box has the keyboard (XTEST, as a player's key). On a loaded machine the
# box may not have the focus yet when the key comes: while it is still open,
# the key is given again.
for _ in $(seq 100); do
  [ -s "$work/data.dat" ] && break
  if xdotool search --onlyvisible --name '^SAVE$' >/dev/null 2>&1; then
    xdotool windowfocus --sync "$question" 2>/dev/null || true
    xdotool key Return
  fi
  sleep 0.2
done
# The fixed block and the one piece bought.
size=$(stat -c %s "$work/data.dat" 2>/dev/null || echo 0)
[ "$size" = 89 ] || fail "the save holds $size bytes, not one bought piece's 89"
echo "window found, 688x453, the focus moved by Tab and Shift+Tab onto buttons, a list and a radio button, title panel gone after the click, a piece bought and saved from the keys"

# Driving the game's real window on an X server, for the scripts that play it
# (the installed game's test and the README's screenshots). Source it after
# setting `shots` (a scratch folder for screen captures) and defining fail().
# Starting the game is the caller's; await_game_window then finds its window.

game_caption="ルピナート(フリー版)"
window=""
left=0
top=0

# A window whose name is exactly $1, or nothing.
window_named() {
  local id pattern
  pattern=$(sed 's/[][(){}.*+?^$|\\]/\\&/g' <<<"$1")
  for id in $(xdotool search --name "$pattern" 2>/dev/null || true); do
    if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ]; then
      echo "$id"
      return
    fi
  done
}

# Waits for the window of the game started as process $1 and notes where its
# client area lies. Polls every tenth of a second: a new X client every few
# milliseconds can make the server refuse the game that is starting.
await_game_window() {
  local pid=$1 info
  window=""
  for _ in $(seq 150); do
    window=$(window_named "$game_caption")
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || fail "the game ended at start"
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window captioned $game_caption"
  info=$(xwininfo -id "$window")
  left=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
  top=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
  sleep 1
}

# Clicks at a point of the window's client area. (No --sync: it waits for a
# motion that never comes when the pointer is already there.)
click() {
  xdotool mousemove $((left + $1)) $((top + $2)) click 1
}

# The colours of the screen at points of the client area ("x y" pairs), one
# hex value per line, from a single capture.
pixels() {
  import -window root "$shots/screen.png"
  local x y
  while [ $# -gt 0 ]; do
    x=$1 y=$2
    shift 2
    convert "$shots/screen.png" -crop "1x1+$((left + x))+$((top + y))" -depth 8 -format '%[hex:p{0,0}]\n' info: |
      tr A-F a-f
  done
}
pixel() { pixels "$1" "$2"; }

# Looks up to $1 times, a tenth of a second apart, until the pixel at $2,$3 is
# $4 (or, with $5 = not, is anything else).
wait_pixel() {
  local tries=$1 x=$2 y=$3 want=$4 mode=${5:-is} got
  for _ in $(seq "$tries"); do
    got=$(pixel "$x" "$y")
    if [ "$mode" = is ] && [ "$got" = "$want" ]; then return 0; fi
    if [ "$mode" = not ] && [ "$got" != "$want" ]; then return 0; fi
    sleep 0.1
  done
  return 1
}

# Answers "はい" (the default button, so Return) to the question box captioned
# $1. Returns 1 when no such box comes; fails when it does not close.
answer_yes() {
  local box=""
  for _ in $(seq 50); do
    box=$(window_named "$1")
    [ -n "$box" ] && break
    sleep 0.1
  done
  [ -n "$box" ] || return 1
  sleep 0.3
  xdotool windowfocus --sync "$box" key --clearmodifiers Return
  for _ in $(seq 50); do
    [ -z "$(window_named "$1")" ] && return 0
    sleep 0.1
  done
  fail "the question box $1 did not close"
}

# True when a customer's request stands in the message line under the picture
# (Label3, white on black), which it does only once the customer's picture and
# the bell have loaded.
customer_at_counter() {
  import -window "$window" "$shots/shop.png"
  [ "$(convert "$shots/shop.png" -crop 330x18+8+294 -format '%[fx:maxima>0.5]' info:)" = 1 ]
}

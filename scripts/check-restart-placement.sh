#!/usr/bin/env bash
# Starts the real window under a virtual X server with a window manager (openbox), moves and
# sizes it, and closes and starts it again three times, printing its outer frame and client
# area each time: all four lines must be equal. Then maximised and back to normal.
#
#   scripts/check-restart-placement.sh [BUILD_DIR]
#
# Needs xvfb, openbox and xdotool (Debian packages); settings go to a throw-away folder.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
scratch=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x900x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $wm $xvfb 2>/dev/null; rm -rf "$scratch"' EXIT
export DISPLAY=$display QUILLABY_SETTINGS=$scratch/settings.ini XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch
sleep 1
openbox >/dev/null 2>&1 &
wm=$!
sleep 1

# Prints "client X,Y WxH  frame L,R,T,B" of the game's window: its client area on the screen
# and the window manager's frame around it (_NET_FRAME_EXTENTS).
placement() {
  local id=$1
  local client frame
  client=$(xwininfo -id "$id" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width/{w=$NF} /Height/{h=$NF} END{print x","y" "w"x"h}')
  frame=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/ //g')
  echo "client $client  frame $frame"
}

start() {
  "$build/quillaby" >/dev/null 2>&1 &
  game=$!
  id=$(xdotool search --sync --onlyvisible --class quillaby | head -1)
  sleep 1.5
}

stop() {
  xdotool windowactivate --sync "$id" key --clearmodifiers alt+F4 >/dev/null 2>&1 || true
  wait "$game" || true
}

start
xdotool windowsize --sync "$id" 900 700
xdotool windowmove --sync "$id" 150 90
sleep 1
echo "set:       $(placement "$id")"
stop
for cycle in 1 2 3; do
  start
  echo "restart $cycle: $(placement "$id")"
  [ "$cycle" = 3 ] && import -window root "$scratch/../quillaby-restart-$cycle.png" 2>/dev/null || true
  stop
done
# Maximised: the stored "Max" brings the window up maximised, and its normal place survives.
sed -i 's/^Max=.*/Max=True/' "$scratch/settings.ini"
start
echo "maximised: $(placement "$id")  $(xprop -id "$id" _NET_WM_STATE | sed 's/.*= //')"
stop
echo "stored:    $(grep -i '^Max' "$scratch/settings.ini")"
sed -i 's/^Max=.*/Max=False/' "$scratch/settings.ini"
start
echo "normal:    $(placement "$id")"
stop

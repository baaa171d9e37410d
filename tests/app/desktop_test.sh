#!/bin/bash
# The real program: its command line, and real clicks in a real window on a display of its own.
# usage: desktop_test.sh LATCHKEY CONTENT
set -euo pipefail
latchkey=$1 content=$2
home=$(mktemp -d)
trap 'kill $(jobs -p) 2> /dev/null; wait; rm -rf "$home"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache SDL_AUDIODRIVER=dummy

fail() {
  echo "$*" >&2
  exit 1
}

# refuses WORDS OPTION...: it must fail, with one line that holds the words.
refuses() {
  local said
  said=$("$latchkey" --content "$content" "${@:2}" 2>&1) && fail "${*:2} was accepted"
  [[ $said == *"$1"* && $said != *$'\n'* ]] || fail "${*:2} gave: $said"
}

eventually() {
  for _ in {1..600}; do
    "$@" && return
    sleep 0.1
  done
  fail "never true: $*"
}

readonly display_width=1000 display_height=800

# shows X Y RRGGBB. The display's file ends with its pixels, four bytes each.
shows() {
  local picture=$home/Xvfb_screen0 from_end=$((((display_height - $2) * display_width - $1) * 4))
  [[ $(od -An -tx4 -N4 -j $(($(stat -c %s "$picture") - from_end)) "$picture") == *"$3" ]]
}

# The button takes no clicks until it has grown.
click_lights_lamp() {
  xdotool mousemove 500 583 click 1
  shows 360 583 00c000
}

refuses --colour --colour
refuses "not one of jp" --lang tlh
refuses "not an http" --store ftp://example.com
refuses "no stage named Moon" --solo Moon
refuses "no display"

Xvfb -displayfd 3 -fbdir "$home" -screen 0 ${display_width}x${display_height}x24 \
  3> "$home/display" 2> /dev/null &
eventually test -s "$home/display"
export DISPLAY=:$(< "$home/display")

"$latchkey" --content "$content" --scene Showcase 2> "$home/log" &
game=$!
eventually shows 500 700 fbf4e6

# In a wide window the screen lies in the middle, at a pixel for every two units.
window=$(xdotool search --name Latchkey)
xdotool windowmove "$window" 0 0 windowsize "$window" $display_width 667
eventually shows 100 300 241913
eventually click_lights_lamp

kill -TERM $game
wait $game || fail "it did not quit cleanly: $(< "$home/log")"
[[ ! -s $home/log ]] || fail "it complained: $(< "$home/log")"

#!/bin/bash
# The real program: its command line, and real clicks in a real window on a display of its own, up
# to the first item of a stage.
# usage: desktop_test.sh LATCHKEY CONTENT STAGES
set -euo pipefail
latchkey=$1 content=$2 stages=$3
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

# From the list of stages to a stage's first pick-up, by real clicks on the build without ads, with
# each frame that is drawn in part checked against the whole. The screen's units are the 750 x 1334
# of a screenshot; here a pixel stands for two of them.
click() {
  xdotool mousemove $((312 + $1 / 2)) $(($2 / 2))
  sleep 0.2
  xdotool mousedown 1
  sleep 0.1
  xdotool mouseup 1
}

# click_until X Y AT_X AT_Y RRGGBB: clicks at X,Y until the pixel at AT_X,AT_Y shows the colour.
click_until() {
  for _ in {1..100}; do
    click "$1" "$2"
    for _ in {1..20}; do
      shows $((312 + $3 / 2)) $(($4 / 2)) "$5" && return
      sleep 0.1
    done
  done
  fail "clicking at $1,$2 never showed $5 at $3,$4: $(< "$home/log")"
}

"$latchkey" --content "$stages" --no-ads --check-drawing 2> "$home/log" &
game=$!
eventually xdotool search --name Latchkey
window=$(xdotool search --name Latchkey)
xdotool windowmove "$window" 0 0 windowsize "$window" $display_width 667
click_until 375 492 375 870 fbf4e6  # the stage's card opens its start dialog
click_until 375 1019 630 870 3f9c94 # which asks to download it
click_until 515 847 375 250 fbf4e6  # and then shows its title
click_until 375 900 480 977 3f9c94  # whose tap starts a new game, with the guide
click_until 480 977 620 977 3f9c94  # past the goal
click_until 227 977 620 977 c39a6b  # and the rest of the guide
click 554 895                       # the key on the floor
eventually grep -q Attic_ItemData "$XDG_DATA_HOME"/latchkey/*.savedata.json

kill -TERM $game
wait $game || fail "it did not quit cleanly: $(< "$home/log")"
[[ ! -s $home/log ]] || fail "it complained: $(< "$home/log")"

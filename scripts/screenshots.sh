#!/usr/bin/env bash
# Screenshots of every page for the README, made on the simulated mouse in a
# private X server with a window manager. Rerun it whenever a page changes:
#   scripts/screenshots.sh [BUILD_DIR]       (writes docs/screenshots/*.png)
# Needs xvfb, xauth, openbox, xdotool and imagemagick (scripts/setup.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${ORVEX71_BUILD_DIR:-build}}
gui=$(readlink -f "$build/orvex71")
out=$(pwd)/docs/screenshots

if [ -z "${ORVEX71_SCREENSHOTS_INSIDE:-}" ]; then
  [ -x "$gui" ] || { echo "error: $gui not built (scripts/build.sh)" >&2; exit 1; }
  export ORVEX71_SCREENSHOTS_INSIDE=1
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi

mkdir -p "$out"
source scripts/lib/desktop-session.sh
start() {  # start ARGS...: the configurator, until its window shows
  start_gui "$gui" "$@" || { echo "error: no window" >&2; cat "$work/gui.log" >&2; exit 1; }
}
stop() { stop_gui; }
click() {  # click X Y: a point of the window (window-relative)
  at "$1" "$2"
  xdotool click 1
  # The pointer goes where it hovers nothing, so no button shows its hover picture.
  sleep 0.6
  xdotool mousemove --sync 2 2
  sleep 0.4
}
shot() {  # shot NAME: the window as the screen shows it
  read -r wx wy ww wh < <(geometry)
  import -window root -crop "${ww}x${wh}+${wx}+${wy}" +repage "$out/$1.png"
  echo "wrote docs/screenshots/$1.png"
}

# Where the page and language buttons are (window-relative, from the skin's
# layout); the engineer button shows with --engineer.
english=(960 64)
pages=("mode-a 165 64" "mode-b 295 64" "advanced 425 64" "light 555 64" "macro 685 64")
engineer=(65 24)

# No mouse readable yet: the quiet status line.
start --simulate="$work/mouse.bin" --sim-fault denied
sleep 2
click "${english[@]}"
shot no-permission
stop

# Every page on the simulated mouse, in English.
start --simulate="$work/mouse.bin" --engineer
sleep 10  # found 3.5 s + 2.1 s after start, then read
xdotool key Return  # a message, if one came
click "${english[@]}"
for page in "${pages[@]}"; do
  read -r name x y <<<"$page"
  click "$x" "$y"
  shot "$name"
done
click "${engineer[@]}"
sleep 0.5
shot engineer
stop

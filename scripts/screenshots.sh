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
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" TMPDIR="$work"
mkdir -m 700 "$XDG_RUNTIME_DIR"
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
sleep 1

title="ORVEX71 Gaming Mouse v1.0"
window=""
start() {  # start ARGS...: the configurator, until its window shows
  "$gui" "$@" >"$work/gui.log" 2>&1 &
  app=$!
  pids+=($app)
  window=""
  for _ in $(seq 60); do
    window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && return
    sleep 0.5
  done
  echo "error: no window" >&2
  cat "$work/gui.log" >&2
  exit 1
}
stop() { kill "$app" 2>/dev/null || true; wait "$app" 2>/dev/null || true; }
geometry() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  echo "$X $Y $WIDTH $HEIGHT"
}
click() {  # click X Y: a point of the window (window-relative)
  read -r wx wy _ _ < <(geometry)
  xdotool mousemove --sync $((wx + $1)) $((wy + $2)) click 1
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

# A private desktop session for driving the configurator as a user would:
# sourced (not run) inside an X server (xvfb-run) by the desktop test and the
# screenshot script. Gives a work folder removed at exit, private runtime,
# config and data folders, openbox as the window manager, and helpers to
# start the window and point at it.

work=$(mktemp -d)
session_pids=()
session_cleanup() {
  for pid in "${session_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap session_cleanup EXIT

# The real platform, not the offscreen one the other tests use.
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" TMPDIR="$work"
mkdir -m 700 "$XDG_RUNTIME_DIR"
openbox --sm-disable >/dev/null 2>&1 &
session_pids+=($!)
sleep 1

title="ORVEX71 Gaming Mouse v1.0"
app=""
window=""

# start_gui BINARY ARGS...: starts the configurator and waits for its window;
# sets app (the process) and window (its X id). False when none showed.
start_gui() {
  "$@" >"$work/gui.log" 2>&1 &
  app=$!
  session_pids+=($app)
  window=""
  for _ in $(seq 60); do
    window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && return 0
    sleep 0.5
  done
  return 1
}

stop_gui() { kill "$app" 2>/dev/null || true; wait "$app" 2>/dev/null || true; }

# geometry: "X Y WIDTH HEIGHT" of the window.
geometry() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  echo "$X $Y $WIDTH $HEIGHT"
}

# at X Y: the pointer to a point of the window (window-relative).
at() {
  local wx wy
  read -r wx wy _ _ < <(geometry)
  xdotool mousemove --sync $((wx + $1)) $((wy + $2))
}

#!/usr/bin/env bash
# The configurator on a real X server with a window manager (Xvfb + openbox),
# driven with xdotool as a user would:
#   - five double clicks on the engineer page's logo strip open the
#     access-code prompt (the strip is also a drag area);
#   - a right-button drag moves the window and stops with its release;
#   - closing the window during Apply keeps it until the write has ended.
# Skips (exit 77) with the reason when a tool is missing.
#   desktop_test.sh ORVEX71_BINARY
set -euo pipefail
gui=$(readlink -f "$1")

need() {  # need TOOL PACKAGE
  if ! command -v "$1" >/dev/null 2>&1; then
    echo "SKIP: $1 is missing (Debian package $2)"
    exit 77
  fi
}

if [ -z "${ORVEX71_DESKTOP_TEST_INSIDE:-}" ]; then
  need xvfb-run xvfb
  need xauth xauth
  need openbox openbox
  need xdotool xdotool
  export ORVEX71_DESKTOP_TEST_INSIDE=1
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi

fail() { echo "FAIL: $*"; [ -f "$work/gui.log" ] && cat "$work/gui.log"; exit 1; }
# shellcheck source=../../scripts/lib/desktop-session.sh
source "$(dirname "$0")/../../scripts/lib/desktop-session.sh"

start_gui "$gui" --simulate="$work/mouse.bin" --engineer || fail "no window titled '$title'"

# The simulated mouse is found 3.5 s + 2.1 s after start and read; then the
# engineer button (shown by --engineer) opens the engineer page (1076 x 640).
sleep 7
opened=""
for _ in $(seq 20); do
  at 65 24
  xdotool click 1
  sleep 1
  read -r _ _ w h < <(geometry)
  if [ "$w" = 1076 ] && [ "$h" = 640 ]; then opened=1; break; fi
  xdotool key Return  # a "finding the device" message, if one came
  sleep 1
done
[ -n "$opened" ] || fail "the engineer page did not open"
echo "ok: engineer page"

# 1. Five double clicks on the logo strip (80 ms inside, 200 ms between).
at 400 30
for _ in 1 2 3 4 5; do
  xdotool click --repeat 2 --delay 80 1
  sleep 0.2
done
prompt=""
for _ in $(seq 20); do
  prompt=$(xdotool search --onlyvisible --name '^Password$' 2>/dev/null | head -1 || true)
  [ -n "$prompt" ] && break
  sleep 0.25
done
[ -n "$prompt" ] || fail "five double clicks on the logo strip opened no access-code prompt"
xdotool key Escape
sleep 0.5
echo "ok: access-code prompt"

# 2. A right-button drag on the logo strip: follows, then stops with the release.
read -r x0 y0 _ _ < <(geometry)
at 600 30
xdotool mousedown 3
for step in 1 2 3 4 5 6; do
  xdotool mousemove_relative --sync 10 7
  sleep 0.05
done
xdotool mouseup 3
sleep 0.5
read -r x1 y1 _ _ < <(geometry)
dx=$((x1 - x0)); dy=$((y1 - y0))
[ "$dx" -ge 50 ] && [ "$dx" -le 70 ] && [ "$dy" -ge 32 ] && [ "$dy" -le 52 ] \
  || fail "the right-button drag moved the window by $dx,$dy instead of about 60,42"
xdotool mousemove_relative --sync 120 90
sleep 0.5
xdotool mousemove_relative --sync -- -40 30
sleep 0.5
read -r x2 y2 _ _ < <(geometry)
[ "$x2" = "$x1" ] && [ "$y2" = "$y1" ] || fail "the window kept following the pointer after the release"
echo "ok: right-button drag"

# 3. Apply, then close at once: the window stays until the write has ended.
before=$(stat -c %Y.%s "$work/mouse.bin" 2>/dev/null || echo none)
at 1027 104
xdotool click 1
sleep 0.4
at 1057 18
xdotool click 1
sleep 0.5
xdotool search --name "^$title\$" >/dev/null 2>&1 || fail "the window went during the write"
kill -0 "$app" 2>/dev/null || fail "the program ended during the write"
for _ in $(seq 60); do
  kill -0 "$app" 2>/dev/null || break
  sleep 0.5
done
if kill -0 "$app" 2>/dev/null; then fail "the window did not close after the write"; fi
wait "$app" || fail "the program ended with $?"
after=$(stat -c %Y.%s "$work/mouse.bin" 2>/dev/null || echo none)
[ "$after" != none ] || fail "the simulated mouse's EEPROM was never saved"
[ "$before" != "$after" ] || fail "the write did not reach the simulated mouse"
echo "ok: close during Apply"
echo "desktop test passed"

#!/bin/sh
# Runs the macro recording end-to-end test on a private X server.
#   run_macro_record_e2e.sh TEST_BINARY [GTEST_ARGS...]
# Exit 77 (skipped) when no X server can be started.
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "SKIP: xvfb-run is not installed (Debian package xvfb): no X server to record on"
  exit 77
fi
binary=$1
shift
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$binary" "$@"

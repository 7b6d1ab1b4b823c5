#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test.
#
#   scripts/test.sh                     every test, in build/
#   scripts/test.sh --sanitize=address  every test under ASan + UBSan, in build-asan/
#   scripts/test.sh --sanitize=thread   the tests that run the device thread under TSan, in build-tsan/
#
# The sanitizer builds are slow: run them under nice on a shared machine.
set -euo pipefail
cd "$(dirname "$0")/.."

sanitize=
for arg in "$@"; do
  case "$arg" in
    --sanitize=address | --sanitize=thread) sanitize=${arg#--sanitize=} ;;
    *) echo "usage: scripts/test.sh [--sanitize=address|thread]" >&2; exit 2 ;;
  esac
done

scripts/setup.sh
export QT_QPA_PLATFORM=offscreen

case "$sanitize" in
  "")
    scripts/build.sh
    ctest --test-dir "${ORVEX71_BUILD_DIR:-build}" --output-on-failure -j2
    ;;
  address)
    export ORVEX71_BUILD_DIR=build-asan
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    # Leaks inside the system's libraries (fonts, the X and GL stacks) are theirs.
    export LSAN_OPTIONS=suppressions=$PWD/scripts/sanitizers/lsan.supp:print_suppressions=0
    scripts/build.sh -DORVEX71_SANITIZE=address -DORVEX71_BUILD_BENCH=OFF -DORVEX71_BUILD_TOOLS=OFF
    ctest --test-dir build-asan --output-on-failure -j2
    ;;
  thread)
    export ORVEX71_BUILD_DIR=build-tsan
    # Qt and glib are not built for the thread checker: what they do inside
    # themselves (the painter's pooled threads, their event queues) is theirs.
    export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:ignore_noninstrumented_modules=1:suppressions=$PWD/scripts/sanitizers/tsan.supp
    scripts/build.sh -DORVEX71_SANITIZE=thread -DORVEX71_BUILD_BENCH=OFF -DORVEX71_BUILD_TOOLS=OFF
    # The device layer with its key poller thread, the window whose flows
    # run on its device thread, and the start's warm-up thread beside it
    # with the captions it draws ahead.
    ctest --test-dir build-tsan --output-on-failure -j2 \
      -R '^(KeyPoller|DeviceLink|DeviceLock|ExclusiveAccess|Supervision|SimulatedMouse|DeviceWindow|EngineerWiring|MouseBusy|PointerSettingsApplier|BuiltInTextsShared|SkinPicturesUse|FirstFrameWarmUp|CaptionsDrawnAhead|DrawnAhead)'
    ;;
esac

#!/usr/bin/env bash
# Builds the fuzz targets with clang (ASan + UBSan + libFuzzer) into
# fuzz-build/ and runs each on its corpus for a while.
#
#   scripts/fuzz.sh [SECONDS]   each target SECONDS (default 10) on fuzz/corpus/<target>;
#                               new inputs go to fuzz-build/corpus/<target>
#   scripts/fuzz.sh --merge     minimise fuzz/corpus/<target> together with
#                               fuzz-build/corpus/<target> back into fuzz/corpus/<target>
#
# Any finding (crash, leak, undefined behaviour, timeout) fails the script
# and leaves its input as fuzz-build/<target>-<finding>-<hash>.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=run
seconds=10
case "${1:-}" in
  --merge) mode=merge ;;
  "") ;;
  *[!0-9]*) echo "usage: scripts/fuzz.sh [SECONDS | --merge]" >&2; exit 2 ;;
  *) seconds=$1 ;;
esac

if [ ! -f fuzz-build/build.ninja ]; then
  CC=clang CXX=clang++ cmake -S . -B fuzz-build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DORVEX71_FUZZ=ON -DORVEX71_BUILD_GUI=OFF -DORVEX71_BUILD_TESTS=OFF \
    -DORVEX71_BUILD_TOOLS=OFF -DORVEX71_BUILD_BENCH=OFF
fi
targets=$(for source in fuzz/fuzz_*.cpp; do basename "$source" .cpp; done)
cmake --build fuzz-build --target $targets
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

status=0
for name in $targets; do
  target=fuzz-build/fuzz/$name
  corpus=fuzz/corpus/$name
  scratch=fuzz-build/corpus/$name
  mkdir -p "$corpus" "$scratch"
  if [ "$mode" = merge ]; then
    merged=$(mktemp -d)
    "$target" -merge=1 "$merged" "$corpus" "$scratch" > "fuzz-build/$name.merge.log" 2>&1
    rm -rf "$corpus" && mv "$merged" "$corpus" && chmod 755 "$corpus"
    echo "== $name: $(ls "$corpus" | wc -l) inputs, $(du -sk "$corpus" | cut -f1) KiB"
    continue
  fi
  echo "== $name (${seconds}s)"
  if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="fuzz-build/$name-" "$scratch" "$corpus" > "fuzz-build/$name.log" 2>&1; then
    tail -n 40 "fuzz-build/$name.log"
    status=1
  fi
  grep -E "stat::number_of_executed_units|Done [0-9]+ runs" "fuzz-build/$name.log" | tail -n 2 || true
done
exit $status

#!/usr/bin/env bash
# The long runs of the torture tests (`make torture`); `make test` runs short ones of each.
# Prints each test's summary line, then the total.
#
#   tests/reliability/torture.sh BUILD_DIR ASAN_BUILD_DIR
set -uo pipefail

build=${1:?release build folder}
asan=${2:?sanitised build folder}
here=$(cd "$(dirname "$0")" && pwd)
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1

failed=0
started=$(date +%s)
step() {  # step NAME COMMAND...: runs it, keeps its last line
  local status
  "${@:2}" > "$work/$1.log" 2>&1
  status=$?
  if [ "$status" -eq 77 ]; then
    echo "$(tail -1 "$work/$1.log")"
  elif [ "$status" -ne 0 ]; then
    cat "$work/$1.log"
    failed=$((failed + 1))
  else
    tail -1 "$work/$1.log"
  fi
}
work=$(mktemp -d "${TMPDIR:-/tmp}/lakeside-torture-XXXXXX")
trap 'rm -rf "$work"' EXIT

step kill9 "$here/kill9.sh" "$build" 1000
step garbage "$build/reliability/lk_garbage_stores" --runs 1600 --seed 7
step garbage_asan "$asan/reliability/lk_garbage_stores" --runs 400 --seed 8
step two_copies "$here/two_copies.sh" "$build" 100
step bad_save_paths "$here/bad_save_paths.sh" "$build"
step full_disk "$here/full_disk.sh" "$build"
step content_bounds "$here/content_bounds.sh" "$build" 200
step stored_records "$here/stored_records.sh" "$build"
step soak "$build/reliability/lk_soak" --hours 24 --warmup-hours 2
echo "torture: $failed failed, $(( $(date +%s) - started )) s"
[ "$failed" -eq 0 ]

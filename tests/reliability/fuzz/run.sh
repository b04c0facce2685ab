#!/usr/bin/env bash
# `make fuzz`: each fuzz target under libFuzzer for a while (60 s by default), starting from the
# seed corpus in the repository; what it learns is kept in the build folder, a crash stops the
# run and is left there as crash-*.
#
#   tests/reliability/fuzz/run.sh FUZZ_BUILD_DIR [SECONDS]
set -uo pipefail

build=$(cd "${1:?fuzz build folder}" && pwd)
seconds=${2:-60}
seeds=$(cd "$(dirname "$0")" && pwd)/corpus
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
failed=0
for target in amount_parse json_record time_text script_parser; do
  mkdir -p "$build/corpus/$target"
  (cd "$build" && "./fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 \
     -print_final_stats=1 "corpus/$target" "$seeds/$target" > "fuzz_$target.log" 2>&1)
  status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz_$target.log")
  if [ "$status" -ne 0 ]; then
    failed=$((failed + 1))
    grep -v '^#' "$build/fuzz_$target.log" | tail -20
  fi
  echo "fuzz $target: ${runs:-0} runs in $seconds s, $([ "$status" -eq 0 ] && echo 0 || echo 1) failures, corpus $(ls "$build/corpus/$target" | wc -l) inputs"
done
[ "$failed" -eq 0 ]

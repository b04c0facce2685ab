#!/usr/bin/env bash
# Two copies on one save: started together, a moment apart, and through a symbolic or a hard
# link. Every time exactly one plays; the other refuses at once with exit 3 and its message,
# and leaves no trace in the save.
#
#   tests/reliability/two_copies.sh BUILD_DIR ROUNDS
set -uo pipefail

build=${1:?build folder}
rounds=${2:?rounds}
game="$build/lakeside"
work=$(mktemp -d "${TMPDIR:-/tmp}/lakeside-two-copies-XXXXXX")
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

# Each copy marks the save with its name, then plays a little.
for copy in a b; do
  printf 'set copy_%s int 1\nstart\nwait 2\nquit\n' "$copy" > "$work/$copy.txt"
done

failures=0
refused=0
started=$(date +%s%N)
for ((round = 1; round <= rounds; round++)); do
  save="$work/round$round/save.db"  # a new save each round, so both race to make it
  # The script's last line comes a moment later, so a copy that got the save still holds it
  # when the other starts, however loaded the machine is.
  for copy in a b; do
    { grep -v '^quit$' "$work/$copy.txt"; sleep 0.7; echo quit; } |
      "$game" --headless --save "$save" --script - --log-level error \
        > "$work/$copy.out" 2> "$work/$copy.err" &
    eval "pid_$copy=\$!"
  done
  wait "$pid_a"; status_a=$?
  wait "$pid_b"; status_b=$?
  outcome="$status_a/$status_b"
  case "$outcome" in
    0/3) loser=b; winner=a ;;
    3/0) loser=a; winner=b ;;
    *) echo "round $round: exit codes $outcome"; cat "$work/a.err" "$work/b.err"
       failures=$((failures + 1)); continue ;;
  esac
  refused=$((refused + 1))
  if ! grep -q "is open in another Lakeside window" "$work/$loser.err"; then
    echo "round $round: the refusal said:"; cat "$work/$loser.err"; failures=$((failures + 1))
  fi
  dump=$(printf 'dump\n' | "$game" --headless --save "$save" --script - --log-level error)
  if ! grep -q "^copy_$winner=1" <<< "$dump" || grep -q "^copy_$loser=" <<< "$dump"; then
    echo "round $round: the save holds the marks: $(grep '^copy_' <<< "$dump" | tr '\n' ' ')"
    failures=$((failures + 1))
  fi
done

# A moment apart: the first is playing; the second must refuse at once, whatever it asks.
save="$work/apart/save.db"
printf 'start\nwait 2\nquit\n' | "$game" --headless --save "$save" --script - > /dev/null 2>&1
printf 'start\nframes 1\n' > "$work/long.txt"
for _ in $(seq 1 3000); do printf 'wait 1\n' >> "$work/long.txt"; done
echo quit >> "$work/long.txt"
"$game" --headless --save "$save" --script "$work/long.txt" --log-level error > /dev/null 2>&1 &
first=$!
for _ in $(seq 1 100); do [ -e "$save-wal" ] && break; sleep 0.02; done
second_started=$(date +%s%N)
"$game" --headless --save "$save" --script "$work/b.txt" --log-level error > /dev/null 2> "$work/b.err"
status=$?
took_ms=$(( ($(date +%s%N) - second_started) / 1000000 ))
kill "$first" 2> /dev/null; wait "$first" 2> /dev/null
if [ "$status" -ne 3 ]; then
  echo "a moment apart: the second copy exited $status"; cat "$work/b.err"; failures=$((failures + 1))
fi
dump=$(printf 'dump\n' | "$game" --headless --save "$save" --script - --log-level error)
if grep -q '^copy_b=' <<< "$dump"; then
  echo "a moment apart: the second copy wrote to the save"; failures=$((failures + 1))
fi
# Through links: the first copy plays on save.db; a second started on a symbolic and on a hard
# link to it must refuse as on the same name, and change nothing under any name.
save="$work/links/save.db"
mkdir "$work/links"
printf 'start\nwait 2\nquit\n' | "$game" --headless --save "$save" --script - > /dev/null 2>&1
ln -s save.db "$work/links/symbolic.db"
ln "$save" "$work/links/hard.db"
"$game" --headless --save "$save" --script "$work/long.txt" --log-level error > /dev/null 2>&1 &
first=$!
for _ in $(seq 1 100); do [ -e "$save-wal" ] && break; sleep 0.02; done
listing=$(ls -A "$work/links")  # the first copy's writes change the files, not the names
links_refused=0
for link in symbolic hard; do
  "$game" --headless --save "$work/links/$link.db" --script "$work/b.txt" --log-level error \
    > /dev/null 2> "$work/b.err"
  status=$?
  if [ "$status" -eq 3 ] && grep -q "is open in another Lakeside window" "$work/b.err"; then
    links_refused=$((links_refused + 1))
  else
    echo "a $link link: the second copy exited $status"; cat "$work/b.err"
    failures=$((failures + 1))
  fi
done
now=$(ls -A "$work/links")
if [ "$now" != "$listing" ]; then
  echo "links: the folder changed:"; diff <(echo "$listing") <(echo "$now"); failures=$((failures + 1))
fi
kill "$first" 2> /dev/null; wait "$first" 2> /dev/null
dump=$(printf 'dump\n' | "$game" --headless --save "$save" --script - --log-level error)
if grep -q '^copy_b=' <<< "$dump"; then
  echo "links: a second copy wrote to the save"; failures=$((failures + 1))
fi

elapsed_ms=$(( ($(date +%s%N) - started) / 1000000 ))
elapsed="$((elapsed_ms / 1000)).$(( elapsed_ms % 1000 / 100 ))"
printf 'two copies: %d rounds started together, %d refused cleanly, %d failures; a second copy a moment apart refused in %d ms; %d of 2 through a symbolic and a hard link refused; %s s\n' \
  "$rounds" "$refused" "$failures" "$took_ms" "$links_refused" "$elapsed"
[ "$failures" -eq 0 ]

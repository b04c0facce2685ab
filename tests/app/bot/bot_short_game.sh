#!/usr/bin/env bash
# A short bot game: four hours of game time (two sessions with a break between) on a fresh save.
# Every goal the run can judge must be met, and the bot must write its four files.
#   bot_short_game.sh LAKESIDE OUT_DIR
set -euo pipefail
lakeside=$1 out=$2
rm -rf "$out"
"$lakeside" --bot --until 4 --seed 1 --bot-out "$out" >"$out.report" || {
  code=$?
  cat "$out.report"
  echo "the bot exited $code" >&2
  exit 1
}
cat "$out.report"
grep -q "^Result: every goal met" "$out.report"
# Four hours reach past the first: the wait for a new goal in the second session is judged.
grep -Eq "^  met +after the first hour: a new goal every 45 played min" "$out.report"
for f in milestones.csv minutes.csv report.txt curve.png first_hour.png; do
  test -s "$out/$f" || { echo "missing $out/$f" >&2; exit 1; }
done
for png in curve.png first_hour.png; do
  [ "$(head -c 8 "$out/$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    { echo "$png is not a PNG" >&2; exit 1; }
done
# A line a minute of play, and the break's two lines.
lines=$(wc -l <"$out/minutes.csv")
[ "$lines" -ge 100 ] || { echo "minutes.csv has $lines lines" >&2; exit 1; }
grep -q ",pond,pond 2 bought$" "$out/milestones.csv"

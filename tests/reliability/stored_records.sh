#!/usr/bin/env bash
# Stored record lists that cannot be read: the error names the key, every log line is valid
# UTF-8, and the list is replaced by the empty one, so the next start is clean even when the
# game was closed in the other scene (which does not write the list again).
#
#   tests/reliability/stored_records.sh BUILD_DIR
set -uo pipefail

build=${1:?build folder}
game="$build/lakeside"
work=$(mktemp -d "${TMPDIR:-/tmp}/lakeside-records-XXXXXX")
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

accents=$(printf 'é%.0s' $(seq 1 100))
# key | the scene that reads it | the other one | stored text | what the first start logs | the
# empty list that must take its place
cases=(
  "CUSTOMERS_DATA|Pond|Restaurant|$accents|under \"CUSTOMERS_DATA\"|{\"customers\":[]}"
  "CUSTOMERS_DATA|Pond|Restaurant|x$accents|under \"CUSTOMERS_DATA\"|{\"customers\":[]}"
  "TIPS_POSITIONS_DATA|Pond|Restaurant|{\"tips\":[{\"x\":\"left\"}]}|under \"TIPS_POSITIONS_DATA\"|{\"tips\":[]}"
  "TIPS_POSITIONS_DATA|Pond|Restaurant|[\"$accents|under \"TIPS_POSITIONS_DATA\"|{\"tips\":[]}"
  "VISITORS_DATA|Restaurant|Pond|not json|under \"VISITORS_DATA\"|{\"visitors\":[]}"
  "VISITORS_DATA|Restaurant|Pond|{\"visitors\":[{\"tableIndex\":\"$accents\"}]}|under \"VISITORS_DATA\"|{\"visitors\":[]}"
  "SavedTipsRESTAURANT|Restaurant|Pond|{\"tips\":|under \"SavedTipsRESTAURANT\"|{\"tips\":[]}"
  "SavedTipsRESTAURANT|Restaurant|Pond|$accents|under \"SavedTipsRESTAURANT\"|{\"tips\":[]}"
  # Valid JSON without the list: the owner's own warning, then the empty list.
  "CUSTOMERS_DATA|Pond|Restaurant|{}|Ошибка при загрузке покупателей.|{\"customers\":[]}"
  "SavedTipsRESTAURANT|Restaurant|Pond|[1,2]|Ошибка при загрузке чаевых.|{\"tips\":[]}"
)

valid_utf8() {  # valid_utf8 FILE: every byte of it is well-formed UTF-8
  python3 -c 'import sys; open(sys.argv[1], "rb").read().decode("utf-8")' "$1" 2> /dev/null
}

failures=0
lines=0
n=0
for entry in "${cases[@]}"; do
  IFS='|' read -r key scene other text logged empty <<< "$entry"
  n=$((n + 1))
  save="$work/save$n.db"
  name="$key = ${text:0:24}"
  # Read in its scene, then closed in the other one: nothing writes the list again.
  printf 'set %s text %s\nstart %s\nframes 3\nscene %s\nframes 3\nquit\n' \
    "$key" "$text" "$scene" "$other" > "$work/first.txt"
  "$game" --headless --save "$save" --script "$work/first.txt" --log-level warning \
    > /dev/null 2> "$work/first.err"
  status=$?
  lines=$((lines + $(wc -l < "$work/first.err")))
  if [ "$status" -ne 0 ] || ! grep -qF -- "$logged" "$work/first.err"; then
    echo "$name: exit $status, the log did not say '$logged':"; cat "$work/first.err"
    failures=$((failures + 1)); continue
  fi
  if ! valid_utf8 "$work/first.err"; then
    echo "$name: the log is not valid UTF-8:"; cat -v "$work/first.err"; failures=$((failures + 1))
  fi
  if grep -a '^\[error\]' "$work/first.err" | grep -qv 'under "'; then
    echo "$name: an error names no key:"; grep -a '^\[error\]' "$work/first.err"
    failures=$((failures + 1))
  fi
  stored=$(printf 'get %s\n' "$key" | "$game" --headless --save "$save" --script - --log-level error)
  if [ "$stored" != "$key=$empty" ]; then
    echo "$name: the store holds $stored, not the empty list"; failures=$((failures + 1))
  fi
  printf 'start %s\nframes 3\nquit\n' "$scene" > "$work/second.txt"
  "$game" --headless --save "$save" --script "$work/second.txt" --log-level warning \
    > /dev/null 2> "$work/second.err"
  status=$?
  lines=$((lines + $(wc -l < "$work/second.err")))
  if [ "$status" -ne 0 ] || ! valid_utf8 "$work/second.err" ||
    grep -q -e '^\[error\]' -e 'Ошибка при загрузке' "$work/second.err"; then
    echo "$name: the next start was not clean (exit $status):"; cat "$work/second.err"
    failures=$((failures + 1))
  fi
done

echo "stored records: $n cases, $failures failures; $lines log lines checked for valid UTF-8"
[ "$failures" -eq 0 ]

#!/usr/bin/env bash
# Content and art that cannot serve: each stops the start at once with exit 1 and a message
# naming the file and what it broke, in bounded memory, before the save is touched.
#
#   tests/reliability/content_bounds.sh BUILD_DIR [MEGABYTES]
#
#   a table or a picture that is a link to /dev/zero, or a pipe       not a regular file
#   a valid table, garbage and a picture of MEGABYTES (50) each       the 1 MiB limit
#   a broken picture, one declaring 100,000 x 100,000 pixels          no usable SVG, 4096 x 4096
set -uo pipefail

build=${1:?build folder}
megabytes=${2:-50}
game="$build/lakeside"
here=$(cd "$(dirname "$0")" && pwd)
content="$here/../../content"
work=$(mktemp -d "${TMPDIR:-/tmp}/lakeside-content-XXXXXX")
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# A start that reads what it should not takes far more than this (and a link to /dev/zero all
# the memory there is); a sanitised build's own shadow memory fits in it.
memory_limit_mib=400
time_limit_ms=10000

big_table() {  # big_table FILE: a valid JSON table of MEGABYTES
  python3 - "$1" "$megabytes" << 'PY'
import sys
path, megabytes = sys.argv[1], int(sys.argv[2])
row = '{"_name":"' + 'x' * 90 + '"},'
with open(path, "w") as out:
    out.write("[" + row * (megabytes * 1024 * 1024 // len(row)) + '{"_name":"end"}]')
PY
}
big_picture() {  # big_picture FILE: a well-formed SVG of MEGABYTES
  { printf '<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">\n'
    head -c $((megabytes * 1024 * 1024)) /dev/zero | tr '\0' ' '
    printf '<rect width="64" height="64"/></svg>\n'; } > "$1"
}

# name | file under the content folder | how it is made | what the refusal says
cases=(
  "a table linked to /dev/zero|ponds/inventory.json|ln -sf /dev/zero|is a character device, not a regular file"
  "a picture linked to /dev/zero|art/coin_icon.svg|ln -sf /dev/zero|is a character device, not a regular file"
  "a table that is a pipe|merge/board.json|mkfifo|is a pipe, not a regular file"
  "a valid table of $megabytes MB|ponds/fishing_areas.json|big_table|more than the limit of 1 MiB"
  "$megabytes MB of garbage as a table|tasks/task_lists.json|garbage|more than the limit of 1 MiB"
  "a picture of $megabytes MB|art/crystal_icon.svg|big_picture|more than the limit of 1 MiB"
  "a broken picture|art/button_green.svg|broken|not a usable SVG"
  "a picture of 100,000 x 100,000 pixels|art/button_grey.svg|huge|more than the limit of 4096 x 4096"
)

make_file() {  # make_file HOW FILE
  rm -f "$2"
  case "$1" in
    "ln -sf /dev/zero") ln -s /dev/zero "$2" ;;
    mkfifo) mkfifo "$2" ;;
    big_table) big_table "$2" ;;
    garbage) head -c $((megabytes * 1024 * 1024)) /dev/urandom > "$2" ;;
    big_picture) big_picture "$2" ;;
    broken) printf '<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><rect wi' > "$2" ;;
    huge) printf '<svg xmlns="http://www.w3.org/2000/svg" width="100000" height="100000"></svg>\n' > "$2" ;;
  esac
}

# Runs the game and prints its exit code (124 when it had to be stopped: a start that waits on
# a pipe never ends), its peak memory in KiB and its time in ms.
measured() {
  python3 - "$((time_limit_ms * 3 / 1000))" "$@" << 'PY'
import resource, subprocess, sys, time
started = time.monotonic()
try:
    status = subprocess.run(sys.argv[2:], timeout=float(sys.argv[1])).returncode
except subprocess.TimeoutExpired:
    status = 124
took = (time.monotonic() - started) * 1000
print(status, resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss, int(took))
PY
}

failures=0
most_kib=0
most_ms=0
for entry in "${cases[@]}"; do
  IFS='|' read -r name relative how said <<< "$entry"
  rm -rf "$work/content" "$work/save"
  cp -r "$content" "$work/content"
  mkdir "$work/save"
  make_file "$how" "$work/content/$relative"
  read -r status kib ms < <(measured "$game" --headless --frames 2 --content "$work/content" \
    --save "$work/save/save.db" --log-level error 2> "$work/err")
  [ "$kib" -gt "$most_kib" ] && most_kib=$kib
  [ "$ms" -gt "$most_ms" ] && most_ms=$ms
  problem=""
  [ "$status" -eq 1 ] || problem="exit $status (wanted 1)"
  grep -qF -- "$work/content/$relative" "$work/err" || problem="$problem; the file is not named"
  grep -qF -- "$said" "$work/err" || problem="$problem; no '$said'"
  [ "$kib" -le $((memory_limit_mib * 1024)) ] || problem="$problem; took $((kib / 1024)) MiB"
  [ "$ms" -le "$time_limit_ms" ] || problem="$problem; took $ms ms"
  [ -z "$(ls -A "$work/save")" ] || problem="$problem; the save was touched"
  if [ -n "$problem" ]; then
    echo "$name: ${problem#; }; said:"; cat "$work/err"; failures=$((failures + 1))
  fi
done

echo "content bounds: ${#cases[@]} cases, $failures failures; exit 1 naming the file and the limit, at most $((most_kib / 1024)) MiB and $most_ms ms each"
[ "$failures" -eq 0 ]

#!/usr/bin/env bash
# Bad save paths: each gives its documented message and exit code, and nothing of the player's
# data is lost or overwritten.
#
#   tests/reliability/bad_save_paths.sh BUILD_DIR
#
#   a folder, a read-only file, a file in a read-only folder   exit 4, the file unchanged
#   an empty file                                               exit 0, a new game in it
#   a text file, a truncated save                               exit 0, kept aside byte for byte
#                                                               (with its -wal and -shm) and said
#                                                               on screen
set -uo pipefail

build=${1:?build folder}
game="$build/lakeside"
content="$(cd "$(dirname "$0")/../.." && pwd)/content"
# Root's TMPDIR may be a folder of its own (pam_tmpdir's is 0700); nobody must reach this one.
tmp=${TMPDIR:-/tmp}
[ "$(id -u)" -eq 0 ] && tmp=/tmp
work=$(mktemp -d "$tmp/lakeside-bad-paths-XXXXXX")
trap 'chmod -R u+w "$work" 2> /dev/null; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
chmod 0777 "$work"

# Permissions do not bind root: then the game runs as nobody, which they do bind. Nobody may not
# reach the checkout (a home folder is 0700), so it plays a copy laid out as an install is.
as_player=()
player_game=$game
if [ "$(id -u)" -eq 0 ]; then
  as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  mkdir -p "$work/player/bin" "$work/player/share/lakeside"
  cp "$game" "$work/player/bin/lakeside"
  cp -R "$content" "$work/player/share/lakeside/content"
  chmod -R a+rX "$work/player"
  player_game="$work/player/bin/lakeside"
  if ! "${as_player[@]}" "$player_game" --help > /dev/null 2>&1; then
    echo "bad save paths: the game cannot be run as nobody here; run this as a user"
    exit 77
  fi
fi
run() {  # run SAVE SCRIPT: the game on SAVE; sets status, out and err
  "${as_player[@]}" "$player_game" --headless --save "$1" --script "$2" --log-level error \
    > "$work/out" 2> "$work/err"
  status=$?
}
make_save() {  # make_save PATH: a save with some play in it, closed
  printf 'start\nwait 0.2\ntap FishingAreaI_1\ntap #Inventory_1:InventoryStart.startPurchase\nquit\n' \
    > "$work/setup.txt"
  "$game" --headless --save "$1" --script "$work/setup.txt" --log-level error > /dev/null 2>&1
  [ "$(id -u)" -eq 0 ] && chown 65534:65534 "$1" "$1.lock" 2> /dev/null
}
printf 'start\nframes 2\nset START_GAME int 1\nquit\n' > "$work/play.txt"
printf 'start\nframes 2\nexpect SaveKeptAside active true\nquit\n' > "$work/told.txt"

failures=0
cases=0
expect() {  # expect NAME CODE TEXT: the last run exited CODE and said TEXT on standard error
  cases=$((cases + 1))
  if [ "$status" -ne "$2" ] || ! grep -q -- "$3" "$work/err"; then
    echo "$1: exit $status (wanted $2), said:"; cat "$work/err"
    failures=$((failures + 1))
  fi
}
unchanged() {  # unchanged NAME FILE SUM
  if [ "$(cksum < "$2")" != "$3" ]; then
    echo "$1: $2 was changed"; failures=$((failures + 1))
  fi
}

# A folder.
mkdir "$work/folder.db"
chmod 0777 "$work/folder.db"
run "$work/folder.db" "$work/play.txt"
expect "a folder" 4 "is a folder, not a save file"
[ -z "$(ls -A "$work/folder.db")" ] || { echo "a folder: something was made in it"; failures=$((failures + 1)); }

# A read-only file.
make_save "$work/readonly.db"
chmod 0400 "$work/readonly.db"
sum=$(cksum < "$work/readonly.db")
run "$work/readonly.db" "$work/play.txt"
expect "a read-only file" 4 "is read-only"
unchanged "a read-only file" "$work/readonly.db" "$sum"

# A file in a read-only folder.
mkdir "$work/locked"
make_save "$work/locked/save.db"
rm -f "$work/locked/save.db.lock"
[ "$(id -u)" -eq 0 ] && chown 65534:65534 "$work/locked"
chmod 0500 "$work/locked"
sum=$(cksum < "$work/locked/save.db")
run "$work/locked/save.db" "$work/play.txt"
expect "a file in a read-only folder" 4 "cannot make the lock file"
unchanged "a file in a read-only folder" "$work/locked/save.db" "$sum"

# An empty file: no data to lose, so a new game starts in it.
: > "$work/empty.db"
chmod 0666 "$work/empty.db"
run "$work/empty.db" "$work/play.txt"
cases=$((cases + 1))
if [ "$status" -ne 0 ] || [ ! -s "$work/empty.db" ]; then
  echo "an empty file: exit $status"; cat "$work/err"; failures=$((failures + 1))
fi

# A text file, and a truncated save with the log its failed opening makes: kept aside.
printf 'my shopping list\nbread\nmilk\n' > "$work/text.db"
make_save "$work/truncated.db"
truncate -s 3000 "$work/truncated.db"
for name in text truncated; do
  file="$work/$name.db"
  chmod 0666 "$file"
  sum=$(cksum < "$file")
  run "$file" "$work/told.txt"
  expect "a $name file" 0 "could not be read. It was kept as"
  kept=$(ls "$file".unreadable-* 2> /dev/null | grep -v -e '-wal$' -e '-shm$' | head -1)
  if [ -z "$kept" ]; then
    echo "a $name file: nothing was kept aside"; failures=$((failures + 1)); continue
  fi
  unchanged "a $name file" "$kept" "$sum"
  if [ "$name" = truncated ] && { [ ! -e "$kept-wal" ] || [ ! -e "$kept-shm" ]; }; then
    echo "a truncated save: its -wal and -shm stayed behind"; failures=$((failures + 1))
  fi
done

echo "bad save paths: $cases cases, $failures failures"
[ "$failures" -eq 0 ]

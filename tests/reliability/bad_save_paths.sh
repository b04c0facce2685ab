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
#   a link to nothing, another user's save (by name or link),   exit 4, nothing made or changed,
#   a -shm that is a link, a new save in a read-only folder     the first cause in the game's words
#   a save and -wal anyone may write                            exit 0, both the owner's alone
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
expect "a file in a read-only folder" 4 "cannot write in the folder"
unchanged "a file in a read-only folder" "$work/locked/save.db" "$sum"

# An empty file: no data to lose, so a new game starts in it.
: > "$work/empty.db"
chmod 0666 "$work/empty.db"
[ "$(id -u)" -eq 0 ] && chown 65534:65534 "$work/empty.db"  # the player's own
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
  [ "$(id -u)" -eq 0 ] && chown 65534:65534 "$file"  # the player's own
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

# Files the game did not make. Each refusal leaves the folder as it was.
same_folder() {  # same_folder NAME FOLDER LISTING: FOLDER still holds just LISTING
  if [ "$(ls -A "$2")" != "$3" ]; then
    echo "$1: the folder changed: $(ls -A "$2" | tr '\n' ' ')"; failures=$((failures + 1))
  fi
}
mode_of() { stat -c %a "$1"; }

# A link to nothing, under an umask that takes nothing away: its target is never made.
mkdir "$work/dangling"
chmod 0777 "$work/dangling"
ln -s "$work/dangling/target.db" "$work/dangling/save.db"
listing=$(ls -A "$work/dangling")
old_umask=$(umask)
umask 000
run "$work/dangling/save.db" "$work/play.txt"
umask "$old_umask"
expect "a link to nothing" 4 "is a link to .*, which does not exist"
same_folder "a link to nothing" "$work/dangling" "$listing"

# Another user's file, by its name and through a link: refused, untouched, its mode kept.
if [ "$(id -u)" -eq 0 ]; then
  # The game runs as nobody: root's save is another user's, in a folder nobody may not write in
  # either; the owner is the cause the game must name.
  mkdir -p "$work/root-only"
  make_save "$work/root-only/theirs.db"
  chown 0:0 "$work/root-only" "$work/root-only/theirs.db"
  chmod 0755 "$work/root-only"
  chmod 0644 "$work/root-only/theirs.db"
  theirs="$work/root-only/theirs.db"
else
  theirs=/etc/passwd  # a file of root's that the player can read
fi
ln -s "$theirs" "$work/link-to-theirs.db"
sum=$(cksum < "$theirs")
mode=$(mode_of "$theirs")
for name in "$theirs" "$work/link-to-theirs.db"; do
  run "$name" "$work/play.txt"
  expect "another user's save ($name)" 4 "belongs to another user"
  unchanged "another user's save ($name)" "$theirs" "$sum"
done
[ "$(mode_of "$theirs")" = "$mode" ] || { echo "another user's save: its mode changed"; failures=$((failures + 1)); }
[ -e "$theirs-wal" ] || [ -e "$theirs-shm" ] && { echo "another user's save: files made beside it"; failures=$((failures + 1)); }
# Root is no exception: a link to the player's save, opened by root, is refused too.
if [ "$(id -u)" -eq 0 ]; then
  make_save "$work/players.db"  # nobody's
  ln -s "$work/players.db" "$work/root-link.db"
  sum=$(cksum < "$work/players.db")
  "$game" --headless --save "$work/root-link.db" --script "$work/play.txt" --log-level error \
    > "$work/out" 2> "$work/err"
  status=$?
  expect "the player's save opened by root" 4 "belongs to another user"
  unchanged "the player's save opened by root" "$work/players.db" "$sum"
  [ "$(mode_of "$work/players.db")" = 600 ] || { echo "the player's save opened by root: mode $(mode_of "$work/players.db")"; failures=$((failures + 1)); }
fi

# A save and its log that anyone may write: the player's own, so they become the owner's alone.
make_save "$work/shared.db"
: > "$work/shared.db-wal"
[ "$(id -u)" -eq 0 ] && chown 65534:65534 "$work/shared.db-wal"
chmod 0666 "$work/shared.db" "$work/shared.db-wal"
run "$work/shared.db" "$work/play.txt"
cases=$((cases + 1))
[ "$status" -eq 0 ] || { echo "a world-writable save: exit $status"; cat "$work/err"; failures=$((failures + 1)); }
for file in "$work"/shared.db*; do
  [ "$(mode_of "$file")" = 600 ] || { echo "a world-writable save: $file is $(mode_of "$file")"; failures=$((failures + 1)); }
done

# A -shm that is a link, beside no save and beside a save: refused in the game's words before
# anything is made, and nothing made through it.
for with in none save; do
  folder="$work/shm-$with"
  mkdir "$folder"
  chmod 0777 "$folder"
  [ "$with" = save ] && make_save "$folder/save.db"
  ln -s "$work/shm-target-$with" "$folder/save.db-shm"
  listing=$(ls -A "$folder")
  [ "$with" = save ] && sum=$(cksum < "$folder/save.db")
  run "$folder/save.db" "$work/play.txt"
  expect "a linked -shm beside $with" 4 "save.db-shm\" beside save file .* is a link"
  grep -q "unable to open database file" "$work/err" && { echo "a linked -shm: said in SQLite's words"; failures=$((failures + 1)); }
  same_folder "a linked -shm beside $with" "$folder" "$listing"
  [ "$with" = save ] && unchanged "a linked -shm beside a save" "$folder/save.db" "$sum"
  [ -e "$work/shm-target-$with" ] && { echo "a linked -shm: its target was made"; failures=$((failures + 1)); }
done

# A read-only folder with no save yet: the first cause, not the error of a second attempt.
mkdir "$work/readonly-folder"
[ "$(id -u)" -eq 0 ] && chown 65534:65534 "$work/readonly-folder"
chmod 0500 "$work/readonly-folder"
run "$work/readonly-folder/save.db" "$work/play.txt"
expect "a new save in a read-only folder" 4 "cannot write in the folder .*Permission denied"
grep -q "No such file or directory" "$work/err" && { echo "a read-only folder: said 'No such file or directory'"; failures=$((failures + 1)); }
same_folder "a new save in a read-only folder" "$work/readonly-folder" ""

echo "bad save paths: $cases cases, $failures failures"
[ "$failures" -eq 0 ]

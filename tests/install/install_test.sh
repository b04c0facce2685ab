#!/usr/bin/env bash
# Installs the build into a scratch prefix (twice, as an update would, under a path with a space),
# plays a short headless script with the installed executable from another folder, then
# uninstalls: only the player's save may be left, and a folder the player already had stays.
#   install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd) source=$(cd "$2" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
home="$scratch/home dir"
prefix="$home/.local"
unset DESTDIR XDG_DATA_HOME
fail() {
  echo "install test: $*" >&2
  exit 1
}

mkdir -p "$prefix/bin" "$scratch/elsewhere"
echo "not ours" >"$prefix/bin/another-game"
# An install run by root must leave nothing in the build folder but CMake's own lists (the other
# tests write below it at the same time, so only what appears at its top is looked at).
top_of_build() { (cd "$build" && ls -A | grep -v '^install_manifest.*\.txt$' || true); }
before=$(top_of_build)
for _ in 1 2; do
  cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" || {
    cat "$scratch/install.log" >&2
    fail "cmake --install failed"
  }
done
written=$(comm -13 <(echo "$before") <(top_of_build))
[ -z "$written" ] || fail "the install wrote into the build folder: $written"

for file in bin/lakeside share/lakeside/content/ponds/fishing_areas.json share/lakeside/content/art/pond_open.svg \
  share/applications/lakeside.desktop share/icons/hicolor/scalable/apps/lakeside.svg \
  share/icons/hicolor/16x16/apps/lakeside.png share/icons/hicolor/512x512/apps/lakeside.png \
  share/metainfo/invalid.lakeside.tycoon.metainfo.xml share/man/man6/lakeside.6.gz \
  share/doc/lakeside/copyright share/doc/lakeside/README.md.gz share/doc/lakeside/content/README.md.gz; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
[ ! -e "$prefix/share/lakeside/content/README.md" ] || fail "the content's README is not content"
grep -qxF "Exec=\"$prefix/bin/lakeside\"" "$prefix/share/applications/lakeside.desktop" ||
  fail "the menu entry does not start $prefix/bin/lakeside"
[ "$(stat -c %a "$prefix/share/applications/lakeside.desktop")" = 644 ] ||
  fail "the menu entry is not readable by every account"
for size in 16 22 24 32 48 64 128 256 512; do
  file "$prefix/share/icons/hicolor/${size}x${size}/apps/lakeside.png" | grep -qF "$size x $size" ||
    fail "the ${size} px icon is not $size pixels square"
done

# The man page: the option table, a date, the sections a man page has, and no pointer at a
# section it lacks.
man=$(gzip -dc "$prefix/share/man/man6/lakeside.6.gz")
grep -qF '\fB\-\-content DIR\fR' <<<"$man" || fail "the man page lacks the option table"
grep -qE '^\.TH LAKESIDE 6 "[0-9]{4}-[0-9]{2}-[0-9]{2}"' <<<"$man" || fail "the man page has no date"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "THE BOT" "EXIT STATUS" FILES ENVIRONMENT "SEE ALSO"; do
  grep -qxF ".SH $section" <<<"$man" || fail "the man page has no $section section"
done
grep -qE '^\.B 4$' <<<"$man" || fail "the man page's EXIT STATUS lacks exit code 4"
grep -qiE 'see the bot, below|below\.$' <<<"$man" && fail "the man page points at what it lacks"

cd "$scratch/elsewhere"
"$prefix/bin/lakeside" --version | grep -qE '^lakeside [0-9]+\.[0-9]+\.[0-9]+' ||
  fail "--version does not print the version"
# A script plays on a save that keeps nothing unless --save names one: the first run leaves no
# save behind, the second keeps its coins in the player's save.
for save in "" "$prefix/share/lakeside/save.db"; do
  HOME="$home" "$prefix/bin/lakeside" --headless --seed 1 ${save:+--save "$save"} --script - \
    2>"$scratch/run.log" <<'SCRIPT' ||
start
wait 0.2
expect FishingAreaI_2:FishingArealController.priceAreaText text 100.0m
set COIN text 903
quit
SCRIPT
    {
      cat "$scratch/run.log" >&2
      fail "the installed game did not run its script"
    }
  grep -qF "content from $prefix/share/lakeside/content" "$scratch/run.log" || {
    cat "$scratch/run.log" >&2
    fail "the installed game did not read its installed content"
  }
  if [ -z "$save" ]; then
    [ ! -e "$prefix/share/lakeside/save.db" ] || fail "a script without --save wrote the player's save"
  fi
done
[ -f "$prefix/share/lakeside/save.db" ] || fail "no save in $prefix/share/lakeside"

"$source/scripts/uninstall.sh" "$prefix" >/dev/null
left=$(cd "$home" && find . | sort | tr '\n' ' ')
expected=". ./.local ./.local/bin ./.local/bin/another-game ./.local/share ./.local/share/lakeside ./.local/share/lakeside/save.db "
[ "$left" = "$expected" ] || fail "after uninstall: $left; expected: $expected"
"$source/scripts/uninstall.sh" "$prefix" 2>/dev/null && fail "a second uninstall found something to remove"
echo "install test: passed"

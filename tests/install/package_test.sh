#!/usr/bin/env bash
# Builds the .deb into a scratch folder and checks what a player's apt would see: the runtime
# packages it depends on, the files under /usr (and no install record), a menu entry that starts
# /usr/games/lakeside, an unpacked copy that runs and reads the content beside it, and, where
# the tools are installed, lintian's and appstreamcli's verdicts.
#   package_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "package test: $*" >&2
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 || {
  cat "$scratch/cpack.log" >&2
  fail "cpack failed"
}
deb=$(ls "$scratch"/out/lakeside_*.deb)

depends=$(dpkg-deb -f "$deb" Depends)
for package in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libgmp10 \
  libsqlite3-0 libfontconfig1 fonts-dejavu-core; do
  [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
done

files=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
for file in ./usr/games/lakeside ./usr/share/lakeside/content/ponds/fishing_areas.json \
  ./usr/share/applications/lakeside.desktop ./usr/share/icons/hicolor/scalable/apps/lakeside.svg \
  ./usr/share/icons/hicolor/16x16/apps/lakeside.png ./usr/share/icons/hicolor/512x512/apps/lakeside.png \
  ./usr/share/metainfo/invalid.lakeside.tycoon.metainfo.xml ./usr/share/man/man6/lakeside.6.gz \
  ./usr/share/doc/lakeside/copyright ./usr/share/doc/lakeside/changelog.gz; do
  grep -qxF "$file" <<<"$files" || fail "the package lacks $file"
done
grep -q install_manifest <<<"$files" && fail "the package carries an install record"
grep -q '^\./usr/bin/' <<<"$files" && fail "a game's package puts its executable in /usr/games"

dpkg-deb -x "$deb" "$scratch/root"
grep -qxF "Exec=/usr/games/lakeside" "$scratch/root/usr/share/applications/lakeside.desktop" ||
  fail "the menu entry does not start /usr/games/lakeside"
cd "$scratch"
printf 'start\nwait 0.2\nexpect *:BankUI.coinsText text 13\nquit\n' |
  "$scratch/root/usr/games/lakeside" --headless --save :memory: --script - 2>"$scratch/run.log" || {
  cat "$scratch/run.log" >&2
  fail "the packaged game did not run its script"
}
grep -qF "content from $scratch/root/usr/share/lakeside/content" "$scratch/run.log" ||
  fail "the packaged game did not read the content beside it"

# Every tag, down to the pedantic ones, fails the test.
if command -v lintian >/dev/null; then
  lintian --pedantic --info --fail-on error,warning,info,pedantic "$deb" >"$scratch/lintian.log" 2>&1 || {
    cat "$scratch/lintian.log" >&2
    fail "lintian has something to say"
  }
  grep -v 'running with root privileges' "$scratch/lintian.log" >&2 || true
else
  echo "package test: lintian is not installed; not linted"
fi
# The id names the placeholder domain lakeside.invalid, which appstreamcli may not take for one;
# any other note fails.
if command -v appstreamcli >/dev/null; then
  appstreamcli validate-tree --no-net --pedantic --strict --override=cid-maybe-not-rdns=pedantic \
    "$scratch/root" >"$scratch/appstream.log" 2>&1 || {
    cat "$scratch/appstream.log" >&2
    fail "appstreamcli refuses the metainfo"
  }
else
  echo "package test: appstreamcli is not installed; metainfo not validated"
fi
echo "package test: passed"

#!/usr/bin/env bash
# The README's two commands on a new minimal Debian 12, as a new player would type them: a root
# made with debootstrap from this machine's archive runs ./test and ./play as a user with sudo,
# who then installs for everyone and for himself, and as root (the clone in root's own 0700
# home); a second new root installs the package the user made, and plays it. Needs root, the
# archive and time (two full builds and test runs); not part of ./test.
#   fresh_debian_test.sh [WORK_DIR]      KEEP=1 leaves the roots for a look afterwards
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
  echo "fresh debian test: needs root (debootstrap, chroot, mounts)" >&2
  exit 1
fi
command -v debootstrap >/dev/null || {
  echo "fresh debian test: needs debootstrap (scripts/deps.sh --fresh-debian)" >&2
  exit 1
}
source=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d "${1:-/var/tmp}/lakeside-fresh-debian-XXXXXX")
logs=$work/logs
mkdir -p "$logs"
mounted=()
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
  if [ "${KEEP:-0}" = 1 ]; then echo "fresh debian test: kept $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT
step() { echo "fresh debian test: $*"; }
fail() {
  echo "fresh debian test: FAILED: $*" >&2
  exit 1
}

# This machine's own archive, so that the new root gets the same packages.
sources=/etc/apt/sources.list.d/debian.sources
mirror=$(awk '/^URIs:/ { print $2; exit }' "$sources" 2>/dev/null || true)
[ -n "$mirror" ] || mirror=http://deb.debian.org/debian

new_root() {  # new_root DIR: a minimal Debian 12 with /proc, /sys and /dev, the archive's sources
  local root=$1
  step "debootstrap into $root from $mirror"
  debootstrap --variant=minbase bookworm "$root" "$mirror" >"$logs/debootstrap-$(basename "$root").log" 2>&1 ||
    fail "debootstrap (see $logs)"
  [ -f "$sources" ] && cp "$sources" "$root/etc/apt/sources.list.d/" && rm -f "$root/etc/apt/sources.list"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  mount -t proc proc "$root/proc" && mounted+=("$root/proc")
  mount -t sysfs sys "$root/sys" && mounted+=("$root/sys")
  mount --rbind /dev "$root/dev" && mounted+=("$root/dev")
}
# in ROOT USER COMMAND...: runs a command in the root, as root or the user, with no terminal and
# no standard input, as CI would; its output goes to a log, its last lines on failure.
in_root() {
  local root=$1 user=$2 name=$3
  shift 3
  local log="$logs/$name.log"
  step "$name"
  if ! chroot "$root" /usr/bin/setpriv --reuid="$user" --regid="$user" --init-groups --reset-env \
    /usr/bin/env JOBS="${JOBS:-8}" LANG=C.UTF-8 /bin/bash -c "$*" </dev/null >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    fail "$name (see $log)"
  fi
}

start_script='start\nwait 0.5\nexpect *:BankUI.coinsText text 13\nquit\n'

first=$work/first
new_root "$first"

# First a user with sudo (as a desktop install makes him), so that ./test installs everything
# through sudo; his own clone, his own build.
in_root "$first" root add-user 'apt-get update -qq && apt-get install -y --no-install-recommends sudo &&
  useradd --create-home --shell /bin/bash player &&
  echo "player ALL=(ALL) NOPASSWD: ALL" >/etc/sudoers.d/player && chmod 0440 /etc/sudoers.d/player'
git clone --quiet "$source" "$first/home/player/lakeside"
chroot "$first" chown -R player:player /home/player/lakeside
in_root "$first" player user-test 'cd ~/lakeside && ./test'
grep -q '^deps: installing make ' "$logs/user-test.log" || fail "./test did not install make through sudo"
in_root "$first" player user-play "cd ~/lakeside && printf '$start_script' | ./play --headless --save :memory: --script -"
# No display: the game says so, and how to play without one.
in_root "$first" player user-play-no-display 'cd ~/lakeside && { ./play; test $? -eq 1; }'
grep -q -- '--headless' "$logs/user-play-no-display.log" || fail "./play without a display says nothing of --headless"

# Installing for everyone, then for himself, then taking both away: the build stays his.
in_root "$first" player user-installs 'cd ~/lakeside && sudo make install PREFIX=/usr/local &&
  test -z "$(find build ! -user player)" && make install && /usr/local/bin/lakeside --version &&
  ~/.local/bin/lakeside --version && make uninstall && sudo make uninstall PREFIX=/usr/local &&
  test ! -e /usr/local/bin/lakeside && test ! -e ~/.local/bin/lakeside && make package &&
  cp build/lakeside_*.deb /tmp/'

# Then root, the clone in root's own 0700 home, as the problem was first seen.
git clone --quiet "$source" "$first/root/lakeside"
in_root "$first" root root-test 'cd ~/lakeside && ./test'
in_root "$first" root root-play "cd ~/lakeside && printf '$start_script' | ./play --headless --save :memory: --script -"

# The package on a second new root, through apt, and the game it installs started by a user.
second=$work/second
new_root "$second"
cp "$first"/tmp/lakeside_*.deb "$second/tmp/"
chmod 0644 "$second"/tmp/lakeside_*.deb
in_root "$second" root package-install 'apt-get update -qq && apt-get install -y /tmp/lakeside_*.deb &&
  useradd --create-home player'
# A script keeps nothing unless --save names a save: the player's own, in the data folder.
in_root "$second" player package-play "cd && printf '$start_script' | SDL_VIDEODRIVER=offscreen \
  SDL_AUDIODRIVER=dummy /usr/games/lakeside --headless --save ~/.local/share/lakeside/save.db \
  --script - && test -f ~/.local/share/lakeside/save.db"

step "passed (logs in $logs)"

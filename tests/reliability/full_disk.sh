#!/usr/bin/env bash
# A full disk, for real: a small tmpfs in a mount namespace of its own (root, or an unprivileged
# user namespace; otherwise the test says so and is skipped, exit 77 — the store's unit tests
# cover the same with a disk simulated inside SQLite). With 0, 40 and 64 KiB left the game
# starts and plays from its save, shows the banner and logs why, the last good save reads back
# whole, and once there is room again the next run saves.
#
#   tests/reliability/full_disk.sh BUILD_DIR
set -uo pipefail

build=$(cd "${1:?build folder}" && pwd)
if [ "${LK_IN_NAMESPACE:-}" != 1 ]; then
  script=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")
  for flags in "-m" "-rm"; do
    if unshare $flags true 2> /dev/null; then
      LK_IN_NAMESPACE=1 exec unshare $flags "$script" "$build"
    fi
  done
  echo "full disk: no mount namespace here (not root, no user namespaces): skipped"
  exit 77
fi

game="$build/lakeside"
check="$build/reliability/lk_save_check"
work=$(mktemp -d "${TMPDIR:-/tmp}/lakeside-full-disk-XXXXXX")
trap 'umount "$work/disk" 2> /dev/null; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
mkdir "$work/disk"
if ! mount -t tmpfs -o size=1m tmpfs "$work/disk" 2> "$work/mount.err"; then
  echo "full disk: cannot mount a tmpfs: $(cat "$work/mount.err"): skipped"
  exit 77
fi

cat > "$work/setup.txt" <<'SCRIPT'
start
wait 0.2
tap FishingAreaI_1
tap #Inventory_1:InventoryStart.startPurchase
set COIN text 1000000000000000000000000000000
quit
SCRIPT
# The play on the full disk: it reads its coins, upgrades (a save each), switches scenes.
{
  echo start
  echo "wait 0.2"
  echo "get COIN"
  for _ in $(seq 1 20); do
    echo "hold #Inventory_1:InventoryController.updatePurchase 0.5"
    echo "scene Restaurant"
    echo "wait 0.2"
    echo "scene Pond"
    echo "wait 0.2"
  done
  echo "expect SaveBanner active true"
  echo "expect SaveBannerText text Progress is not being saved: the disk is full. Free some space and the game saves again."
  echo quit
} > "$work/play.txt"
printf 'set roomy int 1\nstart\nframes 2\nexpect SaveBanner active false\nquit\n' > "$work/roomy.txt"
printf 'dump\n' > "$work/dump.txt"

failures=0
for free_kib in 0 40 64; do
  save="$work/disk/save.db"
  rm -rf "$work/disk/"*
  "$game" --headless --seed 1 --save "$save" --script "$work/setup.txt" --log-level error > /dev/null 2>&1
  good=$("$game" --headless --save "$save" --script "$work/dump.txt" --log-level error)
  good_coins=$(sed -n 's/^COIN=//p' <<< "$good")
  good_level=$(sed -n 's/^INVENTORY_1_COUNTER=//p' <<< "$good")
  available=$(df -k --output=avail "$work/disk" | tail -1)
  if [ $((available - free_kib)) -gt 0 ]; then
    dd if=/dev/zero of="$work/disk/filler" bs=1024 count=$((available - free_kib)) 2> /dev/null
  fi
  "$game" --headless --seed 2 --save "$save" --script "$work/play.txt" --log-level error \
    > "$work/out" 2> "$work/err"
  status=$?
  said=$(grep -c "progress is not being saved" "$work/err")
  if [ "$status" -ne 0 ] || [ "$said" -lt 1 ]; then
    echo "$free_kib KiB free: exit $status, the log said:"; cat "$work/err"; failures=$((failures + 1))
  fi
  if [ "$(sed -n 's/^COIN=//p' "$work/out")" != "$good_coins" ]; then
    echo "$free_kib KiB free: the game did not start from its save"; failures=$((failures + 1))
  fi
  if ! verdict=$("$check" "$save"); then
    echo "$free_kib KiB free: the save is damaged: $verdict"; failures=$((failures + 1))
  fi
  rm -f "$work/disk/filler"
  after=$("$game" --headless --save "$save" --script "$work/dump.txt" --log-level error)
  level=$(sed -n 's/^INVENTORY_1_COUNTER=//p' <<< "$after")
  if [ "${level:-0}" -lt "${good_level:-0}" ]; then
    echo "$free_kib KiB free: the last good save was lost ($good_level, now $level)"
    failures=$((failures + 1))
  fi
  "$game" --headless --save "$save" --script "$work/roomy.txt" --log-level error > /dev/null 2> "$work/err"
  roomy=$("$game" --headless --save "$save" --script "$work/dump.txt" --log-level error | grep -c '^roomy=1')
  if [ "$roomy" -ne 1 ]; then
    echo "$free_kib KiB free: with room again the game did not save"; cat "$work/err"
    failures=$((failures + 1))
  fi
  printf 'full disk, %s KiB free: started from its save, banner shown, %s log line(s), stand %s -> %s kept\n' \
    "$free_kib" "$said" "$good_level" "$level"
done
echo "full disk: 3 cases, $failures failures"
[ "$failures" -eq 0 ]

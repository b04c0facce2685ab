#!/usr/bin/env bash
# kill -9 at random moments of a scripted play. After each kill the save must pass SQLite's
# integrity check, the game must start on it, and no value that only grows may have fallen.
#
#   tests/reliability/kill9.sh BUILD_DIR KILLS [SEED]
#
# Prints one summary line (kills, failures); exits 1 when anything failed.
set -uo pipefail

build=${1:?build folder}
kills=${2:?number of kills}
RANDOM=${3:-16}
game="$build/lakeside"
check="$build/reliability/lk_save_check"
work=$(mktemp -d "${TMPDIR:-/tmp}/lakeside-kill9-XXXXXX")
trap 'rm -rf "$work"' EXIT
save="$work/save.db"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

# Values that play only ever raises.
growing=(START_GAME CAUNT_POND_ACTIVE FishingAreaI_1 FishingAreaI_2 INVENTORY_1_COUNTER
         INVENTORY_2_COUNTER InventoryPanel1_N)
coins="1$(printf '0%.0s' $(seq 1 300))"  # enough for every upgrade of a long run

# A save with two ponds bought and coins to spend.
cat > "$work/setup.txt" <<SCRIPT
start
wait 0.2
tap FishingAreaI_1
tap #Inventory_1:InventoryStart.startPurchase
set COIN text $coins
frames 2
show FishingAreaI_2
tap FishingAreaI_2
tap #Inventory_2:InventoryStart.startPurchase
quit
SCRIPT
# The play that gets killed: upgrades (a write and a save each), scene switches (the exit time
# and the box countdown),
# pauses; every command works whatever state the last kill left.
{
  echo start
  echo "wait 0.2"
  for round in $(seq 1 400); do
    echo "set COIN text $coins"
    echo "hold #Inventory_1:InventoryController.updatePurchase 0.5"
    echo "pause"
    echo "resume"
    echo "scene Restaurant"
    echo "wait 0.3"
    echo "scene Pond"
    echo "frames 3"
  done
  echo quit
} > "$work/play.txt"
printf 'start\nframes 3\ndump\nquit\n' > "$work/restart.txt"

if ! "$game" --headless --seed 1 --save "$save" --script "$work/setup.txt" --log-level error \
     > "$work/setup.out" 2>&1; then
  echo "kill -9: the set-up play failed:"; cat "$work/setup.out"; exit 1
fi

declare -A highest
failures=0
finished=0
started=$(date +%s%N)
for ((kill = 1; kill <= kills; kill++)); do
  "$game" --headless --seed "$kill" --save "$save" --script "$work/play.txt" --log-level error \
    > /dev/null 2> "$work/play.err" &
  pid=$!
  # 0 to 0.4 s into the play: the start, the first writes, the middle of a hold or a switch.
  sleep "0.$(printf '%03d' $((RANDOM % 400)))"
  if kill -9 "$pid" 2> /dev/null; then :; else finished=$((finished + 1)); fi
  wait "$pid" 2> /dev/null
  status=$?
  if [ "$status" -ne 137 ] && [ "$status" -ne 0 ]; then
    echo "kill $kill: the play failed by itself ($status):"; cat "$work/play.err"
    failures=$((failures + 1))
  fi
  if ! verdict=$("$check" "$save" 2>&1) || [ "$verdict" != ok ]; then
    echo "kill $kill: integrity check: $verdict"
    failures=$((failures + 1))
    continue
  fi
  if ! "$game" --headless --seed 1 --save "$save" --script "$work/restart.txt" \
       --log-level error > "$work/dump.txt" 2> "$work/restart.err"; then
    echo "kill $kill: the game did not start on the save:"; cat "$work/restart.err"
    failures=$((failures + 1))
    continue
  fi
  for key in "${growing[@]}"; do
    value=$(sed -n "s/^$key=//p" "$work/dump.txt")
    value=${value:-0}
    if [ -n "${highest[$key]:-}" ] && [ "$value" -lt "${highest[$key]}" ]; then
      echo "kill $kill: $key fell from ${highest[$key]} to $value"
      failures=$((failures + 1))
    fi
    if [ -z "${highest[$key]:-}" ] || [ "$value" -gt "${highest[$key]}" ]; then
      highest[$key]=$value
    fi
  done
done
elapsed_ms=$(( ($(date +%s%N) - started) / 1000000 ))
elapsed="$((elapsed_ms / 1000)).$(( elapsed_ms % 1000 / 100 ))"
printf 'kill -9: %d kills, %d failures (%d plays ended before their kill), stand 1 at level %s, %s s\n' \
  "$kills" "$failures" "$finished" "${highest[INVENTORY_1_COUNTER]}" "$elapsed"
[ "$failures" -eq 0 ]

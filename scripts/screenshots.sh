#!/usr/bin/env bash
# Takes the README's screenshots offscreen from the scripts in docs/shots (no display needed).
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/lakeside}
for shot in docs/shots/*.txt; do
  echo "== $shot"
  "$game" --headless --seed 1 --save :memory: --script "$shot" --log-level error
done
# Other window shapes, the size in the script's name (full_screen_1366x768.txt).
for shot in docs/shots/window/*.txt; do
  echo "== $shot"
  size=$(basename "$shot" .txt)
  "$game" --headless --seed 1 --save :memory: --window "${size##*_}" --script "$shot" \
    --log-level error
done
# The offline panel needs a game that was closed a while ago.
save=$(mktemp -d)/save.db
"$game" --headless --seed 1 --save "$save" --log-level error --script - <<'SCRIPT'
set INVENTORY_SUM_RPM text 2400
start
wait 0.5
quit
SCRIPT
"$game" --headless --seed 1 --save "$save" --log-level error --script - <<'SCRIPT'
clock +5400
start
wait 1
screenshot docs/screenshots/offline_panel.png
SCRIPT
rm -rf "$(dirname "$save")"

#!/usr/bin/env bash
# Installs the Debian packages this project builds and runs with, when they are missing.
# Safe to run again: it only asks apt for what is not installed yet. With --fuzz it also
# installs clang and libFuzzer, which only `make fuzz` needs; with --web the browser build's
# toolchain and test browser, and the Debian sources of GMP and SQLite it compiles (see
# scripts/web_sources.sh).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  libgmp-dev libsqlite3-dev nlohmann-json3-dev libfmt-dev libspdlog-dev libcli11-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libfontconfig-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  python3
)
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-14-dev)
fi
if [ "${1:-}" = "--web" ]; then
  # dpkg-dev unpacks the source packages; tcl builds SQLite's single-file source; librsvg2-bin
  # draws the home-screen icons.
  packages+=(emscripten nodejs tcl dpkg-dev librsvg2-bin chromium)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

web_sources() {
  if [ "${1:-}" = "--web" ]; then "$(dirname "$0")/web_sources.sh"; fi
}

if [ ${#missing[@]} -eq 0 ]; then
  web_sources "${1:-}"
  exit 0
fi

echo "deps: installing ${missing[*]}"
cmd=(apt-get install -y --no-install-recommends "${missing[@]}")
if [ "$(id -u)" -eq 0 ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${cmd[@]}"
elif command -v sudo >/dev/null 2>&1 && { [ -t 0 ] || sudo -n true 2>/dev/null; }; then
  # At a terminal sudo may ask for the password; elsewhere only a password-free sudo will do.
  sudo apt-get update -qq
  sudo DEBIAN_FRONTEND=noninteractive "${cmd[@]}"
else
  echo "deps: missing packages; run this once, then try again:" >&2
  echo "  sudo apt-get update && sudo ${cmd[*]}" >&2
  exit 1
fi
web_sources "${1:-}"

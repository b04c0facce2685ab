#!/usr/bin/env bash
# Installs the Debian packages this project builds, tests and packages with, when they are
# missing. Safe to run again: it only asks apt for what is not installed yet. With --web it also
# installs the browser build's toolchain and test browser and unpacks the Debian sources of GMP
# and SQLite that it compiles (scripts/web_sources.sh), which `make web` and `make test` need;
# with --fuzz clang and libFuzzer, which only `make fuzz` needs; with --fresh-debian,
# debootstrap, which only `make fresh-debian-test` needs.
set -euo pipefail

# One list per concern.
build_tools=(make build-essential cmake ninja-build pkg-config clang-format git)
libraries=(
  libgmp-dev libsqlite3-dev nlohmann-json3-dev libfmt-dev libspdlog-dev libcli11-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libfontconfig-dev fonts-dejavu-core
)
test_tools=(libgtest-dev libgmock-dev libbenchmark-dev python3)
# The icon's fixed sizes, the .deb (CPack asks `file` what each file is) and its checks.
package_tools=(librsvg2-bin file dpkg-dev lintian appstream)
# The browser build: its compiler, the tool that makes SQLite's single file, and the test browser
# (with its sandbox helper, which a user without user namespaces needs to start it).
web_tools=(emscripten nodejs tcl chromium chromium-sandbox)
packages=("${build_tools[@]}" "${libraries[@]}" "${test_tools[@]}" "${package_tools[@]}")
case "${1:-}" in
  --web) packages+=("${web_tools[@]}") ;;
  --fuzz) packages+=(clang libclang-rt-14-dev) ;;
  --fresh-debian) packages+=(debootstrap) ;;
esac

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

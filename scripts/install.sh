#!/usr/bin/env bash
# `make install`: builds, then installs under PREFIX (below $DESTDIR when set), with the record
# that `make uninstall` reads. Run as root (`sudo make install`) in someone's checkout, it builds
# as the checkout's owner and hands back CMake's own list of the install, so that nothing in the
# build folder is left for the owner to find unreplaceable.
#   scripts/install.sh BUILD_DIR PREFIX
set -euo pipefail
if [ $# -ne 2 ] || [ -z "$1" ] || [ -z "$2" ]; then
  echo "usage: $0 BUILD_DIR PREFIX" >&2
  exit 2
fi
build=$1 prefix=$2
cd "$(dirname "$0")/.."
owner=$(stat -c %u .) group=$(stat -c %g .)

scripts/deps.sh
if [ "$(id -u)" -eq 0 ] && [ "$owner" -ne 0 ]; then
  home=$(getent passwd "$owner" | cut -d: -f6) || home=
  setpriv --reuid="$owner" --regid="$group" --clear-groups \
    env HOME="${home:-$PWD}" make --no-print-directory build BUILD="$build"
else
  make --no-print-directory build BUILD="$build"
fi

# CMake writes its list into the build folder; one left by an earlier root install goes first.
rm -f -- "$build/install_manifest.txt"
cmake --install "$build" --prefix "$prefix" --strip
if [ "$(id -u)" -eq 0 ] && [ "$owner" -ne 0 ]; then
  chown "$owner:$group" -- "$build/install_manifest.txt"
fi

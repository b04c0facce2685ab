#!/usr/bin/env bash
# The C sources the browser build compiles itself, from Debian's own source packages: GMP's
# mini-gmp (the mpz functions in one file) and SQLite's single-file amalgamation. They land in
# the cache folder (LK_WEB_SOURCES, else ~/.cache/lakeside-web) and are made once.
set -euo pipefail

cache="${LK_WEB_SOURCES:-${XDG_CACHE_HOME:-$HOME/.cache}/lakeside-web}"
mkdir -p "$cache"

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1 && { [ -t 0 ] || sudo -n true 2>/dev/null; }; then
    sudo "$@"
  else
    echo "web sources: run this once as root, then try again: $*" >&2
    exit 1
  fi
}

# apt-get source needs deb-src entries for the suites the machine already uses.
ensure_deb_src() {
  if apt-get source --print-uris gmp >/dev/null 2>&1; then return; fi
  local list=/etc/apt/sources.list.d/lakeside-deb-src
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      as_root tee "$list.sources" >/dev/null
  elif [ -f /etc/apt/sources.list ]; then
    grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | as_root tee "$list.list" >/dev/null
  else
    echo "web sources: no apt sources found to add deb-src entries to" >&2
    exit 1
  fi
  as_root apt-get update -qq
}

# Unpacks the source package into a fresh folder and prints that folder's path.
unpack() {
  local package=$1 work="$cache/src-$1"
  rm -rf "$work"
  mkdir -p "$work"
  (cd "$work" && apt-get source -qq "$package" >/dev/null 2>&1) || {
    echo "web sources: apt-get source $package failed" >&2
    exit 1
  }
  find "$work" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

if [ ! -f "$cache/mini-gmp/mini-gmp.c" ] || [ ! -f "$cache/sqlite/sqlite3.c" ]; then
  ensure_deb_src
fi

if [ ! -f "$cache/mini-gmp/mini-gmp.c" ]; then
  echo "web sources: GMP's mini-gmp into $cache/mini-gmp"
  gmp=$(unpack gmp)
  mkdir -p "$cache/mini-gmp.new"
  cp "$gmp/mini-gmp/mini-gmp.c" "$gmp/mini-gmp/mini-gmp.h" "$cache/mini-gmp.new/"
  cp "$gmp/COPYINGv3" "$cache/mini-gmp.new/" 2>/dev/null || true
  rm -rf "$cache/mini-gmp" "$cache/src-gmp"
  mv "$cache/mini-gmp.new" "$cache/mini-gmp"
fi

if [ ! -f "$cache/sqlite/sqlite3.c" ]; then
  echo "web sources: SQLite's amalgamation into $cache/sqlite"
  sqlite=$(unpack sqlite3)
  (cd "$sqlite" && ./configure >/dev/null && make sqlite3.c >/dev/null)
  mkdir -p "$cache/sqlite.new"
  cp "$sqlite/sqlite3.c" "$sqlite/sqlite3.h" "$cache/sqlite.new/"
  rm -rf "$cache/sqlite" "$cache/src-sqlite3"
  mv "$cache/sqlite.new" "$cache/sqlite"
fi

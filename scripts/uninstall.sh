#!/usr/bin/env bash
# Removes what `make install` (cmake --install) put under a prefix, from the record the install
# left in <prefix>/share/lakeside/install_manifest.txt: the files it lists, then the folders the
# install created, when they are empty. A save kept in <prefix>/share/lakeside (~/.local holds the
# save as well) is not the install's and stays, and so does its folder.
#   scripts/uninstall.sh PREFIX
set -euo pipefail
if [ $# -ne 1 ] || [ -z "$1" ]; then
  echo "usage: $0 PREFIX" >&2
  exit 2
fi
prefix=${1%/}
data=$prefix/share/lakeside
record=$data/install_manifest.txt
if [ ! -f "$record" ]; then
  echo "uninstall: lakeside is not installed in $prefix (no $record)" >&2
  exit 1
fi

# Every line is a path below the prefix; anything else is not ours to touch.
folders=()
while IFS= read -r path; do
  [ -n "$path" ] || continue
  case "/$path/" in
    //* | */../* | */./*)
      echo "uninstall: skipping a path outside $prefix: $path" >&2
      continue
      ;;
  esac
  if [[ $path == */ ]]; then
    folders+=("${path%/}")
  elif [ -e "$prefix/$path" ] || [ -L "$prefix/$path" ]; then
    rm -f -- "$prefix/$path"
  fi
done <"$record"
rm -f -- "$record"

# The game's own folder first (content/ and its subfolders), then the shared folders the
# install created, deepest first; a folder that still holds something stays.
if [ -d "$data" ]; then
  find "$data" -depth -type d -empty -delete
fi
printf '%s\n' "${folders[@]}" | awk '{ print gsub("/", "/") "\t" $0 }' | sort -rn | cut -f2- |
  while IFS= read -r folder; do
    if [ -n "$folder" ]; then rmdir -- "$prefix/$folder" 2>/dev/null || true; fi
  done
echo "uninstall: removed lakeside from $prefix"

#!/usr/bin/env bash
# The README's option table and `lakeside --help` name the same options, and each default in the
# table is the one --help gives ("(default: ...)"), so that neither drifts from the other.
#   options_readme_test.sh LAKESIDE README.md
set -euo pipefail
lakeside=$1 readme=$2

# "NAME<TAB>DEFAULT" for every option of the README's table, defaults without their backticks.
from_readme=$(awk -F'|' '
  /^\| *option *\| *default *\| *does *\|/ { table = 1; next }
  table && !/^\|/ { exit }
  table && /^\|[-| ]+\|$/ { next }
  table {
    names = $2; default = $3
    gsub(/`/, "", default); sub(/^ +/, "", default); sub(/ +$/, "", default)
    while (match(names, /`-[^`]*`/)) {
      span = substr(names, RSTART + 1, RLENGTH - 2)
      names = substr(names, RSTART + RLENGTH)
      split(span, word, " ")
      if (word[1] ~ /^--?[a-z]/) print word[1] "\t" default
    }
  }' "$readme" | sort)

# "NAME<TAB>DESCRIPTION" for every option --help lists (a description may wrap to the next line).
from_help=$("$lakeside" --help | awk '
  function flush() { if (names != "") { n = split(names, name, ","); for (i = 1; i <= n; i++) print name[i] "\t" text } names = "" }
  /^  -/ { flush(); line = substr($0, 3); split(line, part, "  "); names = part[1]; sub(/ .*/, "", names)
           text = substr(line, length(part[1]) + 1); sub(/^ +/, "", text); next }
  /^      / && names != "" { t = $0; sub(/^ +/, "", t); text = text (text == "" ? "" : " ") t; next }
  { flush() }
  END { flush() }' | sort)

status=0
readme_names=$(cut -f1 <<<"$from_readme")
help_names=$(cut -f1 <<<"$from_help")
if [ "$readme_names" != "$help_names" ]; then
  echo "options differ (< README table, > --help):" >&2
  diff <(echo "$readme_names") <(echo "$help_names") >&2 || true
  status=1
fi
while IFS=$'\t' read -r name default; do
  [ -n "$default" ] || continue
  description=$(awk -F'\t' -v n="$name" '$1 == n { print $2 }' <<<"$from_help")
  if [[ $description != *"(default: $default)"* ]]; then
    echo "$name: the README's default is \"$default\"; --help says: $description" >&2
    status=1
  fi
done <<<"$from_readme"
[ $status -eq 0 ] && echo "options and README: $(wc -l <<<"$from_readme") options agree"
exit $status

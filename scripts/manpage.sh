#!/usr/bin/env bash
# Writes the man page lakeside.6 from README.md: its opening paragraph, the prose of its
# "Playing" section and that section's option table (| option | default | does |), so that the
# README stays the one description of the command line.
#   scripts/manpage.sh README.md VERSION OUTPUT
set -euo pipefail
if [ $# -ne 3 ]; then
  echo "usage: $0 README.md VERSION OUTPUT" >&2
  exit 2
fi
readme=$1 version=$2 output=$3

# shellcheck disable=SC2016 # an awk program, not shell
program='
# Markdown to roff: backslashes kept, `code` in bold with its hyphens as minus signs, and a
# line that would start with a roff control character made plain.
function roff(text,    out, start, code) {
  gsub(/\\/, "\\e", text)
  out = ""
  while ((start = index(text, "`")) > 0) {
    out = out substr(text, 1, start - 1)
    text = substr(text, start + 1)
    start = index(text, "`")
    if (start == 0) { out = out "`"; break }
    code = substr(text, 1, start - 1)
    gsub(/-/, "\\-", code)
    out = out "\\fB" code "\\fR"
    text = substr(text, start + 1)
  }
  out = out text
  if (out ~ /^[.\047]/) out = "\\&" out
  return out
}
function trim(s) { sub(/^[ \t]+/, "", s); sub(/[ \t]+$/, "", s); return s }
BEGIN { part = "before" }
/^# / && part == "before" { part = "intro"; next }
/^## / {
  if (part == "intro") part = "between"
  if (part == "playing" || part == "options") { part = "after" }
  if ($0 == "## Playing") part = "playing"
  next
}
part == "intro" {
  if ($0 == "") { if (description != "") part = "between"; next }
  description = description roff($0) "\n"
  next
}
part == "playing" && /^\| *option *\| *default *\| *does *\| *$/ { part = "options"; next }
part == "playing" {
  if ($0 == "") { if (paragraph != "") prose[++paragraphs] = paragraph; paragraph = ""; next }
  paragraph = paragraph roff($0) "\n"
  next
}
part == "options" && /^\|/ {
  if ($0 ~ /^\|[-| ]+\|$/) next
  line = $0
  gsub(/\\\|/, "\001", line)  # an escaped | inside a cell
  n = split(line, cell, "|")
  if (n < 5) { print "manpage: an option row needs three cells: " $0 > "/dev/stderr"; failed = 1; exit 1 }
  for (i = 2; i <= 4; i++) { gsub(/\001/, "|", cell[i]); cell[i] = trim(cell[i]) }
  does = toupper(substr(cell[4], 1, 1)) substr(cell[4], 2)
  if (does !~ /\.$/) does = does "."
  options = options ".TP\n" roff(cell[2]) "\n" roff(does) "\n"
  if (cell[3] != "") options = options "Default: " roff(cell[3]) ".\n"
  count++
  next
}
part == "options" { part = "after" }
END {
  if (failed) exit 1
  if (description == "" || count == 0) {
    print "manpage: no opening paragraph or no option table (| option | default | does |) in the README" > "/dev/stderr"
    exit 1
  }
  print ".TH LAKESIDE 6 \"\" \"lakeside " version "\" \"Games\""
  print ".SH NAME"
  print "lakeside \\- Lakeside Tycoon, an idle tycoon game"
  print ".SH SYNOPSIS"
  print ".B lakeside"
  print "[\\fIoptions\\fR]"
  print ".SH DESCRIPTION"
  printf "%s", description
  for (i = 1; i <= paragraphs; i++) { print ".PP"; printf "%s", prose[i] }
  print ".SH OPTIONS"
  printf "%s", options
  print ".SH SEE ALSO"
  print "The README of the game'"'"'s sources, which also describes the automation runner'"'"'s commands."
}
'
awk -v version="$version" "$program" "$readme" >"$output.tmp"
mv "$output.tmp" "$output"

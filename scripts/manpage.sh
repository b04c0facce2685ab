#!/usr/bin/env bash
# Writes the man page lakeside.6 from README.md: its opening paragraph, the prose of its
# "Playing" section, that section's option table (| option | default | does |) and its "Exit
# codes:" paragraph, and the prose of "The bot", so that the README stays the one description of
# the command line. The date is the newest entry's of the changelog.
#   scripts/manpage.sh README.md VERSION CHANGELOG OUTPUT
set -euo pipefail
if [ $# -ne 4 ]; then
  echo "usage: $0 README.md VERSION CHANGELOG OUTPUT" >&2
  exit 2
fi
readme=$1 version=$2 changelog=$3 output=$4
stamp=$(sed -n 's/^ -- .*>  //p' "$changelog" | head -1)
date=$(date -u -d "$stamp" +%Y-%m-%d) || {
  echo "manpage: no date in the newest entry of $changelog" >&2
  exit 1
}

# shellcheck disable=SC2016 # an awk program, not shell
program='
# Markdown to roff: backslashes kept, `code` in bold with its hyphens as minus signs, and a
# line that would start with a roff control character made plain. The README points at its own
# section about the bot, which the page carries too.
function roff(text,    out, start, code) {
  gsub(/\\/, "\\e", text)
  gsub(/see The bot, below/, "see \\fBTHE BOT\\fR, below", text)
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
# A line of a code block: as typed, with the installed command for the built one, and hyphens
# as minus signs.
function roff_code(text) {
  sub(/^build\/lakeside /, "lakeside ", text)
  gsub(/\\/, "\\e", text)
  gsub(/-/, "\\-", text)
  if (text ~ /^[.\047]/) text = "\\&" text
  return text
}
function trim(s) { sub(/^[ \t]+/, "", s); sub(/[ \t]+$/, "", s); return s }
# The paragraph ends: the exit codes become a list, anything else a paragraph of its section.
function flush(    items, n, i, code, rest, at) {
  if (paragraph == "") return
  if (part == "playing" && paragraph ~ /^Exit codes: /) {
    sub(/^Exit codes: /, "", paragraph)
    gsub(/\n/, " ", paragraph)
    n = split(paragraph, items, /; /)
    for (i = 1; i <= n; i++) {
      rest = items[i]
      code = rest; sub(/ .*/, "", code); sub(/^[^ ]+ /, "", rest)
      if (i == n && (at = index(rest, ". ")) > 0) { after = substr(rest, at + 2); rest = substr(rest, 1, at) }
      if (rest !~ /\.$/) rest = rest "."
      status = status ".TP\n.B " code "\n" toupper(substr(rest, 1, 1)) substr(rest, 2) "\n"
    }
    if (after != "") status = status ".PP\n" after "\n"
  } else if (part == "playing") {
    prose[++paragraphs] = paragraph
  } else {
    bot[++bots] = paragraph
  }
  paragraph = ""
}
BEGIN { part = "before" }
/^# / && part == "before" { part = "intro"; next }
/^## / {
  flush()
  if (part == "intro") part = "between"
  if (part == "playing" || part == "options" || part == "bot") { part = "after" }
  if ($0 == "## Playing") part = "playing"
  if ($0 == "## The bot") part = "bot"
  next
}
part == "intro" {
  if ($0 == "") { if (description != "") part = "between"; next }
  description = description roff($0) "\n"
  next
}
part == "playing" && /^\| *option *\| *default *\| *does *\| *$/ { flush(); part = "options"; next }
(part == "playing" || part == "bot") && /^```/ {
  flush()
  if (fenced) { bot[++bots] = ".EX\n" code_block ".EE\n"; code_block = ""; fenced = 0 } else fenced = 1
  next
}
part == "bot" && fenced { code_block = code_block roff_code($0) "\n"; next }
(part == "playing" || part == "bot") && /^!\[/ { next }
part == "playing" || part == "bot" {
  if ($0 == "") { flush(); next }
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
part == "options" { part = "playing" }
END {
  if (failed) exit 1
  flush()
  if (description == "" || count == 0 || status == "" || bots == 0) {
    print "manpage: the README lacks its opening paragraph, the option table (| option | default | does |), the \"Exit codes:\" paragraph or the bot" > "/dev/stderr"
    exit 1
  }
  print ".TH LAKESIDE 6 \"" date "\" \"lakeside " version "\" \"Games\""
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
  print ".SH THE BOT"
  for (i = 1; i <= bots; i++) { if (bot[i] !~ /^\.EX/) print ".PP"; printf "%s", bot[i] }
  print ".SH EXIT STATUS"
  printf "%s", status
  printf "%s", ENVIRON["files_and_environment"]
  print ".SH SEE ALSO"
  print "The game'"'"'s README, which also describes the automation runner'"'"'s commands, and the"
  print "content'"'"'s README, which explains the curve: \\fIPREFIX\\fB/share/doc/lakeside/README.md.gz\\fR and"
  print "\\fIPREFIX\\fB/share/doc/lakeside/content/README.md.gz\\fR."
}
'
# Where the game keeps and finds things; PREFIX is the folder it is installed under.
files_and_environment='.SH FILES
.TP
.I $XDG_DATA_HOME/lakeside/save.db
The save (by default \fI~/.local/share/lakeside/save.db\fR), with its \fB\-wal\fR and \fB\-shm\fR
files and \fBsave.db.lock\fR, which keeps a second copy of the game off it. A save that could
not be read is kept beside it as \fBsave.db.unreadable\-DATE\-TIME\fR.
.TP
.I PREFIX/share/lakeside/content
The tables and the art, found from the executable'"'"'s own folder (\fI/usr/share/lakeside/content\fR
for the package); \fB\-\-content\fR names another.
.TP
.I PREFIX/share/doc/lakeside
The READMEs, the changelog and the copyright.
.SH ENVIRONMENT
.TP
.B XDG_DATA_HOME
The folder of the save'"'"'s folder; when unset, \fI~/.local/share\fR.
.TP
.B HOME
The home folder, for the default save.
.TP
.B SDL_VIDEODRIVER
The window system SDL uses; \fBoffscreen\fR draws with no display at all.
.TP
.B SDL_AUDIODRIVER
The sound output SDL uses; \fBdummy\fR plays nothing.
.TP
.B SDL_RENDER_DRIVER
The renderer SDL uses in a window, for instance \fBsoftware\fR or \fBopengl\fR.
'
# Through the environment: awk -v would read the roff escapes as its own.
files_and_environment=$files_and_environment awk -v version="$version" -v date="$date" \
  "$program" "$readme" >"$output.tmp"
mv "$output.tmp" "$output"

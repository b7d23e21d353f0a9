#!/usr/bin/env bash
# Counts the instructions of one whole run of card24 on one card (1 2 3 4 at
# margin 0.001, 192 lines) with valgrind's callgrind, and checks them
# against the figures that doc/development.md (Figures) gives for that run:
# the whole run, the dynamic loader's part and the program's own part. Each
# must lie within Tolerance percent of its figure; the script prints what it
# counted and fails where one does not, or where the document does not state
# each figure exactly once.
#
# The run gets an environment of PATH alone: the loader and the C library's
# start-up read every variable, some hundreds of instructions each, so that
# a full environment moves the count by tens of thousands.
#
# Usage: bench/one_card.sh [PROGRAM]   (build/card24)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/card24}
document=doc/development.md
Tolerance=2
[ -x "$program" ] || { echo "one_card.sh: no program $program; build first" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "one_card.sh: needs valgrind (package valgrind)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '1 2 3 4 0.001 n\n' |
  env -i PATH=/usr/bin:/bin valgrind --tool=callgrind --callgrind-out-file="$work/callgrind" \
    "$program" >"$work/out" 2>"$work/valgrind" || {
  cat "$work/valgrind" >&2
  echo "one_card.sh: the run under callgrind failed" >&2
  exit 1
}
lines=$(grep -c ' = ' "$work/out" || true)
[ "$lines" = 192 ] || { echo "one_card.sh: $program printed $lines lines, not 192" >&2; exit 1; }

# The instructions of each object: the self cost of every function, counted
# where its object is named (ob=). A cost line after calls= is the callee's
# inclusive cost, counted at the callee already. Names are compressed: the
# first use of an id gives its name, later ones the id alone.
read -r total loader own < <(awk -v program="$program" '
  function object(text,   id) {
    if (!match(text, /^\([0-9]+\)/)) return text
    id = substr(text, 1, RLENGTH)
    if (RLENGTH < length(text)) names[id] = substr(text, RLENGTH + 2)
    return names[id]
  }
  /^summary:/ { total = $2; next }
  /^ob=/ { ob = object(substr($0, 4)); next }
  /^cob=/ { object(substr($0, 5)); next }
  /^calls=/ { callee = 1; next }
  /^[0-9+*-]/ { if (callee) callee = 0; else cost[ob] += $2; next }
  END {
    for (o in cost) {
      if (o ~ /\/ld-linux[^\/]*$/) loader += cost[o]
      n = split(o, part, "/")
      if (part[n] == "card24") own += cost[o]
    }
    print total, loader + 0, own + 0
  }' "$work/callgrind")

# The document's paragraph on the run, joined into one line.
paragraph=$(awk 'BEGIN { RS = "" } /A run of one card/ { gsub(/\n/, " "); print }' "$document")
failed=0
# check WHAT COUNTED PATTERN: the figure in thousands that PATTERN, an
# extended regular expression with one group, finds in the paragraph.
check() {
  local what=$1 counted=$2 pattern=$3 found figure
  found=$(grep -oE "$pattern" <<<"$paragraph" | sed -E "s/$pattern/\\1/" || true)
  if [ "$(grep -c . <<<"$found")" -ne 1 ]; then
    echo "one_card.sh: $document does not state the instructions of $what once" >&2
    failed=1
    return
  fi
  figure=$found
  echo "  $what: $counted instructions; $document: $figure thousand"
  awk -v c="$counted" -v f="$figure" -v t="$Tolerance" \
    'BEGIN { d = c / (f * 1000) - 1; exit (d > t / 100 || d < -t / 100) }' || {
    echo "one_card.sh: $what: $counted instructions, more than $Tolerance % off the" \
      "$figure thousand of $document" >&2
    failed=1
  }
}
echo "one card, 1 2 3 4 at margin 0.001, under callgrind:"
check "the whole run" "$total" 'executes ([0-9]+(\.[0-9]+)?) thousand instructions'
check "the dynamic loader" "$loader" '([0-9]+(\.[0-9]+)?) thousand of them in the dynamic loader'
check "the program" "$own" '([0-9]+(\.[0-9]+)?) thousand in the program'
exit "$failed"

#!/usr/bin/env bash
# Measures card24 end to end against the floor of its own output contract,
# and the search's instructions.
#
# Two workloads of 2000 cards (values 1 to 13, from bench/cards.c, the same
# on every machine), margin 0.001, standard output into a file: random
# cards, where writing the solution lines dominates, and cards without a
# solution, where the search shows (at margin 0 a program could skip a
# search whose window is empty, so those cards measure nothing). The floor,
# bench/floor.c, drains the same input and writes the expected output with
# exactly card24's writes. Each round runs card24 and the floor (and BASELINE,
# a second card24, if given) once each, in an order that rotates from round
# to round; a figure is the median over the rounds of card24's time over
# the other's, which a noisy, shared machine moves far less than a best-of
# figure. strace, where installed, checks that card24 and the floor make
# the same number of writes; valgrind, where installed, counts the
# instructions of a whole run of card24 (and of BASELINE) on each workload.
#
# The search: callgrind instructions per trial, from the difference between
# runs of 550 and 50 cards without a solution (so start-up drops out),
# divided by 500 cards of 24 x 64 x 4 trials.
#
# With --check, it times nothing: it counts the instructions alone and
# checks them against the figures that doc/development.md (Figures) gives
# for a Release build, each workload's and the search's per trial, and
# fails where one is more than Tolerance percent off, or where the document
# does not state it once.
#
# Usage: bench/measure.sh [BUILD_DIR] [ROUNDS] [BASELINE]   (build, 21 rounds)
#        bench/measure.sh --check [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
checking=
if [ "${1:-}" = --check ]; then
  checking=1
  shift
fi
build=${1:-build}
rounds=${2:-21}
baseline=${3:-}
[ -z "$checking" ] || { rounds=0; baseline=; }
card24=$build/card24
document=doc/development.md
Tolerance=2
[ -x "$card24" ] || { echo "measure.sh: no $card24; build first" >&2; exit 1; }
if [ -n "$checking" ] && ! command -v valgrind >/dev/null; then
  echo "measure.sh: --check needs valgrind (package valgrind)" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

${CC:-cc} -std=c99 -O2 -o "$work/floor" bench/floor.c
${CC:-cc} -std=c99 -O2 -o "$work/cards" bench/cards.c

# dialogue MARGIN: the input that answers card24 for each card on standard
# input, one card a line: the card, the margin, then y, or n after the last.
dialogue() {
  local card previous=
  while read -r card; do
    [ -n "$previous" ] && printf '%s\n%s\ny\n' "$previous" "$1"
    previous=$card
  done
  printf '%s\n%s\nn\n' "$previous" "$1"
}

# unsolved COUNT SEED: COUNT cards without a solution at margin 0.001, the
# first such cards of the sequence from SEED.
unsolved() {
  "$work/cards" $(($1 * 8)) "$2" >"$work/candidates"
  dialogue 0.001 <"$work/candidates" | "$card24" 2>/dev/null |
    grep -o '^[0-9]* solutions were found' | cut -d' ' -f1 | paste -d' ' - "$work/candidates" |
    grep '^0 ' | cut -d' ' -f2- | sed -n "1,${1}p"
}

# elapsed OUT COMMAND...: runs COMMAND on the workload's input, output into
# OUT, and prints the nanoseconds it took.
elapsed() {
  local out=$1 t0 t1
  shift
  t0=$(date +%s%N)
  "$@" <"$work/input" >"$out"
  t1=$(date +%s%N)
  echo $((t1 - t0))
}

# median COLUMN: the median of card24's time over that of the command in
# COLUMN of $work/times (card24's is column 1).
median() {
  awk -v column="$1" '{ printf "%.4f\n", $1 / $column }' "$work/times" | sort -n |
    awk '{ r[NR] = $1 } END {
      printf "%.3f", NR % 2 ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2 }'
}

# run_instructions COMMAND: the instructions of a whole run of the command
# on the workload's input, start-up and all (callgrind).
run_instructions() {
  valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.run" "$1" <"$work/input" \
    >/dev/null 2>"$work/valgrind.run"
  awk '/^summary:/ { print $2 }' "$work/callgrind.run"
}

# check_figure WHAT COUNTED PATTERN: the figure that PATTERN, an extended
# regular expression whose first group is the number, finds once in the
# document's Figures, against COUNTED; the figure is in millions where
# PATTERN ends in "million".
failed=0
check_figure() {
  local what=$1 counted=$2 pattern=$3 found scale=1
  found=$(awk '/^### Figures/ { on = 1; next } /^### / { on = 0 } on' "$document" |
    tr '\n' ' ' | grep -oE "$pattern" | sed -E "s/$pattern/\\1/" || true)
  if [ "$(grep -c . <<<"$found")" -ne 1 ]; then
    echo "measure.sh: $document does not state the instructions of $what once" >&2
    failed=1
    return
  fi
  [[ $pattern == *million* ]] && scale=1000000
  echo "  $what: $counted; $document: $found"
  awk -v c="$counted" -v f="$found" -v s="$scale" -v t="$Tolerance" \
    'BEGIN { d = c / (f * s) - 1; exit (d > t / 100 || d < -t / 100) }' || {
    echo "measure.sh: $what: $counted, more than $Tolerance % off the $found of $document" >&2
    failed=1
  }
}

# writes COMMAND...: the number of writes the command makes on the input.
writes() {
  strace -f -c -e trace=write -o "$work/strace" "$@" <"$work/input" >/dev/null 2>&1
  grep -E ' write$' "$work/strace" | awk '{ print $4 }'
}

for workload in lines unsolved; do
  if [ "$workload" = lines ]; then
    "$work/cards" 2000 2024 | dialogue 0.001 >"$work/input"
  else
    unsolved 2000 2024 | dialogue 0.001 >"$work/input"
  fi
  "$card24" <"$work/input" >"$work/expected"
  lines=$(grep -c ' = ' "$work/expected" || true)
  names=(card24 "the floor")
  commands=("$card24" "$work/floor $work/expected")
  if [ -n "$baseline" ]; then
    names+=("$baseline")
    commands+=("$baseline")
  fi
  count=${#commands[@]}
  : >"$work/times"
  for ((round = 0; round < rounds; round++)); do
    times=()
    for ((step = 0; step < count; step++)); do
      i=$(((round + step) % count))
      # shellcheck disable=SC2086 # the floor's command carries its argument
      times[i]=$(elapsed "$work/out.$i" ${commands[i]})
      cmp -s "$work/expected" "$work/out.$i" || {
        echo "measure.sh: ${names[i]} wrote other output than card24" >&2
        exit 1
      }
    done
    echo "${times[*]}" >>"$work/times"
  done
  if [ -n "$checking" ]; then
    echo "$workload: 2000 cards at margin 0.001, $lines solution lines:"
    if [ "$workload" = lines ]; then
      row='random cards, lines'
    else
      row='cards without a solution'
    fi
    check_figure "a whole run" "$(run_instructions "$card24")" \
      "\\| $row +\\|[^|]*\\| ([0-9]+(\\.[0-9]+)?) million"
    continue
  fi
  echo "$workload: 2000 cards at margin 0.001, $lines solution lines, median of $rounds rounds:"
  for ((i = 1; i < count; i++)); do
    echo "  card24 / ${names[i]}: $(median $((i + 1)))"
  done
  if command -v strace >/dev/null; then
    # shellcheck disable=SC2086 # the floor's command carries its argument
    echo "  writes: card24 $(writes "$card24"), the floor $(writes $work/floor "$work/expected")"
  fi
  if command -v valgrind >/dev/null; then
    ours=$(run_instructions "$card24")
    if [ -n "$baseline" ]; then
      theirs=$(run_instructions "$baseline")
      echo "  instructions: card24 $ours, $baseline $theirs:" \
        "$(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.3f", a / b }')"
    else
      echo "  instructions: card24 $ours"
    fi
  fi
done

if command -v valgrind >/dev/null; then
  instructions() {
    unsolved "$1" 7 | dialogue 0.001 >"$work/input.$1"
    valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.$1" "$card24" \
      <"$work/input.$1" >/dev/null 2>"$work/valgrind.$1"
    awk '/^summary:/ { print $2 }' "$work/callgrind.$1"
  }
  small=$(instructions 50)
  large=$(instructions 550)
  per_trial=$(awk -v d="$((large - small))" 'BEGIN { printf "%.2f", d / (500 * 24 * 64 * 4) }')
  echo "search: $((large - small)) instructions for 500 cards without a solution," \
    "$per_trial per trial"
  if [ -n "$checking" ]; then
    check_figure "a trial of the search" "$per_trial" \
      "takes ([0-9]+(\\.[0-9]+)?) instructions per trial"
  fi
else
  echo "search: valgrind not found, no instruction count"
fi
exit "$failed"

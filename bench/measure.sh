#!/usr/bin/env bash
# Measures card24 end to end against two floors, and the search's
# instructions.
#
# Two workloads of 2000 random cards (values 1 to 13), standard output into a
# file: margin 0.001, where writing the solution lines dominates, and margin
# 0, where no line passes and the search shows. Each floor drains the same
# input and writes the expected output, read from a file, with one write per
# line end, as card24 must: bench/floor.c in plain C, the least any program
# can spend, and bench/floor.cpp in C++, which also pays the start-up of the
# C++ runtime that card24 pays (its dynamic symbol lookup is about a
# millisecond). Each round runs card24 and the floors (and BASELINE, a second
# card24, if given) once each, in an order that rotates from round to round;
# a figure is the median over the rounds of card24's time over the other's,
# which a noisy, shared machine moves far less than a best-of figure.
#
# The search: callgrind instructions per trial, from the difference between
# runs of 550 and 50 cards at margin 0 (so start-up drops out), divided by
# 500 cards of 24 x 64 x 4 trials.
#
# Usage: bench/measure.sh [BUILD_DIR] [ROUNDS] [BASELINE]   (build, 15 rounds)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rounds=${2:-15}
baseline=${3:-}
card24=$build/card24
[ -x "$card24" ] || { echo "measure.sh: no $card24; build first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

${CC:-cc} -std=c99 -O2 -o "$work/floor-c" bench/floor.c
${CXX:-c++} -std=c++17 -O2 -o "$work/floor-cpp" bench/floor.cpp

# cards COUNT MARGIN SEED: COUNT random cards, each answered y but the last.
cards() {
  awk -v count="$1" -v margin="$2" -v seed="$3" 'BEGIN {
    srand(seed)
    for (i = 1; i <= count; i++) {
      for (j = 0; j < 4; j++) printf "%d ", 1 + int(rand() * 13)
      printf "%s\n%s\n", margin, i < count ? "y" : "n"
    }
  }'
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
      printf "%.2f", NR % 2 ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2 }'
}

for margin in 0.001 0; do
  cards 2000 "$margin" 2024 >"$work/input"
  "$card24" <"$work/input" >"$work/expected"
  lines=$(grep -c ' = ' "$work/expected" || true)
  names=(card24 "C floor" "C++ floor")
  commands=("$card24" "$work/floor-c $work/expected" "$work/floor-cpp $work/expected")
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
      # shellcheck disable=SC2086 # a floor's command carries its argument
      times[i]=$(elapsed "$work/out.$i" ${commands[i]})
      cmp -s "$work/expected" "$work/out.$i" || {
        echo "measure.sh: ${names[i]} wrote other output than card24" >&2
        exit 1
      }
    done
    echo "${times[*]}" >>"$work/times"
  done
  echo "margin $margin, 2000 cards, $lines solution lines, median of $rounds rounds:"
  for ((i = 1; i < count; i++)); do
    echo "  card24 / ${names[i]}: $(median $((i + 1)))"
  done
done

if command -v valgrind >/dev/null; then
  instructions() {
    cards "$1" 0 7 >"$work/input.$1"
    valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.$1" "$card24" \
      <"$work/input.$1" >/dev/null 2>"$work/valgrind.$1"
    awk '/^summary:/ { print $2 }' "$work/callgrind.$1"
  }
  small=$(instructions 50)
  large=$(instructions 550)
  echo "search: $((large - small)) instructions for 500 cards," \
    "$(awk -v d="$((large - small))" 'BEGIN { printf "%.2f", d / (500 * 24 * 64 * 4) }') per trial"
else
  echo "search: valgrind not found, no instruction count"
fi

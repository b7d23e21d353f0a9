#!/usr/bin/env bash
# Measures card24 end to end against a floor, and the search's instructions.
#
# Two workloads of 2000 random cards (values 1 to 13), standard output into a
# file: margin 0.001, where writing the solution lines dominates, and margin
# 0, where no line passes and the search shows. The floor, bench/floor.cpp,
# drains the same input and writes the expected output, read from a file,
# with one write per line, as card24 must. The two run in interleaved pairs,
# in alternating order; the figure is the median of the pairs' ratios, which
# a noisy, shared machine moves far less than a best-of figure.
# Given a second card24 as BASELINE, each workload also gives the median
# ratio of card24 to it, in pairs interleaved the same way.
#
# The search: callgrind instructions per trial, from the difference between
# runs of 550 and 50 cards at margin 0 (so start-up drops out), divided by
# 500 cards of 24 x 64 x 4 trials.
#
# Usage: bench/measure.sh [BUILD_DIR] [PAIRS] [BASELINE]   (build, 15 pairs)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
pairs=${2:-15}
baseline=${3:-}
card24=$build/card24
[ -x "$card24" ] || { echo "measure.sh: no $card24; build first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

${CXX:-c++} -std=c++17 -O2 -o "$work/floor" bench/floor.cpp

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

# median_ratio A_COMMAND -- B_COMMAND: the median over the pairs of A's time
# over B's, the two alternating which runs first.
median_ratio() {
  local a=() b=() i ta tb
  while [ "$1" != -- ]; do a+=("$1"); shift; done
  shift
  b=("$@")
  for ((i = 0; i < pairs; i++)); do
    if ((i % 2 == 0)); then
      ta=$(elapsed "$work/out.a" "${a[@]}"); tb=$(elapsed "$work/out.b" "${b[@]}")
    else
      tb=$(elapsed "$work/out.b" "${b[@]}"); ta=$(elapsed "$work/out.a" "${a[@]}")
    fi
    cmp -s "$work/out.a" "$work/out.b" || { echo "measure.sh: outputs differ" >&2; exit 1; }
    awk -v a="$ta" -v b="$tb" 'BEGIN { printf "%.4f\n", a / b }'
  done | sort -n | awk '{ r[NR] = $1 } END {
    printf "%.2f", NR % 2 ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2 }'
}

for margin in 0.001 0; do
  cards 2000 "$margin" 2024 >"$work/input"
  "$card24" <"$work/input" >"$work/expected"
  lines=$(grep -c ' = ' "$work/expected" || true)
  echo "margin $margin, 2000 cards, $lines solution lines, median of $pairs pairs:"
  echo "  card24 / floor: $(median_ratio "$card24" -- "$work/floor" "$work/expected")"
  if [ -n "$baseline" ]; then
    echo "  card24 / $baseline: $(median_ratio "$card24" -- "$baseline")"
  fi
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

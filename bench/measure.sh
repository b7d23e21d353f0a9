#!/usr/bin/env bash
# Measures card24 against two baselines and prints the ratios:
# - end to end: 2000 random cards (values 1 to 13, margin 0.001) with standard
#   output into a file, against bench/floor.cpp writing the same output with
#   one write per line; runs alternate, and the fastest of each is compared;
# - the search: callgrind instructions per trial, from the difference between
#   runs of 550 and 50 cards with margin 0 (so start-up drops out), divided by
#   500 cards of 24 x 64 x 4 trials.
# Usage: bench/measure.sh [BUILD_DIR] [ROUNDS]   (default: build, 15 rounds)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rounds=${2:-15}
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

cards 2000 0.001 2024 >"$work/input"
"$card24" <"$work/input" >"$work/expected"
lines=$(wc -l <"$work/expected")

now() { date +%s%N; }
best_card24=0
best_floor=0
for ((i = 0; i < rounds; i++)); do
  t0=$(now); "$work/floor" "$work/expected" <"$work/input" >"$work/out.floor"; t1=$(now)
  "$card24" <"$work/input" >"$work/out.card24"; t2=$(now)
  floor_ns=$((t1 - t0)); card24_ns=$((t2 - t1))
  ((best_floor == 0 || floor_ns < best_floor)) && best_floor=$floor_ns
  ((best_card24 == 0 || card24_ns < best_card24)) && best_card24=$card24_ns
done
cmp -s "$work/out.floor" "$work/out.card24" || { echo "measure.sh: outputs differ" >&2; exit 1; }
echo "end to end: 2000 cards, $lines lines: card24 $((best_card24 / 1000)) us," \
  "floor $((best_floor / 1000)) us, ratio $(awk -v a="$best_card24" -v b="$best_floor" 'BEGIN { printf "%.2f", a / b }')"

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

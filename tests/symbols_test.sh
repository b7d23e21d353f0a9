#!/usr/bin/env bash
# Checks that the tests' support library defines no symbol of the program's.
# The linker keeps one definition of each name: where the support library
# defines a function that the program defines too, as an inline function of
# one of its headers, say, the program's own calls in the tests' programs
# may go to the tests' copy, so that the tests pass on a program that is
# not the one shipped. Two rules, both on what nm lists as defined with
# external linkage:
#   1. Every strong definition of the support library (code or data, not
#      weak) is in the namespace card24_test. This holds in every build,
#      whether or not the program's copy of the name was emitted, and
#      before the program takes up a name a helper already uses.
#   2. No name that the support library defines is defined by the program's
#      libraries as well, unless both define it weak: one inline function or
#      template of a header that both include, which is the same code in
#      both. Each side is given as its libraries as built and the objects of
#      their sources compiled at -O0 (with g++, -fkeep-inline-functions too),
#      so that inline functions are there even where the build inlined them
#      all; tests/CMakeLists.txt makes those objects.
# What nm cannot see is an inline helper of a header in tests/support that
# no source of the support library calls: such helpers, too, live in
# card24_test, and a clash of one with a program header that one file
# includes alongside is a redefinition, which the compiler reports.
# Usage: symbols_test.sh NM SUPPORT_FILE... -- PROGRAM_FILE...
#   (each a library or an object file)
set -u
nm=$1
shift
support=()
while [ "$#" -gt 0 ] && [ "$1" != -- ]; do
  support+=("$1")
  shift
done
shift
. "$(dirname "$0")/test_lib.sh"

if [ -z "$nm" ] || [ ! -x "$nm" ]; then
  echo "skipped: symbols, no nm (package binutils)"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# defined FILE...: "TYPE MANGLED DEMANGLED" for each symbol that FILE
# defines with external linkage, one a line. The same nm on the same files
# in symbol table order (-p) lists the same symbols in the same order with
# and without -C, so that line n of the one is line n of the other.
defined() {
  "$nm" -P -p --defined-only --extern-only "$@" >"$work/mangled" || return 1
  "$nm" -P -p -C --defined-only --extern-only "$@" >"$work/demangled" || return 1
  paste -d '\t' "$work/mangled" "$work/demangled" | awk -F '\t' '
    # An archive member or an object file is named on a line of its own,
    # which ends with a colon.
    { n = split($1, mangled, " ") }
    n < 2 || $1 ~ /:$/ { next }
    {
      # The demangled name may hold blanks; the fields after it are those
      # after the mangled name.
      demangled = $2
      for (i = 2; i <= n; ++i) sub(/ [^ ]*$/, "", demangled)
      print mangled[2], mangled[1], demangled
    }'
}

defined "${support[@]}" >"$work/support" || fail "$nm cannot read the support library"
defined "$@" >"$work/program" || fail "$nm cannot read the program's libraries"
[ -s "$work/support" ] || fail "$nm lists no symbol that the support library defines"
[ -s "$work/program" ] || fail "$nm lists no symbol that the program's libraries define"

# Weak: W and V (and w, v), and the GNU unique symbols (u), which the linker
# merges as it does weak ones.
strong_elsewhere=$(awk '$1 !~ /^[WVwvu]$/ && $3 !~ /^card24_test::/ {
    line = $0; sub(/^[^ ]* [^ ]* /, "", line); print line
  }' "$work/support" | sort -u)
[ -z "$strong_elsewhere" ] ||
  fail "the support library defines outside the namespace card24_test:$(printf '\n  %s' "$strong_elsewhere")"

clashes=$(awk '
  NR == FNR { program[$2] = program[$2] $1; next }
  ($2 in program) && !($1 ~ /^[WVwvu]$/ && program[$2] ~ /^[WVwvu]+$/) {
    line = $0; sub(/^[^ ]* [^ ]* /, "", line); print line
  }' "$work/program" "$work/support" | sort -u)
[ -z "$clashes" ] ||
  fail "the support library and the program's libraries both define:$(printf '\n  %s' "$clashes")"

finish "symbols test"

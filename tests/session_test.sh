#!/usr/bin/env bash
# Runs the program on each session in tests/sessions/ and checks that it
# prints exactly the bytes it always has: beside each session's input stands
# its standard output, compressed with gzip -9n (no name or date inside, so
# the same output gives the same file). The sessions are chosen to show any
# step not rounded to double: margins from 1e-15 to 1e308, products and
# quotients near 1e+300 and 1e-300, subnormals, signed zeros, infinities.
# Where the output changes on purpose, review the diff this test shows, then
# write the new expected output with
#   build/card24 <tests/sessions/NAME.in 2>/dev/null | gzip -9n >tests/sessions/NAME.out.gz
# Usage: session_test.sh CARD24 [ARGS...], as program_test.sh; a runner such
# as qemu or wine may come first.
set -u
. "$(dirname "$0")/test_lib.sh"
[ "$#" -ge 1 ] || { echo "usage: session_test.sh CARD24 [ARGS...]" >&2; exit 2; }
sessions=$(dirname "$0")/sessions
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for input in "$sessions"/*.in; do
  name=$(basename "$input" .in)
  if ! gzip -dc "$sessions/$name.out.gz" >"$work/$name.want"; then
    fail "session $name: no readable $name.out.gz"
    continue
  fi
  run_limited "$@" <"$input" >"$work/$name.got" 2>/dev/null
  status=$?
  # Every session ends with the answer n.
  [ "$status" -eq 0 ] || fail "session $name: status $status, expected 0"
  if ! cmp -s "$work/$name.want" "$work/$name.got"; then
    fail "session $name: the output differs from $name.out.gz (- expected, + printed):
$(diff -u "$work/$name.want" "$work/$name.got" | sed -n '3,42p')"
  fi
done
finish "all sessions"

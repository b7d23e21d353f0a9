#!/usr/bin/env bash
# Runs the program on each session in tests/sessions/ and checks that it
# prints exactly the bytes it always has: the SHA-256 of each session's
# standard output stands beside its input. The sessions are chosen to show
# any step not rounded to double: margins from 1e-15 to 1e308, products and
# quotients near 1e+300 and 1e-300, subnormals, signed zeros, infinities.
# Usage: session_test.sh CARD24 [ARGS...], as program_test.sh.
set -u
. "$(dirname "$0")/test_lib.sh"
[ "$#" -ge 1 ] || { echo "usage: session_test.sh CARD24 [ARGS...]" >&2; exit 2; }
sessions=$(dirname "$0")/sessions
for input in "$sessions"/*.in; do
  name=$(basename "$input" .in)
  want=$(cat "$sessions/$name.sha256")
  got=$(run_limited "$@" <"$input" 2>/dev/null | sha256sum | cut -d' ' -f1)
  [ "$got" = "$want" ] || fail "session $name: output has SHA-256 $got, expected $want"
done
finish "all sessions"

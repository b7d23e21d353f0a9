#!/usr/bin/env bash
# Runs the built program through pipes: exit status, the exact bytes of whole
# sessions, and prompts that reach the reader before the program waits.
# Usage: program_test.sh CARD24 [ARGS...]: the command that runs the program,
# such as build/card24, or an emulator followed by a foreign build of it.
set -u
. "$(dirname "$0")/test_lib.sh"
[ "$#" -ge 1 ] || { echo "usage: program_test.sh CARD24 [ARGS...]" >&2; exit 2; }
card24=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() {
  run_limited "${card24[@]}"
}

title='card24 - every way to make 24 from the four numbers of a card'
numbers='Enter the four numbers on the 24 card (in decimal form):'
margin='Enter a margin of error: '
question='Another 24 card? (y=yes, n=no) '
separator='--------------------------------------------------------'
ended='card24: input ended before the answer n'

# expect NAME INPUT STATUS STDOUT STDERR
expect() {
  local name=$1 input=$2 want_status=$3 want_out=$4 want_err=$5 dir status
  dir=$(mktemp -d "$work/expect.XXXXXX")
  printf '%s' "$input" | run >"$dir/out" 2>"$dir/err"
  status=$?
  [ "$status" -eq "$want_status" ] || fail "$name: status $status, expected $want_status"
  printf '%s' "$want_out" >"$dir/want_out"
  printf '%s' "$want_err" >"$dir/want_err"
  cmp -s "$dir/out" "$dir/want_out" || {
    fail "$name: standard output differs"
    diff "$dir/want_out" "$dir/out" | head -20 >&2
  }
  cmp -s "$dir/err" "$dir/want_err" || {
    fail "$name: standard error differs"
    diff "$dir/want_err" "$dir/err" | head -20 >&2
  }
}

line='8 / (3 - (8 / 3)) = 24'
card3388="$numbers

$margin
$line
$line
$line
$line

4 solutions were found.

$question
$separator
"

expect "one card, answer n" $'3 3 8 8\n0.001\nn\n' 0 "$title

$card3388" ""

expect "two cards, answers Y and N" $'3 3 8 8 0.001\nY\n8 3 8 3 0.001 N' 0 "$title

$card3388$card3388" ""

# Line ends typed on Windows, and the byte that ends text-mode input there:
# every byte reaches the program as it was sent, on every system.
expect "two cards, CRLF line ends" $'3 3 8 8\r\n0.001\r\nY\r\n8 3 8 3 0.001\r\nN\r\n' 0 "$title

$card3388$card3388" ""

expect "a byte 0x1A (Ctrl-Z), then end of input" $'1 2 \x1a 4' 1 "$title

$numbers
$numbers

" "card24: not a number: type the four numbers of the card again
$ended
"

expect "no input at all" "" 1 "$title

$numbers

" "$ended
"

expect "input ends at the margin" "1 2 3 4" 1 "$title

$numbers

$margin
" "$ended
"

expect "bad number, then end of input" "1 2 x 4" 1 "$title

$numbers
$numbers

" "card24: not a number: type the four numbers of the card again
$ended
"

# A number that the end of the input cuts off is reported as on a line of
# its own, and the run ends at the prompt it was read at.
expect "number too large, then end of input" "3 3 8 8 1e400" 1 "$title

$numbers

$margin
" "card24: number too large for a double: type the margin again
$ended
"

# Output that cannot be written: a full device, a closed descriptor. A
# Windows build under wine meets them as Windows' own errors (a full disk,
# an invalid handle), so these apply to it too.
for target in full closed; do
  err=$work/err.$target
  if [ "$target" = full ]; then
    printf '1 2 3 4 0.001 y 1 2 3 4 0.001 n' | run >/dev/full 2>"$err"
  else
    printf '1 2 3 4 0.001 y 1 2 3 4 0.001 n' | run >&- 2>"$err"
  fi
  status=$?
  [ "$status" -eq 1 ] || fail "standard output $target: status $status, expected 1"
  grep -qx 'card24: cannot write standard output: .*' "$err" && [ "$(wc -l <"$err")" -eq 1 ] ||
    fail "standard output $target: stderr '$(cat "$err")'"
done

# A reader that goes away ends the program by SIGPIPE, as it ends other
# tools, with nothing on standard error; where whoever started this test
# ignores SIGPIPE, the program inherits that and reports the failed write.
# Windows has no SIGPIPE: there the failed write ends the program with
# status 1 and a message that says the pipe was closed, never one that
# names another cause. The output is far more than a pipe holds, so the
# program is still writing when the reader leaves.
many_cards=$(for _ in 1 2 3 4 5 6 7 8 9 10; do printf '24 1 1 0 0.001 y\n'; done; printf '1 1 1 1 0 n\n')
printf '%s' "$many_cards" | run 2>"$work/err.pipe" | head -n 1 >/dev/null
status=${PIPESTATUS[1]}
ignored=$(awk '/^SigIgn:/ { print $2 }' /proc/$$/status 2>/dev/null)
if ! posix_only "closed pipe: no SIGPIPE on Windows; its own ending is checked instead"; then
  [ "$status" -eq 1 ] || fail "closed pipe, Windows: status $status, expected 1"
  [ ! -s "$work/err.pipe" ] ||
    [ "$(cat "$work/err.pipe")" = 'card24: cannot write standard output: Broken pipe' ] ||
    fail "closed pipe, Windows: stderr '$(cat "$work/err.pipe")'"
elif (((0x${ignored:-0} >> 12) & 1)); then  # bit 12: signal 13, SIGPIPE
  [ "$status" -eq 1 ] || fail "closed pipe, SIGPIPE ignored: status $status, expected 1"
  grep -qx 'card24: cannot write standard output: .*' "$work/err.pipe" ||
    fail "closed pipe, SIGPIPE ignored: stderr '$(cat "$work/err.pipe")'"
else
  [ "$status" -eq 141 ] || fail "closed pipe: status $status, expected 141 (SIGPIPE)"
  [ ! -s "$work/err.pipe" ] || fail "closed pipe: stderr '$(cat "$work/err.pipe")'"
fi

count=$(printf '1 2 3 4\n0.001\nn\n' | run | grep -c ' = ')
[ "$count" -eq 192 ] || fail "1 2 3 4 printed $count solution lines, expected 192"

# The prompts reach a reader on a pipe while the program waits for input.
coproc DIALOGUE { run 2>/dev/null; }
to=${DIALOGUE[1]}
from=${DIALOGUE[0]}
got=""
for _ in 1 2 3; do
  IFS= read -r -t 10 piece <&"$from" && got+="$piece"$'\n'
done
[ "$got" = "$title"$'\n\n'"$numbers"$'\n' ] || fail "numbers prompt not flushed: '$got'"
printf '3 3 8 8\n' >&"$to"
IFS= read -r -t 10 piece <&"$from"
IFS= read -r -t 10 -N ${#margin} piece <&"$from" || piece="(nothing)"
[ "$piece" = "$margin" ] || fail "margin prompt not flushed: '$piece'"
printf '0.001\nn\n' >&"$to"
exec {to}>&-
wait "$DIALOGUE_PID"
status=$?
[ "$status" -eq 0 ] || fail "interactive session: status $status"

# Standard streams that a shell cannot make, set up by the stream driver
# that the build makes for this test (CARD24_STREAM_DRIVER).
if posix_only "non-blocking pipes, a reset connection and a directory as standard input"; then
  driver=${CARD24_STREAM_DRIVER:-}
  if [ ! -x "$driver" ]; then
    fail "no stream driver: set CARD24_STREAM_DRIVER to the build's tests/card24_stream_driver"
  else
    # A non-blocking pipe that runs dry inside numbers, again and again: the
    # program waits for the rest, and the session comes out whole.
    run_limited "$driver" stdin-nonblocking '3 3 8' ' 8 0.0' $'01\n' 'n' $'\n' -- "${card24[@]}" \
      >"$work/nonblocking.out" 2>"$work/nonblocking.err"
    status=$?
    [ "$status" -eq 0 ] || fail "non-blocking standard input: status $status"
    printf '%s' "$title

$card3388" | cmp -s - "$work/nonblocking.out" || fail "non-blocking standard input: output differs"
    [ ! -s "$work/nonblocking.err" ] ||
      fail "non-blocking standard input: stderr '$(cat "$work/nonblocking.err")'"

    # A non-blocking pipe as standard output, read far slower than written:
    # all of it arrives.
    printf '%s' "$many_cards" | run >"$work/blocking.out"
    printf '%s' "$many_cards" | run_limited "$driver" stdout-nonblocking -- "${card24[@]}" \
      >"$work/slow.out" 2>"$work/slow.err"
    status=$?
    [ "$status" -eq 0 ] || fail "non-blocking standard output: status $status"
    cmp -s "$work/blocking.out" "$work/slow.out" ||
      fail "non-blocking standard output: $(wc -c <"$work/slow.out") bytes of $(wc -c <"$work/blocking.out")"
    [ ! -s "$work/slow.err" ] || fail "non-blocking standard output: stderr '$(cat "$work/slow.err")'"

    # A connection reset inside a number, and a directory, cannot be read:
    # the message says so, with the system's reason.
    run_limited "$driver" stdin-reset '1 2 3 4 0.0' -- "${card24[@]}" >/dev/null 2>"$work/reset.err"
    status=$?
    [ "$status" -eq 1 ] || fail "reset connection: status $status, expected 1"
    grep -qx 'card24: cannot read standard input: .*' "$work/reset.err" &&
      [ "$(wc -l <"$work/reset.err")" -eq 1 ] || fail "reset connection: stderr '$(cat "$work/reset.err")'"
    run <"$work" >/dev/null 2>"$work/directory.err"
    status=$?
    [ "$status" -eq 1 ] || fail "directory as standard input: status $status, expected 1"
    grep -qx 'card24: cannot read standard input: .*' "$work/directory.err" ||
      fail "directory as standard input: stderr '$(cat "$work/directory.err")'"
  fi
fi

finish "all program tests"

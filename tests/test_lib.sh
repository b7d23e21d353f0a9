# shellcheck shell=bash
# Shared by the shell tests: fail records a failure and goes on, finish ends
# the script with the verdict.
failures=0

# Seconds that one run of the program may take before it counts as hanging.
run_limit=${CARD24_RUN_LIMIT:-30}

# run_limited COMMAND...: runs COMMAND with a time limit, and with a size
# limit (in kB) on the files it writes, so that a program that loops fails
# the test instead of hanging it or filling the disk.
run_limited() {
  (
    ulimit -f 65536
    timeout "$run_limit" "$@"
  )
}

# Set to 1 by whoever runs a Windows build through a runner such as wine:
# the tests that only mean something on POSIX systems (signals, /dev/full,
# descriptors made non-blocking) are then skipped, each with its reason.
windows_program=${CARD24_WINDOWS_PROGRAM:-0}

# posix_only WHY: true where a POSIX-only test applies; for a Windows build
# it prints that the test is skipped, and why, and gives false.
posix_only() {
  [ "$windows_program" = 1 ] || return 0
  echo "skipped for the Windows build: $*"
  return 1
}

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# finish WHAT: exits 1 after any failure, else 0 with "WHAT passed".
finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
  fi
  echo "$1 passed"
  exit 0
}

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

# Under wine, wine's own messages stay off standard error, which the tests
# compare, and a prefix that does not exist yet is made before the first
# case, so that wine's note that it made one is not taken for the program's
# (neither Mono nor Gecko is installed into it: the program needs neither).
# The scripts that source this file name the runner in their arguments.
for word; do
  if [ "$windows_program" = 1 ] && [ "$(basename "$word")" = wine ]; then
    export WINEDEBUG=${WINEDEBUG:--all}
    if [ ! -f "${WINEPREFIX:-$HOME/.wine}/system.reg" ]; then
      WINEDLLOVERRIDES=${WINEDLLOVERRIDES-mscoree,mshtml=} timeout 300 wineboot -i >/dev/null 2>&1 ||
        echo "wineboot -i failed: the first cases may fail" >&2
    fi
    break
  fi
done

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

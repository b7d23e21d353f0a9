#!/usr/bin/env bash
# Installs the build into a scratch prefix and runs what was installed: the
# program on one session and the manual page through groff, which must not
# warn. Where cpack and dpkg-dev are at hand, the Debian package must hold the
# same two files. Usage: install_test.sh BUILD_DIR
set -u
build=$1
. "$(dirname "$0")/test_lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null || fail "cmake --install failed"
program=$work/prefix/bin/card24
page=$work/prefix/share/man/man6/card24.6
[ -x "$program" ] || fail "no executable $program"
[ -f "$page" ] || fail "no manual page $page"

out=$(printf '3 3 8 8\n0.001\nn\n' | timeout "$run_limit" "$program")
status=$?
[ "$status" -eq 0 ] || fail "installed program: status $status"
[ "$(grep -c '^8 / (3 - (8 / 3)) = 24$' <<<"$out")" -eq 4 ] || fail "installed program: wrong lines"
grep -qx '4 solutions were found.' <<<"$out" || fail "installed program: no count"

if command -v groff >/dev/null; then
  warnings=$(groff -man -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || fail "groff warns about the manual page: $warnings"
fi

if command -v cpack >/dev/null && command -v dpkg-deb >/dev/null && command -v dpkg-shlibdeps >/dev/null; then
  (cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) ||
    fail "cpack -G DEB failed: $(cat "$work/cpack.log")"
  deb=$(ls "$work"/package/card24_*.deb 2>/dev/null | head -n 1)
  if [ -z "$deb" ]; then
    fail "no package made"
  else
    files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $NF }' | sort | tr '\n' ' ')
    [ "$files" = "./usr/bin/card24 ./usr/share/man/man6/card24.6 " ] || fail "package holds: $files"
    [ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "package section"
    [ "$(dpkg-deb -f "$deb" Package)" = card24 ] || fail "package name"
  fi
fi

finish "install tests"

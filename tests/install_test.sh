#!/usr/bin/env bash
# Installs the build into a scratch prefix and runs what was installed: the
# program on one session and the manual page through groff and mandoc, which
# must not warn. Where cpack, dpkg-dev and file are at hand, the Debian
# package must hold the program, its manual, copyright and changelog where
# Debian puts them for a game, and name the libraries it needs; where lintian
# is, it must find no error and no warning. Each check left out for want of a
# tool says so, and which package brings it. A build that does not link the
# program dynamically (LINK, CMake's CARD24_LINK as configured) makes no
# Debian package: cpack must refuse it.
# Usage: install_test.sh BUILD_DIR LINK
set -u
build=$1
link=${2:-DYNAMIC}
. "$(dirname "$0")/test_lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null || fail "cmake --install failed"
program=$work/prefix/bin/card24
page=$work/prefix/share/man/man6/card24.6
[ -x "$program" ] || fail "no executable $program"
[ -f "$page" ] || fail "no manual page $page"
for doc in copyright changelog; do
  [ -f "$work/prefix/share/doc/card24/$doc" ] || fail "no share/doc/card24/$doc"
done

out=$(printf '3 3 8 8\n0.001\nn\n' | run_limited "$program")
status=$?
[ "$status" -eq 0 ] || fail "installed program: status $status"
[ "$(grep -c '^8 / (3 - (8 / 3)) = 24$' <<<"$out")" -eq 4 ] || fail "installed program: wrong lines"
grep -qx '4 solutions were found.' <<<"$out" || fail "installed program: no count"

# have WHAT COMMAND:PACKAGE...: true where every COMMAND is here; else it
# prints that WHAT is skipped, naming each command missing and its package.
have() {
  local what=$1 tool missing=""
  shift
  for tool; do
    command -v "${tool%%:*}" >/dev/null || missing+=", no ${tool%%:*} (package ${tool#*:})"
  done
  [ -z "$missing" ] && return 0
  echo "skipped: $what${missing}"
  return 1
}

if have "the manual page through groff" groff:groff-base; then
  warnings=$(groff -man -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || fail "groff warns about the manual page: $warnings"
fi
if have "the manual page through mandoc" mandoc:mandoc; then
  warnings=$(mandoc -Tlint "$page" 2>&1)
  [ -z "$warnings" ] || fail "mandoc warns about the manual page: $warnings"
fi

if [ "$link" != DYNAMIC ]; then
  echo "skipped: the Debian package, which a $link build does not make"
  if (cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1); then
    fail "cpack -G DEB made a package of a $link build"
  elif ! grep -q 'CARD24_LINK=DYNAMIC' "$work/cpack.log"; then
    fail "cpack -G DEB refused a $link build without saying why: $(cat "$work/cpack.log")"
  fi
elif have "the Debian package" cpack:cmake dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev file:file; then
  (cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) ||
    fail "cpack -G DEB failed: $(cat "$work/cpack.log")"
  deb=$(ls "$work"/package/card24_*.deb 2>/dev/null | head -n 1)
  if [ -z "$deb" ]; then
    fail "no package made"
  else
    files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $NF }' | sort | tr '\n' ' ')
    want="-rw-r--r-- ./usr/share/doc/card24/changelog.gz -rw-r--r-- ./usr/share/doc/card24/copyright"
    want+=" -rw-r--r-- ./usr/share/man/man6/card24.6.gz -rwxr-xr-x ./usr/games/card24 "
    [ "$files" = "$want" ] || fail "package holds: $files"
    [ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "package section"
    [ "$(dpkg-deb -f "$deb" Package)" = card24 ] || fail "package name"
    depends=$(dpkg-deb -f "$deb" Depends)
    grep -q 'libc6 (>= ' <<<"$depends" || fail "package depends on: '$depends', not on libc6"
    dpkg-deb -x "$deb" "$work/unpacked"
    gzip -dc "$work/unpacked/usr/share/man/man6/card24.6.gz" | cmp -s - "$page" ||
      fail "the packaged manual is not the installed one"
    grep -q '^License: Expat$' "$work/unpacked/usr/share/doc/card24/copyright" ||
      fail "the packaged copyright names no licence"
    out=$(printf '3 3 8 8\n0.001\nn\n' | run_limited "$work/unpacked/usr/games/card24")
    [ "$(grep -c ' = ' <<<"$out")" -eq 4 ] || fail "packaged program: wrong lines"
    if have "lintian on the Debian package" lintian:lintian; then
      # Root is warned against on standard error; the verdict is on stdout.
      tags=$(lintian --pedantic "$deb" 2>/dev/null | grep -E '^[EW]: ')
      [ -z "$tags" ] || fail "lintian: $tags"
    fi
  fi
fi

finish "install tests"

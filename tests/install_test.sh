#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks one thing of what was
# installed:
#   install         the files, and the installed program on one session
#   manual_groff    the manual page through groff, which must not warn
#   manual_mandoc   the manual page through mandoc, which must not warn
#   debian_package  the Debian package made by cpack: the program, its
#                   manual, copyright and changelog where Debian puts them
#                   for a game; and, for a build made as the package is
#                   made, a program that needs the C library alone
#                   (libc.so.6), in a package that depends on libc6 alone
#   debian_lintian  the same package, in which lintian --pedantic finds no
#                   error and no warning
# A check whose tool is missing says so, naming the tool and its package,
# and exits with 77, which ctest counts as skipped. The tools are those that
# configuring found, passed by ctest in CARD24_GROFF, CARD24_MANDOC,
# CARD24_LINTIAN, CARD24_FILE, CARD24_DPKG_SHLIBDEPS and CARD24_READELF; run
# on its own, the test looks for them on PATH. ctest sets CARD24_AS_SHIPPED
# to 0 for a build whose program links more than the package's build does
# (the runtimes of the sanitizers, another C++ library), where the libraries
# that it needs are not checked; run on its own, the test checks them.
# Usage: install_test.sh BUILD_DIR [CHECK]
set -u
build=$1
check=${2:-install}
. "$(dirname "$0")/test_lib.sh"

# tool NAME VARIABLE: the path of NAME as configuring found it, where ctest
# set VARIABLE, or else on PATH; nothing where it is missing.
tool() {
  local found
  if [ -n "${!2+set}" ]; then found=${!2}; else found=$(command -v "$1"); fi
  [ -f "$found" ] && [ -x "$found" ] && echo "$found"
}

# need NAME:PACKAGE[:VARIABLE]...: exits with 77 where any of the tools is
# missing, after a line that names each missing one and its package.
need() {
  local entry name package variable missing=""
  for entry; do
    IFS=: read -r name package variable <<<"$entry"
    [ -n "$(tool "$name" "${variable:-CARD24_NO_VARIABLE}")" ] ||
      missing+=", no $name (package $package)"
  done
  [ -z "$missing" ] && return 0
  echo "skipped: $check${missing}"
  exit 77
}

package_tools=(cpack:cmake dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev:CARD24_DPKG_SHLIBDEPS
               file:file:CARD24_FILE)
case $check in
  install) ;;
  manual_groff) need groff:groff-base:CARD24_GROFF ;;
  manual_mandoc) need mandoc:mandoc:CARD24_MANDOC ;;
  debian_package) need "${package_tools[@]}" readelf:binutils:CARD24_READELF ;;
  debian_lintian) need "${package_tools[@]}" lintian:lintian:CARD24_LINTIAN ;;
  *) echo "install_test.sh: no check $check" >&2; exit 2 ;;
esac

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null || fail "cmake --install failed"
program=$work/prefix/bin/card24
page=$work/prefix/share/man/man6/card24.6
[ -f "$page" ] || fail "no manual page $page"

# make_package: makes the Debian package in the scratch folder and sets deb
# to its path, or to nothing where there is none.
make_package() {
  (cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) ||
    fail "cpack -G DEB failed: $(cat "$work/cpack.log")"
  deb=$(ls "$work"/package/card24_*.deb 2>/dev/null | head -n 1)
}

case $check in
  install)
    [ -x "$program" ] || fail "no executable $program"
    for doc in copyright changelog; do
      [ -f "$work/prefix/share/doc/card24/$doc" ] || fail "no share/doc/card24/$doc"
    done
    out=$(printf '3 3 8 8\n0.001\nn\n' | run_limited "$program")
    status=$?
    [ "$status" -eq 0 ] || fail "installed program: status $status"
    [ "$(grep -c '^8 / (3 - (8 / 3)) = 24$' <<<"$out")" -eq 4 ] || fail "installed program: wrong lines"
    grep -qx '4 solutions were found.' <<<"$out" || fail "installed program: no count"
    ;;
  manual_groff)
    warnings=$("$(tool groff CARD24_GROFF)" -man -ww -z "$page" 2>&1)
    [ -z "$warnings" ] || fail "groff warns about the manual page: $warnings"
    ;;
  manual_mandoc)
    warnings=$("$(tool mandoc CARD24_MANDOC)" -Tlint "$page" 2>&1)
    [ -z "$warnings" ] || fail "mandoc warns about the manual page: $warnings"
    ;;
  debian_package)
    make_package
    if [ -z "$deb" ]; then
      fail "no package made"
    else
      files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $NF }' | sort | tr '\n' ' ')
      want="-rw-r--r-- ./usr/share/doc/card24/changelog.gz -rw-r--r-- ./usr/share/doc/card24/copyright"
      want+=" -rw-r--r-- ./usr/share/man/man6/card24.6.gz -rwxr-xr-x ./usr/games/card24 "
      [ "$files" = "$want" ] || fail "package holds: $files"
      [ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "package section"
      [ "$(dpkg-deb -f "$deb" Package)" = card24 ] || fail "package name"
      dpkg-deb -x "$deb" "$work/unpacked"
      gzip -dc "$work/unpacked/usr/share/man/man6/card24.6.gz" | cmp -s - "$page" ||
        fail "the packaged manual is not the installed one"
      grep -q '^License: Expat$' "$work/unpacked/usr/share/doc/card24/copyright" ||
        fail "the packaged copyright names no licence"
      out=$(printf '3 3 8 8\n0.001\nn\n' | run_limited "$work/unpacked/usr/games/card24")
      [ "$(grep -c ' = ' <<<"$out")" -eq 4 ] || fail "packaged program: wrong lines"
      if [ "${CARD24_AS_SHIPPED:-1}" = 1 ]; then
        # The program needs the C library alone: no C++ runtime library, no
        # libm; and so the package needs libc6 alone.
        needed=$("$(tool readelf CARD24_READELF)" -d "$work/unpacked/usr/games/card24" |
          awk '/\(NEEDED\)/ { print $NF }' | tr '\n' ' ')
        depends=$(dpkg-deb -f "$deb" Depends)
        alone=1
        [ "$needed" = "[libc.so.6] " ] ||
          { fail "the program needs more than libc.so.6: $needed"; alone=0; }
        grep -qE '^libc6 \(>= [^,|]*\)$' <<<"$depends" ||
          { fail "the package depends on '$depends', not on libc6 alone"; alone=0; }
        [ "$alone" = 1 ] &&
          echo "checked: the program needs libc.so.6 alone, the package $depends alone"
      else
        echo "not checked: the libraries that the program needs, for this build links more" \
          "than the package's build does"
      fi
    fi
    ;;
  debian_lintian)
    make_package
    if [ -z "$deb" ]; then
      fail "no package made"
    else
      # Root is warned against on standard error; the verdict is on stdout.
      # An error or a warning fails the test, and so does a lintian that
      # cannot check the package at all.
      report=$("$(tool lintian CARD24_LINTIAN)" --pedantic --fail-on error,warning "$deb" \
        2>"$work/lintian.err")
      status=$?
      tags=$(grep -E '^[EW]: ' <<<"$report")
      [ -z "$tags" ] || fail "lintian: $tags"
      [ "$status" -eq 0 ] || fail "lintian ends with status $status: $(cat "$work/lintian.err")"
    fi
    ;;
esac

finish "install test $check"

# shellcheck shell=bash
# The Windows program: card24.exe cross-built with mingw-w64 for x86_64 in
# both thread models, statically and with warnings as errors, one build
# configured through cmake/mingw-w64.cmake and one with nothing but the
# system name, the compilers and -static. Under wine, in a fresh prefix in
# the scratch folder, each must pass the program and session tests, print
# exactly what the native build prints on the sessions and on random cards,
# and read CRLF input as LF input. The program must need no DLL but
# Windows' own; the ZIP must be made without the Debian package's staging,
# and hold its four files, the text files with CRLF line ends, a README
# that names only those, and texts with no example of a Unix shell.
# Sourced by .ci/run after .ci/cross.sh (whose cross_check it uses); .ci/run
# sets scratch, jobs and native (the native binary) and gives random_cards,
# unpack_zip, readme_names_held and crlf_only.
: "${scratch:?set by .ci/run}" "${jobs:?set by .ci/run}" "${native:?set by .ci/run}"

echo "== Windows: x86_64-w64-mingw32-g++, posix and win32 threads, static"
timeout 600 cmake -S . -B "$scratch/windows-posix" -DCMAKE_SYSTEM_NAME=Windows \
  -DCMAKE_CXX_COMPILER=x86_64-w64-mingw32-g++-posix -DCMAKE_EXE_LINKER_FLAGS=-static \
  -DCARD24_WERROR=ON >/dev/null
timeout 600 cmake -S . -B "$scratch/windows-win32" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
  -DCARD24_MINGW_THREADS=win32 -DCARD24_WERROR=ON >/dev/null
for threads in posix win32; do
  timeout 900 cmake --build "$scratch/windows-$threads" -j "$jobs" >/dev/null
  # Static: the program needs no DLL but Windows' own. Relocatable (ASLR)
  # and with data that cannot run (NX), as the linker makes it by default.
  timeout 60 x86_64-w64-mingw32-objdump -p "$scratch/windows-$threads/card24.exe" >"$scratch/windows.pe"
  dlls=$(awk '/DLL Name:/ { print $3 }' "$scratch/windows.pe" | sort | tr '\n' ' ')
  [ "$dlls" = "ADVAPI32.dll KERNEL32.dll msvcrt.dll " ] || {
    echo "card24 CI: the $threads card24.exe needs other DLLs: $dlls" >&2
    exit 1
  }
  grep -q 'DYNAMIC_BASE' "$scratch/windows.pe" && grep -q 'NX_COMPAT' "$scratch/windows.pe" || {
    echo "card24 CI: the $threads card24.exe is not relocatable (ASLR) or not NX" >&2
    exit 1
  }
done

# One prefix, initialised once: wine's start-up is the slow part. Without a
# display, nothing may wait for a dialogue; mono and gecko are not needed.
export WINEPREFIX=$scratch/wine WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
timeout 300 wineboot -i >"$scratch/wineboot.log" 2>&1 || {
  cat "$scratch/wineboot.log" >&2
  echo "card24 CI: wineboot could not make a wine prefix" >&2
  exit 1
}

# Random cards, the same for every run, each answered y but the last.
random_cards 400 | awk '{ print $0, NR < 400 ? "y" : "n" }' >"$scratch/random.in"

export CARD24_WINDOWS_PROGRAM=1
for threads in posix win32; do
  exe=$scratch/windows-$threads/card24.exe
  cross_check "windows-$threads" timeout 60 wine "$exe"
  echo "-- windows-$threads: random cards and CRLF input"
  timeout 60 "$native" <"$scratch/random.in" >"$scratch/native.out" 2>&1 || true
  timeout 60 wine "$exe" <"$scratch/random.in" >"$scratch/windows.out" 2>&1 || true
  cmp -s "$scratch/native.out" "$scratch/windows.out" || {
    echo "card24 CI: windows-$threads prints other bytes than the native build on random cards:" >&2
    diff "$scratch/native.out" "$scratch/windows.out" | head -20 >&2
    exit 1
  }
  for input in tests/sessions/*.in "$scratch/random.in"; do
    timeout 60 "$native" <"$input" >"$scratch/native.out" 2>&1 || true
    sed 's/$/\r/' "$input" | timeout 60 wine "$exe" >"$scratch/windows.out" 2>&1 || true
    cmp -s "$scratch/native.out" "$scratch/windows.out" || {
      echo "card24 CI: windows-$threads reads CRLF input of $input otherwise than LF:" >&2
      diff "$scratch/native.out" "$scratch/windows.out" | head -20 >&2
      exit 1
    }
  done
done
unset CARD24_WINDOWS_PROGRAM

echo "-- the ZIP"
(cd "$scratch/windows-win32" && timeout 300 cpack -G ZIP >"$scratch/cpack-zip.log")
# The ZIP is made without the Debian package's staging.
if grep -i 'debian' "$scratch/cpack-zip.log" >&2; then
  echo "card24 CI: cpack -G ZIP runs a step of the Debian package" >&2
  exit 1
fi
unpack_zip card24-VERSION-win64.zip "$scratch/zip" "$scratch"/windows-win32/card24-*-win64.zip
folder=${zip_folder:?set by unpack_zip}
files=${zip_files:?set by unpack_zip}
want="./$folder/LICENSE.txt ./$folder/README.txt ./$folder/card24.exe ./$folder/card24.txt "
[ "$files" = "$want" ] || {
  echo "card24 CI: the ZIP holds $files; expected $want" >&2
  exit 1
}
# The manual as text: its sections, and no overstruck characters left.
grep -q $'^EXIT STATUS\r$' "$scratch/zip/$folder/card24.txt" &&
  ! grep -q $'\b' "$scratch/zip/$folder/card24.txt" || {
  echo "card24 CI: card24.txt in the ZIP is not the manual as plain text" >&2
  exit 1
}
crlf_only "Windows ZIP" "$scratch/zip/$folder"/{LICENSE,README,card24}.txt
# The README is the Windows users' own: each file it names is in the ZIP, and
# it sends no one to man or to the documents of the source tree.
readme_names_held "Windows ZIP" "$scratch/zip/$folder/README.txt"
if grep -qE '\bman card24|doc/' "$scratch/zip/$folder/README.txt" ||
  ! grep -q 'card24\.txt' "$scratch/zip/$folder/README.txt"; then
  echo "card24 CI: README.txt in the ZIP is not the Windows users' own text" >&2
  exit 1
fi
# The texts are for a Windows user: no example of a Unix shell, and no
# word of what the ZIP does not hold (another manual page, the web page);
# the source is named in the words of the source tree's README.md. The
# Windows manual passes mandoc's and groff's checks as the Unix one does.
for text in README card24; do
  if grep -nE '\$ card24|\| *grep|\bhead -n|status 141|\bprintf .[0-9]|\bman card24|\(3\)|SIGPIPE|card24\.html|web page|browser' \
    "$scratch/zip/$folder/$text.txt" >&2; then
    echo "card24 CI: $text.txt in the ZIP has the lines above, which a Windows user cannot follow" >&2
    exit 1
  fi
done
for readme in README.md "$scratch/zip/$folder/README.txt"; do
  tr -s '\r\n' '  ' <"$readme" | grep -q 'the card24 source tree' || {
    echo "card24 CI: $(basename "$readme") does not name the card24 source tree" >&2
    exit 1
  }
done
warnings=$(timeout 60 mandoc -Tlint "$scratch/windows-win32/card24-windows.6" 2>&1
  timeout 60 groff -man -ww -z "$scratch/windows-win32/card24-windows.6" 2>&1)
[ -z "$warnings" ] || {
  echo "card24 CI: mandoc or groff warns about the Windows manual page: $warnings" >&2
  exit 1
}
out=$(printf '3 3 8 8 0.001 n\n' | timeout 60 wine "$scratch/zip/$folder/card24.exe" || true)
[ "$(grep -c '^8 / (3 - (8 / 3)) = 24$' <<<"$out")" -eq 4 ] || {
  echo "card24 CI: the card24.exe in the ZIP does not solve 3 3 8 8" >&2
  exit 1
}
echo "$folder.zip: $files"
timeout 60 wineserver -k || true
unset WINEPREFIX WINEDEBUG WINEDLLOVERRIDES

#!/usr/bin/env bash
# Checks that no code of the tests can stand in for the program's. The
# linker keeps one definition of each name: where a test, a fuzzer, a
# benchmark or a helper of theirs defines a function that the program
# defines too, the program's own calls in that test's program may go to the
# copy, and the tests pass on a program that is not the one shipped. Rules:
#   1. Only the program's own sources open the namespace card24 or define a
#      name in it by its qualified name (card24::name(...) {): every other
#      C++ file of the tree (tests/, fuzz/, bench/, the page's tests) keeps
#      its definitions in card24_test or another namespace of its own, and
#      only calls, names and imports (using) what card24 holds. The files
#      are read without their comments and literals, each declaration on
#      its own line as clang-format writes it.
#   2. Every strong definition of the support library (code or data, not
#      weak) is in the namespace card24_test, as nm lists what it defines
#      with external linkage.
#   3. No name that the support library defines is defined by the
#      program's libraries as well, unless both define it weak: one inline
#      function or template of a header that both include.
#   4. A name of the project's that more than one object file defines
#      (weak, as rule 3 lets it be) has one body in all of them: the same
#      instructions and the same symbols referred to (objdump -d -r, with
#      offsets into a section left out, which depend on what else the file
#      holds), and, for data, the same size (nm -S). An inline function of
#      one name but another body, in a file of the tests, would otherwise
#      stand in for the program's wherever the linker keeps the tests' copy.
#      The names of the C++ library (std::, __gnu_cxx::) and of the C
#      library's headers (__name) are left out: no test defines them, and
#      their code varies from file to file with what else each declares.
# Rules 2 to 4 read each side as its libraries as built and the objects of
# their sources compiled at -O0 (with g++, -fkeep-inline-functions too), so
# that inline functions are there even where the build inlined them all;
# tests/CMakeLists.txt makes those objects, and rule 4 compares those alone
# (a library as built may have inlined one call and not another). What nm
# cannot see, an inline function of a header of the tests that no source of
# the support library calls, rule 1 covers where it is in card24.
# Usage: symbols_test.sh NM OBJDUMP TREE OWN... -- SUPPORT_FILE... -- PROGRAM_FILE...
#   TREE is the source tree; each OWN, a folder or a file under it, is
#   the program's own (src, say); each FILE is a library or an object file.
set -u
nm=$1 objdump=$2 tree=$3
shift 3
own=() support=()
while [ "$#" -gt 0 ] && [ "$1" != -- ]; do
  own+=("$1")
  shift
done
shift
while [ "$#" -gt 0 ] && [ "$1" != -- ]; do
  support+=("$1")
  shift
done
shift
. "$(dirname "$0")/test_lib.sh"

# No tool, no check: that fails, as a check that cannot run must.
for tool in "$nm" "$objdump"; do
  if [ -z "$tool" ] || [ ! -x "$tool" ]; then
    echo "FAIL: symbols: nm or objdump (package binutils) is not found: '$tool'" >&2
    exit 1
  fi
done

work=$(mktemp -d)
# indented PREFIX: each line of the standard input on a line of its own,
# indented, without PREFIX at its start.
indented() {
  awk -v prefix="$1" '{
    if (prefix != "" && index($0, prefix) == 1) $0 = substr($0, length(prefix) + 1)
    printf "\n  %s", $0
  }'
}
trap 'rm -rf "$work"' EXIT

# Rule 1. Every C++ file of the tree but the program's own, outside build
# trees (a folder with a CMakeCache.txt), hidden folders and node_modules.
prune=(-name '.?*' -o -name node_modules -o -exec sh -c 'test -e "$1/CMakeCache.txt"' sh '{}' ';')
for path in "${own[@]}"; do
  prune+=(-o -path "$tree/$path")
done
find "$tree" -mindepth 1 \( "${prune[@]}" \) -prune -o -type f \
  \( -name '*.h' -o -name '*.hh' -o -name '*.hpp' -o -name '*.c' -o -name '*.cc' \
  -o -name '*.cpp' -o -name '*.cxx' -o -name '*.inc' -o -name '*.ipp' \) -print | sort >"$work/files"
[ -s "$work/files" ] || fail "no C++ file found in $tree outside ${own[*]}"
tr '\n' '\0' <"$work/files" | xargs -0 awk '
  # The code of a line, without its comments and the insides of its
  # literals (a comment may span lines).
  FNR == 1 { inComment = 0 }
  {
    code = ""
    line = $0
    while (line != "") {
      if (inComment) {
        at = index(line, "*/")
        if (at == 0) break
        line = substr(line, at + 2)
        inComment = 0
        code = code " "
        continue
      }
      c = substr(line, 1, 1)
      two = substr(line, 1, 2)
      if (two == "//") break
      if (two == "/*") { inComment = 1; line = substr(line, 3); continue }
      if (c == "\"" || c == "\047") {
        rest = substr(line, 2)
        while (rest != "" && substr(rest, 1, 1) != c)
          rest = substr(rest, substr(rest, 1, 1) == "\\" ? 3 : 2)
        code = code c c
        line = substr(rest, 2)
        continue
      }
      code = code c
      line = substr(line, 2)
    }
    opens = code ~ /(^|[^A-Za-z0-9_])namespace[ \t]+card24([ \t]*(\{|::)|[ \t]*$)/ &&
            code !~ /(^|[^A-Za-z0-9_])using[ \t]+namespace[ \t]/
    # A type, then the qualified name of a function (or an operator, or a
    # specialization) or of a variable, then what begins its definition.
    defines = 0
    if (match(code, /^[ \t]*[A-Za-z_][A-Za-z0-9_:<>,*& \t]*[ \t*&>]card24::([A-Za-z_][A-Za-z0-9_]*::)*(~?[A-Za-z_][A-Za-z0-9_]*(<[^()]*>)?|operator[^(]*)[ \t]*[({=;[]/)) {
      prefix = code
      sub(/card24::.*/, "", prefix)
      defines = prefix !~ /<<|(^|[^A-Za-z0-9_])(return|throw|else|case|delete|new|using|goto|sizeof|co_return|co_yield)[ \t]/
    }
    # A constructor or destructor, which has no type: card24::T::T(.
    if (match(code, /^[ \t]*card24::[A-Za-z0-9_:~]+[ \t]*\(/)) {
      name = substr(code, RSTART, RLENGTH)
      sub(/^[ \t]*/, "", name)
      sub(/[ \t]*\($/, "", name)
      n = split(name, parts, "::")
      sub(/^~/, "", parts[n])
      defines = defines || (n >= 3 && parts[n] == parts[n - 1])
    }
    if (opens || defines) print FILENAME ":" FNR ": " $0
  }' >"$work/tree" || fail "awk cannot read the files of $tree"
[ ! -s "$work/tree" ] ||
  fail "outside the program's own sources (${own[*]}), code opens the namespace card24 or" \
    "defines a name in it; a test's own definitions go in card24_test:$(indented "$tree/" <"$work/tree")"

# defined FILE...: "TYPE MANGLED SIZE DEMANGLED", separated by tabs, for
# each symbol that FILE defines with external linkage, one a line (SIZE -
# where nm gives none). The same nm on the same files in symbol table order
# (-p) lists the same symbols in the same order with and without -C, so
# that line n of the one is line n of the other.
defined() {
  "$nm" -P -p -S --defined-only --extern-only "$@" >"$work/mangled" || return 1
  "$nm" -P -p -S -C --defined-only --extern-only "$@" >"$work/demangled" || return 1
  paste -d '\t' "$work/mangled" "$work/demangled" | awk -F '\t' -v OFS='\t' '
    # An archive member or an object file is named on a line of its own,
    # which ends with a colon.
    { n = split($1, mangled, " ") }
    n < 2 || $1 ~ /:$/ { next }
    {
      # The demangled name may hold blanks; the fields after it are those
      # after the mangled name.
      demangled = $2
      for (i = 2; i <= n; ++i) sub(/ [^ ]*$/, "", demangled)
      print mangled[2], mangled[1], (n >= 4 ? mangled[4] : "-"), demangled
    }'
}

defined "${support[@]}" >"$work/support" || fail "$nm cannot read the support library"
defined "$@" >"$work/program" || fail "$nm cannot read the program's libraries"
[ -s "$work/support" ] || fail "$nm lists no symbol that the support library defines"
[ -s "$work/program" ] || fail "$nm lists no symbol that the program's libraries define"

# Rule 2. Weak: W and V (and w, v), and the GNU unique symbols (u), which
# the linker merges as it does weak ones.
strong_elsewhere=$(awk -F '\t' '$1 !~ /^[WVwvu]$/ && $4 !~ /^card24_test::/ { print $4 }' \
  "$work/support" | sort -u)
[ -z "$strong_elsewhere" ] ||
  fail "the support library defines outside the namespace card24_test:$(indented "" <<<"$strong_elsewhere")"

# Rule 3.
clashes=$(awk -F '\t' '
  NR == FNR { program[$2] = program[$2] $1; next }
  ($2 in program) && !($1 ~ /^[WVwvu]$/ && program[$2] ~ /^[WVwvu]+$/) { print $4 }
  ' "$work/program" "$work/support" | sort -u)
[ -z "$clashes" ] ||
  fail "the support library and the program's libraries both define:$(indented "" <<<"$clashes")"

# Rule 4, over the object files of both sides (the libraries as built, at
# their own optimization, may differ in what they inlined).
objects=()
for file in "${support[@]}" "$@"; do
  case $file in
    *.a | *.lib) ;;
    *) objects+=("$file") ;;
  esac
done
[ "${#objects[@]}" -gt 0 ] || fail "no object file is given, only libraries"
for file in "${objects[@]}"; do
  defined "$file" >"$work/one" || fail "$nm cannot read $file"
  awk -v file="$file" -v OFS='\t' '{ print $0, file }' "$work/one"
done >"$work/objects"
# MANGLED and DEMANGLED, for each name of the project's (above) that more
# than one object file defines. clang, for one, calls a function of the C++
# library where the file declares that nothing it calls throws, and
# otherwise invokes it, so that the library's code differs between files.
awk -F '\t' -v OFS='\t' '
  $2 !~ /^_ZZ?N?[KVRO]*(S[tabsiod]|9__gnu_cxx|10__cxxabiv1)/ && $2 !~ /^(__|DW\.ref\.)/ {
    n[$2]++; demangled[$2] = $4
  }
  END { for (name in n) if (n[name] > 1) print name, demangled[name] }' "$work/objects" \
  >"$work/shared"
sizes=$(awk -F '\t' '
  NR == FNR { shared[$1] = 1; next }
  ($2 in shared) {
    if (!($2 in size)) { size[$2] = $3; first[$2] = $5 }
    else if (size[$2] != $3 && !($2 in told)) {
      told[$2] = 1
      print $4 " (sizes " size[$2] " in " first[$2] ", " $3 " in " $5 ")"
    }
  }' "$work/shared" "$work/objects" | sort -u)
[ -z "$sizes" ] ||
  fail "names defined at different sizes in two object files:$(indented "" <<<"$sizes")"
"$objdump" -d -r "${objects[@]}" >"$work/code" || fail "$objdump cannot read the object files"
bodies=$(awk '
  NR == FNR { split($0, pair, "\t"); shared[pair[1]] = pair[2]; next }
  # A file begins with its name; a function with its address and name.
  /:[ \t]+file format / { body(); file = $0; sub(/:[ \t]+file format .*/, "", file); next }
  /^[0-9a-f]+ <[^>]*>:$/ {
    body(); name = $2; gsub(/^<|>:$/, "", name); text = ""; next
  }
  /^Disassembly of section/ || /^$/ { body(); next }
  name != "" {
    line = $0
    # An offset into a section (a string literal, say), the number in a
    # local label (clang numbers the constants of a function by the function),
    # and the nearest symbol that objdump names after an address depend on
    # the rest of the file.
    if (match(line, /R_[A-Z0-9_]+[ \t]+\..*$/)) {
      target = substr(line, RSTART, RLENGTH)
      sub(/([+-]0x[0-9a-f]+)+$/, "", target)
      gsub(/[0-9]+/, "", target)
      line = substr(line, 1, RSTART - 1) target
    } else {
      sub(/ <[^>]*>$/, "", line)
    }
    text = text line "\n"
  }
  END { body() }
  function body() {
    if (name in shared) {
      if (!(name in code)) { code[name] = text; first[name] = file }
      else if (code[name] != text && !(name in told)) {
        told[name] = 1
        print shared[name] " (in " first[name] " and " file ")"
      }
    }
    name = ""
  }' "$work/shared" "$work/code" | sort -u)
[ -z "$bodies" ] ||
  fail "names defined with different bodies in two object files:$(indented "" <<<"$bodies")"

finish "symbols test"

# shellcheck shell=bash
# The browser page: card24.html built with emscripten (the README's two
# commands, with warnings as errors), then checked in two ways.
# - Under node (web/module_test.js; Debian's emscripten depends on nodejs),
#   the page's own WebAssembly module reads and searches a table of cards,
#   1000 random ones (whole numbers and fractions, at margins from 0 to 1)
#   and bad fields: it must give exactly the lines and the count line that
#   the native program prints, and the messages of the console's reader;
#   with the pairing form, the same lines first and then as many as its
#   count says, and with the ways too, every line in exactly one way; and
#   5 5 5 5, 1 2 3 4 and 4 7 8 8 as a player asks for them.
# - In headless Chromium (web/page_test.py, one browser for all of it), what
#   needs a browser: the table opened by its links, each solved by the time
#   the page's load event fires; 100 random cards through the form at phone
#   width, and a card typed with the keyboard alone, each put into the
#   address; bad fields, a NUL among them; a link's numbers split where the
#   console splits them; the note on cards with no line, at the margins
#   that let no double count and at the least that lets 24 count; the lines
#   copied as the console's; the list's name; each line once; the pairing
#   form and the ways, by their links and checkboxes, and the offer of the
#   pairing form's lines where the four forms give none; dealt cards; the
#   contrast of the controls in both colour schemes; the
#   Content-Security-Policy refusing what it must; no sideways scrolling on
#   a phone, and no error logged. Sixteen pages dumped at once, with no
#   virtual time, must all show their count line.
# The installed files are checked, and the ZIP: its files, its README's
# text, and the same bytes from a second build of the commit. Screenshots
# at desktop and phone width, light and dark, are kept with the page in a
# folder that outlives the run, whose path is printed.
# Sourced by .ci/run, which sets scratch, jobs and native (the native binary)
# and gives random_cards, unpack_zip and readme_names_held.
: "${scratch:?set by .ci/run}" "${jobs:?set by .ci/run}" "${native:?set by .ci/run}"

echo "== web page: emscripten, node and headless Chromium"
web_started=$SECONDS
web_build=$scratch/web
web_test=$scratch/web-test
mkdir -p "$web_test"
# The build finds Debian's acorn for emscripten's optimizer by itself: no
# NODE_PATH from outside.
(
  unset NODE_PATH
  timeout 600 emcmake cmake -S . -B "$web_build" -DCARD24_WERROR=ON >"$web_test/configure.log" 2>&1 ||
    { cat "$web_test/configure.log" >&2; exit 1; }
  timeout 900 cmake --build "$web_build" -j "$jobs" >"$web_test/build.log" 2>&1 ||
    { cat "$web_test/build.log" >&2; exit 1; }
)
page=$web_build/web/card24.html
[ -f "$page" ] || {
  echo "card24 CI: the web build made no web/card24.html" >&2
  exit 1
}
# One file: it names nothing to load, and its own rules forbid loading, let
# no form be sent and run no code but its own (that they are kept is tried
# in Chromium below).
web_policy=$(grep -o 'http-equiv="Content-Security-Policy" content="[^"]*"' "$page" || true)
if grep -qiE '<(script|link|img|iframe|source)[^>]* (src|href)=' "$page" ||
  ! grep -q "default-src 'none'" <<<"$web_policy" || ! grep -q "form-action 'none'" <<<"$web_policy" ||
  grep -qE "'unsafe-(eval|inline)'" <<<"$web_policy"; then
  echo "card24 CI: card24.html loads other files, or its Content-Security-Policy is not" \
    "default-src 'none' and form-action 'none' without 'unsafe-eval' and 'unsafe-inline':" \
    "${web_policy:-none}" >&2
  exit 1
fi
echo "card24.html: $(wc -c <"$page") bytes"

# web_fail ARGS...: a helper of this script called otherwise than it says.
web_fail() {
  echo "card24 CI: .ci/web.sh: ${FUNCNAME[1]} $*: not the arguments it takes" >&2
  exit 1
}

# web_native CARDS: what the page shows for each card of the file CARDS (its
# five texts a line, a tab between them, each of them read by the native
# program as it is): the native program's lines and count line, and no
# message, in the form of web/module_test.js, from one run of the program.
web_native() {
  [ $# -eq 1 ] && [ -f "$1" ] || web_fail "$@"
  awk -F '\t' -v cards="$(wc -l <"$1")" '{ $1 = $1; print $0, (NR < cards ? "y" : "n") }' "$1" |
    timeout 120 "$native" | awk -F '\t' '
      NR == FNR { $1 = $1; card[NR] = $0; next }
      $0 == "Enter a margin of error: " { print "== " card[++n]; lines = 1; next }
      lines && $0 == "" { getline; print "count: " $0; print "errors: ||||"; lines = 0; next }
      lines { print }' "$1" -
}

# web_link NAME VALUE...: the query of a link with these values, encoded as
# a form encodes them (Python's urllib).
web_link() {
  [ $# -ge 2 ] && [ $(($# % 2)) -eq 0 ] || web_fail "$@"
  python3 -c 'import sys, urllib.parse
print(urllib.parse.urlencode(list(zip(sys.argv[1::2], sys.argv[2::2]))))' "$@"
}

# Random cards of 1 to 13, the same in every run: web_random COUNT SEED.
web_random() {
  [ $# -eq 2 ] || web_fail "$@"
  awk -v count="$1" -v seed="$2" 'BEGIN {
    srand(seed)
    for (card = 1; card <= count; card++)
      printf "%d %d %d %d\n", int(rand() * 13) + 1, int(rand() * 13) + 1, int(rand() * 13) + 1,
        int(rand() * 13) + 1
  }'
}

# The table: cards that show how the search and the number format behave.
web_table=(
  "3 3 8 8 0.001"
  "1 2 3 4 0.001"
  "1 1 1 11 0.001"
  "1 5 5 5 0.0001"
  "0 -0 4 6 0.001"
  "1.5 2.5 0.5 6 0.001"
  "2.4 0.1 10 100 0.001"
  "1e300 1e300 24 1 0.001"
  "0.000012345678 0.000012345678 24 1 0.001"
  "3 3 8 8 0"
  "1 2 3 4 -1"
  "6 6 6 6 1000"
)

echo "-- the module under node"
web_cards=$web_test/node-cards
{
  printf '%s\n' "${web_table[@]}"
  random_cards 1000
} | tr ' ' '\t' >"$web_cards"
web_native "$web_cards" >"$web_test/node-expected"
# Fields that do not read, and their messages; a NUL is a character that
# is not a number.
web_bad_fields=(
  $'1e400\tabc\t3\t4\t0.001' "number too large for a double|not a number|||"
  $'3\t3\t8\t8\t-1e999' "||||number too large for a double"
  $'\t 3 \t8\t8\t0.001' "type a number||||"
  $'3x\t3 8\t-\t1e\t.' "not a number|one number to a field|not a number|not a number|not a number"
  $'+\t1e+\t 4\t8 \t0.001x' "not a number|not a number|||not a number"
  # The console's white space around a number, and no other: a no-break
  # space (UTF-8 C2 A0) is no white space there.
  $'\v3\f\t3\r\t8\t8\t0.001\xc2\xa0' "||||not a number"
)
for ((i = 0; i < ${#web_bad_fields[@]}; i += 2)); do
  echo "${web_bad_fields[i]}" >>"$web_cards"
  printf '== %s\ncount: \nerrors: %s\n' "${web_bad_fields[i]//$'\t'/ }" "${web_bad_fields[i + 1]}" \
    >>"$web_test/node-expected"
done
printf '1\0\t2\t3\t4\t0.001\n' >>"$web_cards"
printf '== 1\0 2 3 4 0.001\ncount: \nerrors: not a number||||\n' >>"$web_test/node-expected"
timeout 120 node web/module_test.js "$page" <"$web_cards" >"$web_test/node-shown"
cmp -s "$web_test/node-expected" "$web_test/node-shown" || {
  echo "card24 CI: the page's module under node gives other text than expected:" >&2
  diff -a "$web_test/node-expected" "$web_test/node-shown" | head -30 >&2
  exit 1
}
echo "$(grep -c '^== ' "$web_test/node-shown") cards, the same lines and counts as the native" \
  "program: $(grep -c ' = ' "$web_test/node-shown") lines"

# web_module A B C D MARGIN CHOICES: what the page's module gives for that
# card with CHOICES ("pairs", "ways" or "pairs ways"), as
# web/module_test.js writes it.
web_module() {
  [ $# -eq 6 ] || web_fail "$@"
  printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$@" | timeout 60 node web/module_test.js "$page"
}

echo "-- the pairing form and the ways, under node"
# The same cards with the pairing form: the console's lines first, as they
# were, then the pairing form's, as many as its count says.
awk '{ print $0 "\tpairs" }' "$web_cards" |
  timeout 120 node web/module_test.js "$page" >"$web_test/node-pairs"
awk '
  /^== / { print; n = 0; next }
  /^count: / { count = $0; next }
  /^pairs: / { for (i = 1; i <= n - $2; i++) print line[i]; print count; count = ""; next }
  /^errors: / {
    if (count != "") { for (i = 1; i <= n; i++) print line[i]; print count; count = "" }
    print
    next
  }
  { line[++n] = $0 }' "$web_test/node-pairs" >"$web_test/node-pairs-console"
cmp -s "$web_test/node-expected" "$web_test/node-pairs-console" || {
  echo "card24 CI: with the pairing form, the module does not give the console's lines first:" >&2
  diff -a "$web_test/node-expected" "$web_test/node-pairs-console" | head -30 >&2
  exit 1
}
# And with the ways too: every line of both forms is in exactly one way.
awk '{ print $0 "\tpairs ways" }' "$web_cards" |
  timeout 120 node web/module_test.js "$page" >"$web_test/node-ways"
awk -F '\t' '
  /^== / { card = $0; lines = 0; ways = 0; next }
  NF == 2 { lines += $1; ways++; next }
  /^count: [0-9]/ { split($0, words, " "); count = words[2]; next }
  /^pairs: / { count += substr($0, 8); next }
  /^ways: / {
    if (lines != count || ways != substr($0, 7) + 0) {
      print "card24 CI: with the ways, " card " has " ways " ways of " lines " lines, for " count
      exit 1
    }
  }' "$web_test/node-ways" >&2 || exit 1
# What a player asks for: the line that 5 5 5 5 lacks, the 192 lines of
# 1 2 3 4 first and then the pairing form's, and the 6 ways of 4 7 8 8.
[ "$(web_module 5 5 5 5 0.001 pairs | sort | uniq -c | sed 's/^ *//' | sort)" = "$(printf '%s\n' \
  "24 (5 * 5) - (5 / 5) = 24" "1 == 5 5 5 5 0.001" "1 count: 0 solutions were found." \
  "1 errors: ||||" "1 pairs: 24" | sort)" ] || {
  echo "card24 CI: the module does not give 5 5 5 5 (5 * 5) - (5 / 5) = 24 with the pairing form" >&2
  exit 1
}
printf '1\t2\t3\t4\t0.001\n' >"$web_test/card"
cmp -s <(web_native "$web_test/card" | sed -n '2,193p') \
  <(web_module 1 2 3 4 0.001 pairs | sed -n '2,193p') &&
  [ "$(web_module 1 2 3 4 0.001 pairs | grep -c '^(. . .) . (. . .) = 24$')" = 50 ] || {
  echo "card24 CI: with the pairing form, 1 2 3 4 does not give its 192 lines and then 50" >&2
  exit 1
}
web_ways_4788=$(printf '%s\n' "== 4 7 8 8 0.001" \
  $'8\t((4 + 7) - 8) * 8 = 24' $'8\t(4 + (7 - 8)) * 8 = 24' $'4\t4 * (7 - (8 / 8)) = 24' \
  $'8\t((4 - 8) + 7) * 8 = 24' $'4\t(4 - (8 - 7)) * 8 = 24' $'4\t(7 - (8 - 4)) * 8 = 24' \
  "count: 36 solutions were found." "ways: 6" "errors: ||||")
[ "$(web_module 4 7 8 8 0.001 ways)" = "$web_ways_4788" ] || {
  echo "card24 CI: the module does not give the 6 ways of 4 7 8 8:" >&2
  web_module 4 7 8 8 0.001 ways >&2
  exit 1
}
echo "$(grep -c '^== ' "$web_test/node-pairs") cards with the pairing form and with the ways:" \
  "$(grep -c '^pairs: [1-9]' "$web_test/node-pairs") with lines of that form," \
  "$(awk -F '\t' 'NF == 2' "$web_test/node-ways" | wc -l) ways in all"

echo "-- a player's own answer, under node"
# The text goes in with its byte length: a NUL and the signs beyond ASCII
# reach the judge as typed, and its sentence comes back whole.
web_answers=$(printf '%s\n' \
  '["checkAnswer", "8/(3-8/3)", [3, 3, 8, 8, 0.001]]' \
  '["checkAnswer", "8/(3-8/3)", [3, 3, 8, 8, 0]]' \
  '["checkAnswer", "8 \u00f7 (3 \u2212 8 \u00f7 3)", [3, 3, 8, 8, 0.001]]' \
  '["checkAnswer", "8/(3-8/3)\u0000", [3, 3, 8, 8, 0.001]]' \
  '["checkAnswer", "\u00d7 8", [3, 3, 8, 8, 0.001]]' |
  timeout 60 node web/module_runner.js "$page")
[ "$web_answers" = "$(printf '%s\n' \
  '{"right":true,"message":"Right: it makes 24."}' \
  '{"right":false,"message":"It makes 23.99999999999999, not 24 within the margin."}' \
  '{"right":true,"message":"Right: it makes 24."}' \
  '{"right":false,"message":"Not an expression: the reading stops at character 10, a character that does not fit there."}' \
  '{"right":false,"message":"Not an expression: the reading stops at character 1, \"×\"."}')" ] || {
  echo "card24 CI: the module judges answers otherwise than expected:" >&2
  echo "$web_answers" >&2
  exit 1
}

echo "-- sixteen pages dumped at once"
# Each in a browser of its own, with no virtual time: the page has only its
# load event to be read by, as a crawler or a preview reads it.
mapfile -t web_dumped < <(printf '%s\n' "${web_table[@]}"; web_random 4 16 | sed 's/$/ 0.001/')
web_sandbox=()
# Chromium's sandbox refuses to start as root.
[ "$(id -u)" -ne 0 ] || web_sandbox=(--no-sandbox)
for i in "${!web_dumped[@]}"; do
  read -r -a fields <<<"${web_dumped[i]}"
  printf '%s\t%s\t%s\t%s\t%s\n' "${fields[@]}" >"$web_test/dump-$i.card"
  (
    mkdir "$web_test/dump-$i"
    timeout 120 chromium --headless --disable-gpu --no-first-run "${web_sandbox[@]}" \
      --user-data-dir="$web_test/dump-$i" --dump-dom \
      "file://$page?$(web_link card "${fields[*]:0:4}" margin "${fields[4]}")" \
      >"$web_test/dump-$i.html" 2>"$web_test/dump-$i.log"
  ) &
done
wait
for i in "${!web_dumped[@]}"; do
  want=$(web_native "$web_test/dump-$i.card" | sed -n 's/^count: //p')
  grep -qF "<p id=\"count\">$want</p>" "$web_test/dump-$i.html" || {
    echo "card24 CI: the page dumped for ${web_dumped[i]} does not show \"$want\"" >&2
    grep -o '<p id="count">[^<]*</p>' "$web_test/dump-$i.html" >&2 || tail -n 5 "$web_test/dump-$i.log" >&2
    exit 1
  }
done
echo "${#web_dumped[@]} pages, each with its count line"

# Each step for page_test.py goes with what it must write. web_address is
# the address that the last card solved left, decoded.
web_steps=$web_test/steps
web_expected=$web_test/expected
: >"$web_steps"
: >"$web_expected"
web_address=""
# web_note A B C D MARGIN: the page's note on that card when it has no line:
# why, where the margin lets nothing count (awk computes in double, as the
# search does: a margin too small leaves both bounds at 24); the offer of
# the pairing form's lines, where it has some; else that no bracketing
# makes 24 from the card.
web_note() {
  local pairs
  pairs=$(web_module "$@" pairs | sed -n 's/^pairs: //p')
  awk -v a="$1" -v b="$2" -v c="$3" -v d="$4" -v margin="$5" -v pairs="$pairs" 'BEGIN {
    if (margin <= 0)
      print "note: A margin of 0 or less lets nothing count, not even an exact 24."
    else if (24 - margin == 24 && 24 + margin == 24)
      print "note: A margin this small lets nothing count, not even an exact 24: a value must" \
        " lie strictly between 24 - margin and 24 + margin, and in double precision both of" \
        " them come out as 24 itself. An exact 24 counts with a margin above" \
        " 1.7763568394002505e-15."
    else if (pairs > 0)
      print "note: The four forms give no solution for this card, but the form" \
        " (a o b) o (c o d) gives " pairs (pairs == 1 ? " solution" : " solutions") ". Show them"
    else
      print "note: No way makes 24 from " a " " b " " c " " d ", in any bracketing."
  }'
}
# web_expect A B C D MARGIN [-- MESSAGES]: what the page shows for that
# card: the native program's lines and count line, and its note where it
# has no line, or, where MESSAGES are given, those messages and nothing
# else.
web_expect() {
  local messages=""
  if [ $# -eq 7 ] && [ "$6" = "--" ]; then
    messages=$7
  elif [ $# -ne 5 ]; then
    web_fail "$@"
  fi
  if [ -z "$messages" ]; then
    printf '%s\t%s\t%s\t%s\t%s\n' "$@" >"$web_test/card"
    web_native "$web_test/card" | tail -n +2 | tee "$web_test/card.shown"
    if grep -qx 'count: 0 solutions were found.' "$web_test/card.shown"; then
      web_note "$@"
    fi
  else
    printf 'count: \nerrors: %s\n' "$messages"
  fi
}
# web_open A B C D MARGIN [-- MESSAGES]: the card opened by its link.
web_open() {
  local query
  query=$(web_link card "$1 $2 $3 $4" margin "$5")
  echo "open $query" >>"$web_steps"
  {
    echo "== $query"
    web_expect "$@"
    echo "address: card=$1 $2 $3 $4&margin=$5"
  } >>"$web_expected"
  [ $# -eq 7 ] || web_address="card=$1 $2 $3 $4&margin=$5"
}
# web_form STEP T1 T2 T3 T4 T5 [-- MESSAGES]: the five texts sent with STEP
# (form or keys); as web_open, but a card that does not read leaves the
# address as it was.
web_form() {
  local step=$1
  shift
  [ $# -ge 5 ] || web_fail "$step" "$@"
  printf '%s %s\t%s\t%s\t%s\t%s\n' "$step" "${@:1:5}" >>"$web_steps"
  {
    echo "== $1 $2 $3 $4 $5"
    web_expect "$@"
    # The texts of a card that reads are given without blanks, so that
    # they stand in the address as they are.
    [ $# -ne 5 ] || web_address="card=$1 $2 $3 $4&margin=$5"
    echo "address: $web_address"
  } >>"$web_expected"
}

# The table, each card by its link, and the link of the page itself.
for card in "${web_table[@]}"; do
  read -r -a fields <<<"$card"
  web_open "${fields[@]}"
done
# The margins at the spacing of the doubles near 24: 2^-49 lets nothing
# count, the double above it lets an exact 24 count.
web_open 1 2 3 4 1e-20
web_open 1 2 3 4 1.7763568394002505e-15
web_open 1 2 3 4 1.776356839400251e-15
web_open 1e400 abc 3 4 0.001 -- "number too large for a double|not a number|||"
web_open 3 3 8 8 -1e999 -- "||||number too large for a double"
# A NUL in a link: the field shows it, and it is no number.
echo "open card=1%0099+2+3+4&margin=0.001" >>"$web_steps"
printf '== %s\ncount: \nerrors: %s\naddress: %s\n' "card=1%0099+2+3+4&margin=0.001" \
  "not a number||||" 'card=1\x0099 2 3 4&margin=0.001' >>"$web_expected"
# A link's numbers are split where the console splits them: at a tab, but
# not at a no-break space, which makes its field no number.
echo "open card=3%093+8+8&margin=0.001" >>"$web_steps"
{
  echo "== card=3%093+8+8&margin=0.001"
  web_expect 3 3 8 8 0.001
  echo "address: card=3 3 8 8&margin=0.001"
} >>"$web_expected"
echo "open card=3%C2%A03+8+8&margin=0.001" >>"$web_steps"
printf '== %s\ncount: \nerrors: %s\naddress: %s\n' "card=3%C2%A03+8+8&margin=0.001" \
  "not a number|||type a number|" 'card=3\xa03 8 8&margin=0.001' >>"$web_expected"
# Each line once, from the link and by the checkbox.
echo "open $(web_link card "3 3 8 8" margin 0.001 once 1)" >>"$web_steps"
printf '== %s\n%s\ncount: 4 solutions were found.\nerrors: ||||\naddress: %s\n' \
  "$(web_link card "3 3 8 8" margin 0.001 once 1)" "8 / (3 - (8 / 3)) = 24   (4 times)" \
  "card=3 3 8 8&margin=0.001&once=1" >>"$web_expected"
echo "click once" >>"$web_steps"
{
  echo "== click once"
  web_expect 3 3 8 8 0.001
  echo "address: card=3 3 8 8&margin=0.001"
} >>"$web_expected"
web_address="card=3 3 8 8&margin=0.001"
# web_more A B C D MARGIN CHOICES: what the page shows for that card, one
# with lines or with the pairing form among CHOICES ("pairs", "ways" or
# "pairs ways"), from what its module gives.
web_more() {
  web_module "$@" | awk -F '\t' -v margin="$5" '
    /^== / { next }
    NF == 2 { print $2 "   (" $1 ($1 == 1 ? " solution)" : " solutions)"); next }
    /^count: / { count = $0; zero = $0 ~ /^count: 0 /; next }
    /^pairs: / { pairs = substr($0, 8); next }
    /^ways: / { ways = substr($0, 7); next }
    /^errors: / {
      print count
      print
      if (zero && pairs > 0)
        print "note: The four forms give no solution for this card: the solutions shown are" \
          " all of the form (a o b) o (c o d)."
      else if (zero && margin <= 0)
        print "note: A margin of 0 or less lets nothing count, not even an exact 24."
      if (pairs != "")
        print "pairs: " pairs (pairs == 1 ? " more solution" : " more solutions") \
          " in the form (a o b) o (c o d)."
      if (ways > 0)
        print "ways: " (ways == 1 ? "1 way" : ways " different ways") " among these solutions."
      next
    }
    { print }'
}
# web_open_more A B C D MARGIN CHOICES: the card opened by its link with
# CHOICES on.
web_open_more() {
  local query address choice
  query=$(web_link card "$1 $2 $3 $4" margin "$5")
  address="card=$1 $2 $3 $4&margin=$5"
  for choice in $6; do
    query+="&$choice=1"
    address+="&$choice=1"
  done
  echo "open $query" >>"$web_steps"
  printf '== %s\n%s\naddress: %s\n' "$query" "$(web_more "$@")" "$address" >>"$web_expected"
}
# web_click ID A B C D MARGIN CHOICES: a click on ID, after which the card
# shown is as with CHOICES ("" for none).
web_click() {
  local address="card=$2 $3 $4 $5&margin=$6" choice
  echo "click $1" >>"$web_steps"
  for choice in $7; do
    address+="&$choice=1"
  done
  {
    echo "== click $1"
    if [ -n "$7" ]; then web_more "${@:2:5}" "$7"; else web_expect "${@:2:5}"; fi
    echo "address: $address"
  } >>"$web_expected"
}
# The pairing form and the ways, from links and by their checkboxes, and
# the pairing form's lines offered where the four forms give none.
web_open_more 5 5 5 5 0.001 pairs
web_open_more 1 2 3 4 0.001 pairs
web_open_more 4 7 8 8 0.001 ways
web_click pairs 4 7 8 8 0.001 "pairs ways"
web_click ways 4 7 8 8 0.001 pairs
web_click pairs 4 7 8 8 0.001 ""
web_open 1 1 1 11 0.001
web_click show-pairs 1 1 1 11 0.001 pairs
web_click ways 1 1 1 11 0.001 "pairs ways"
web_click ways 1 1 1 11 0.001 pairs
web_click pairs 1 1 1 11 0.001 ""
web_address="card=1 1 1 11&margin=0.001"
# By keyboard alone: Tab from field to field, Enter in the last. The
# lines copied are the console's, one line end each; the list has a name.
web_form keys 1 5 5 5 0.001
echo "copy" >>"$web_steps"
echo "copy: the lines" >>"$web_expected"
echo "name solutions" >>"$web_steps"
echo "name: solutions region Solution lines" >>"$web_expected"
web_form keys 1 5 5 5 x -- "||||not a number"

# At phone width, through the form: 100 random cards, with bad fields among
# them, each of which must clear what the card before it showed and keep its
# address.
echo "view 390 844 light" >>"$web_steps"
mapfile -t web_cards_form < <(web_random 100 24)
for i in "${!web_cards_form[@]}"; do
  read -r -a fields <<<"${web_cards_form[i]}"
  web_form form "${fields[@]}" 0.001
  case $i in
    20) web_form form 1e400 abc 3 4 0.001 -- "number too large for a double|not a number|||" ;;
    45) web_form form "" 3 8 8 0.001 -- "type a number||||" ;;
    70) web_form form 3x "3 8" - 1e 0.001 -- \
      "not a number|one number to a field|not a number|not a number|" ;;
    95) web_form form " 3 " 3 8 8 abc -- "||||not a number" ;;
  esac
done
echo "width" >>"$web_steps"
echo "width: fits" >>"$web_expected"
# Every control stands out from the page in both colour schemes.
for scheme in dark light; do
  echo "view 390 844 $scheme" >>"$web_steps"
  echo "contrast" >>"$web_steps"
  echo "contrast: at least 3:1" >>"$web_expected"
done
echo "deal 20" >>"$web_steps"
echo "deal: 20 cards" >>"$web_expected"
echo "policy" >>"$web_steps"
echo "policy: refused form-action script-src script-src-attr script-src-elem" >>"$web_expected"

# What a person looks at, kept after the run with the page; the long lines
# of the phone's dark shot must wrap.
web_kept=$(mktemp -d "${TMPDIR:-/tmp}/card24-web.XXXXXX")
chmod 755 "$web_kept"
cp "$page" "$web_kept/card24.html"
web_shot() {  # NAME WIDTH HEIGHT SCHEME A B C D MARGIN [-- MESSAGES]
  [ $# -ge 9 ] || web_fail "$@"
  echo "view $2 $3 $4" >>"$web_steps"
  web_open "${@:5}"
  echo "width" >>"$web_steps"
  echo "width: fits" >>"$web_expected"
  echo "shot $1" >>"$web_steps"
}
web_shot desktop 1280 900 light 3 3 8 8 0.001
web_shot desktop-dark 1280 900 dark 1 2 3 4 0.001
web_shot phone 390 844 light 3 3 8 8 0.001
web_shot phone-dark 390 844 dark 0.000012345678 0.000012345678 24 1 0.001
web_shot phone-empty 390 844 light 1 1 1 11 0.001
web_shot phone-errors 390 844 light 1e400 abc 3 4 0.001 -- \
  "number too large for a double|not a number|||"

echo "-- headless Chromium: $(grep -c '^open ' "$web_steps") cards by their links," \
  "$(grep -c '^keys ' "$web_steps") by keyboard, $(grep -c '^form ' "$web_steps") through the form"
timeout 300 python3 web/page_test.py chromium "$page" "$web_kept" <"$web_steps" >"$web_test/shown"
cmp -s "$web_expected" "$web_test/shown" || {
  echo "card24 CI: the page shows other text than expected:" >&2
  diff "$web_expected" "$web_test/shown" | head -30 >&2
  exit 1
}
for name in desktop desktop-dark phone phone-dark phone-empty phone-errors; do
  [ -s "$web_kept/$name.png" ] || {
    echo "card24 CI: no screenshot $name.png" >&2
    exit 1
  }
done
echo "the same lines and counts as the native program: $(grep -c ' = ' "$web_test/shown") lines"
echo "screenshots and the page: $web_kept"

echo "-- install and the ZIP"
timeout 300 cmake --install "$web_build" --prefix "$web_test/install" >/dev/null
files=$(cd "$web_test/install" && find . -type f | sort | tr '\n' ' ')
want="./share/card24/card24.html ./share/doc/card24/LICENSE ./share/doc/card24/README.md "
[ "$files" = "$want" ] || {
  echo "card24 CI: cmake --install of the web build gives $files; expected $want" >&2
  exit 1
}
# Two ZIPs of this commit, the second built from it as git archive gives
# it, without its git history, a second later and with no SOURCE_DATE_EPOCH
# in either: they must not differ by a byte.
web_tarball=$scratch/web-tarball
mkdir "$web_tarball"
git archive --format=tar HEAD | tar -x -C "$web_tarball"
(
  unset SOURCE_DATE_EPOCH NODE_PATH
  cd "$web_build" && timeout 300 cpack >/dev/null
  sleep 1
  timeout 600 emcmake cmake -S "$web_tarball" -B "$web_tarball/build" >/dev/null 2>&1 &&
    timeout 900 cmake --build "$web_tarball/build" -j "$jobs" >"$web_test/tarball-build.log" 2>&1 &&
    cd "$web_tarball/build" && timeout 300 cpack >/dev/null
) || {
  tail -n 20 "$web_test/tarball-build.log" >&2
  echo "card24 CI: the web ZIP could not be made from the commit's tarball" >&2
  exit 1
}
unpack_zip card24-VERSION-web.zip "$web_test/zip" "$web_build"/card24-*-web.zip
folder=${zip_folder:?set by unpack_zip}
files=${zip_files:?set by unpack_zip}
cmp "$web_build/$folder.zip" "$web_tarball/build/$folder.zip" || {
  echo "card24 CI: two builds of one commit, one without git history, give different web" \
    "ZIPs" >&2
  exit 1
}
want="./$folder/LICENSE.txt ./$folder/README.txt ./$folder/card24.html "
[ "$files" = "$want" ] && cmp -s "$page" "$web_test/zip/$folder/card24.html" || {
  echo "card24 CI: the web ZIP holds $files; expected $want with the page built" >&2
  exit 1
}
# The README is for people who open the page: each file it names is in the
# ZIP; it says to open card24.html and shows a link; it sends no one to a
# build, to man or to the documents of the source tree.
web_readme=$web_test/zip/$folder/README.txt
readme_names_held "web ZIP" "$web_readme"
if grep -qiE '\bman card24|doc/|cmake|emscripten' "$web_readme" ||
  ! grep -q '^Open card24\.html' "$web_readme" ||
  ! grep -qF 'card24.html?card=3+3+8+8&margin=0.001' "$web_readme"; then
  echo "card24 CI: README.txt in the web ZIP is not the text for people who open the page" >&2
  exit 1
fi
echo "$folder.zip: $files, the same bytes from the commit's tarball"
echo "web page: $((SECONDS - web_started)) s"

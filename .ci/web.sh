# shellcheck shell=bash
# The browser page: card24.html built with emscripten (the README's two
# commands, with warnings as errors) and driven in headless Chromium by
# web/page_test.py, one browser for all of it. For a table of cards, each
# opened by its link, for a card typed with the keyboard alone and for 200
# random cards sent through the form at phone width, the page must show
# exactly the lines and the count line that the native program prints, and
# put the card into its address; bad fields must show their messages and
# solve nothing; the page must log no error and not scroll sideways on a
# phone. The installed files and the ZIP are checked, and screenshots at
# desktop and phone width, light and dark, are kept with the page in a
# folder that outlives the run, whose path is printed.
# Sourced by .ci/run, which sets scratch, jobs and native (the native binary)
# and gives unpack_zip.
: "${scratch:?set by .ci/run}" "${jobs:?set by .ci/run}" "${native:?set by .ci/run}"

echo "== web page: emscripten and headless Chromium"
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
# One file: it names nothing to load, and its own rules forbid loading.
if grep -qiE '<(script|link|img|iframe|source)[^>]* (src|href)=' "$page" ||
  ! grep -q "default-src 'none'" "$page"; then
  echo "card24 CI: card24.html loads other files, or lacks its Content-Security-Policy" >&2
  exit 1
fi
echo "card24.html: $(wc -c <"$page") bytes"

# web_native A B C D MARGIN: what the page shows for that card: the native
# program's lines and count line, and no message.
web_native() {
  printf '%s %s %s %s %s n\n' "$@" | timeout 60 "$native" | awk '
    $0 == "Enter a margin of error: " { lines = 1; next }
    lines && $0 == "" { getline; print "count: " $0; lines = 0; next }
    lines { print }'
  echo "errors: ||||"
}

# web_query TEXT: TEXT as a form-encoded query value.
web_query() {
  local text=${1//%/%25}
  text=${text//+/%2B}
  text=${text//&/%26}
  printf '%s' "${text// /+}"
}

# Each step for page_test.py goes with what it must write. web_address is
# the address that the last card solved left.
web_steps=$web_test/steps
web_expected=$web_test/expected
: >"$web_steps"
: >"$web_expected"
web_address=""
# web_open "A B C D MARGIN" [MESSAGES]: the card opened by its link; it shows
# the native program's lines, or, where MESSAGES are given, those messages
# and nothing else.
web_open() {
  local -a fields
  local query
  read -r -a fields <<<"$1"
  query="card=$(web_query "${fields[*]:0:4}")&margin=$(web_query "${fields[4]}")"
  echo "open $query" >>"$web_steps"
  {
    echo "== $query"
    if [ $# -eq 1 ]; then
      web_native "${fields[@]}"
    else
      printf 'count: \nerrors: %s\n' "$2"
    fi
    echo "address: ?$query"
  } >>"$web_expected"
  [ $# -eq 2 ] || web_address="?$query"
}
# web_form STEP TEXT... [-- MESSAGES]: the five texts sent with STEP (form or
# keys); as web_open, but a card that does not read leaves the address as
# it was.
web_form() {
  local step=$1 messages="" texts
  shift
  texts=$(printf '%s\t' "${@:1:5}")
  printf '%s %s\n' "$step" "${texts%$'\t'}" >>"$web_steps"
  texts=${texts//$'\t'/ }
  {
    echo "== ${texts% }"
    if [ $# -eq 5 ]; then
      web_native "$@"
      web_address="?card=$(web_query "$1 $2 $3 $4")&margin=$(web_query "$5")"
    else
      messages=$7
      printf 'count: \nerrors: %s\n' "$messages"
    fi
    echo "address: $web_address"
  } >>"$web_expected"
}

# The table, each card by its link.
web_table=(
  "3 3 8 8 0.001"
  "1 2 3 4 0.001"
  "1 1 1 11 0.001"
  "1 5 5 5 0.0001"
  "0 -0 4 6 0.001"
  "1.5 2.5 0.5 6 0.001"
  "2.4 0.1 10 100 0.001"
  "1e300 1e300 24 1 0.001"
  "3 3 8 8 0"
  "1 2 3 4 -1"
  "6 6 6 6 1000"
)
for card in "${web_table[@]}"; do
  web_open "$card"
done
web_open "1e400 abc 3 4 0.001" "number too large for a double|not a number|||"
web_open "3 3 8 8 -1e999" "||||number too large for a double"
# By keyboard alone: Tab from field to field, Enter in the last.
web_form keys 1 5 5 5 0.001
web_form keys 1 5 5 5 x -- "||||not a number"

# At phone width, through the form: 200 random cards of 1 to 13, the same
# in every run, with bad fields among them, each of which must clear what
# the card before it showed and keep its address.
echo "view 390 844 light" >>"$web_steps"
mapfile -t web_random < <(awk 'BEGIN {
  srand(24)
  for (card = 1; card <= 200; card++)
    printf "%d %d %d %d\n", int(rand() * 13) + 1, int(rand() * 13) + 1, int(rand() * 13) + 1,
      int(rand() * 13) + 1
}')
for i in "${!web_random[@]}"; do
  read -r -a fields <<<"${web_random[$i]}"
  web_form form "${fields[@]}" 0.001
  case $i in
    40) web_form form 1e400 abc 3 4 0.001 -- "number too large for a double|not a number|||" ;;
    90) web_form form "" 3 8 8 0.001 -- "type a number||||" ;;
    140) web_form form 3x "3 8" - 1e 0.001 -- \
      "not a number|one number to a field|not a number|not a number|" ;;
    190) web_form form " 3 " 3 8 8 abc -- "||||not a number" ;;
  esac
done
echo "width" >>"$web_steps"
echo "width: fits" >>"$web_expected"

# What a person looks at, kept after the run with the page.
web_kept=$(mktemp -d "${TMPDIR:-/tmp}/card24-web.XXXXXX")
chmod 755 "$web_kept"
cp "$page" "$web_kept/card24.html"
web_shot() {  # NAME WIDTH HEIGHT SCHEME "A B C D MARGIN" [MESSAGES]
  echo "view $2 $3 $4" >>"$web_steps"
  web_open "${@:5}"
  echo "width" >>"$web_steps"
  echo "width: fits" >>"$web_expected"
  echo "shot $1" >>"$web_steps"
}
web_shot desktop 1280 900 light "3 3 8 8 0.001"
web_shot desktop-dark 1280 900 dark "1 2 3 4 0.001"
web_shot phone 390 844 light "3 3 8 8 0.001"
web_shot phone-dark 390 844 dark "1e300 1e300 24 1 0.001"
web_shot phone-errors 390 844 light "1e400 abc 3 4 0.001" "number too large for a double|not a number|||"

echo "-- $(grep -c '^open ' "$web_steps") cards by their links, $(grep -c '^keys ' "$web_steps")" \
  "by keyboard, $(grep -c '^form ' "$web_steps") through the form"
timeout 300 python3 web/page_test.py chromium "$page" "$web_kept" <"$web_steps" >"$web_test/shown"
cmp -s "$web_expected" "$web_test/shown" || {
  echo "card24 CI: the page shows other text than expected:" >&2
  diff "$web_expected" "$web_test/shown" | head -30 >&2
  exit 1
}
for name in desktop desktop-dark phone phone-dark phone-errors; do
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
(cd "$web_build" && timeout 300 cpack >/dev/null)
unpack_zip card24-VERSION-web.zip "$web_test/zip" "$web_build"/card24-*-web.zip
folder=${zip_folder:?set by unpack_zip}
files=${zip_files:?set by unpack_zip}
want="./$folder/LICENSE.txt ./$folder/README.md ./$folder/card24.html "
[ "$files" = "$want" ] && cmp -s "$page" "$web_test/zip/$folder/card24.html" || {
  echo "card24 CI: the web ZIP holds $files; expected $want with the page built" >&2
  exit 1
}
echo "$folder.zip: $files"
echo "web page: $((SECONDS - web_started)) s"

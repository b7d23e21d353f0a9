# shellcheck shell=bash
# The browser page: the web build with warnings as errors and its tests
# (web/tests/, under node against the native program and in headless
# Chromium, with the tools that .ci/preflight.sh installed by npm ci), none
# of which may be skipped here; its screenshots kept with
# the page in a folder that outlives the run; the installed files, and the
# ZIP: its files, its README's text, and the same bytes from a second build
# of the commit.
# Sourced by .ci/run, which sets scratch, jobs and native (the native binary)
# and gives unpack_zip, readme_names_held and crlf_only.
: "${scratch:?set by .ci/run}" "${jobs:?set by .ci/run}" "${native:?set by .ci/run}"

echo "== web page: emscripten, and its tests under node and in headless Chromium"
web_started=$SECONDS
web_build=$scratch/web
web_test=$scratch/web-test
mkdir -p "$web_test"
# The build finds Debian's acorn for emscripten's optimizer by itself: no
# NODE_PATH from outside.
(
  unset NODE_PATH
  timeout 600 emcmake cmake -S . -B "$web_build" -DCARD24_WERROR=ON -DCARD24_TESTS=ON \
    -DCARD24_NATIVE_PROGRAM="$native" >"$web_test/configure.log" 2>&1 ||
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
# in Chromium by the page's tests).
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

echo "-- the page's tests: ctest"
timeout 900 ctest --test-dir "$web_build" -j "$jobs" --output-on-failure --no-tests=error \
  >"$web_test/ctest.log" 2>&1 || {
  cat "$web_test/ctest.log" >&2
  exit 1
}
# Every tool is here: a test skipped for want of one is a fault.
if grep -q 'Skipped' "$web_test/ctest.log"; then
  cat "$web_test/ctest.log" >&2
  echo "card24 CI: some of the page's tests were skipped" >&2
  exit 1
fi
grep -E 'tests passed|Test +#' "$web_test/ctest.log"
# What a person looks at, kept after the run with the page.
web_kept=$(mktemp -d "${TMPDIR:-/tmp}/card24-web.XXXXXX")
chmod 755 "$web_kept"
cp "$page" "$web_kept/card24.html"
for name in desktop desktop-dark desktop-play-dark phone phone-dark phone-empty phone-errors \
  phone-play; do
  cp "$web_build/web/page-test/$name.png" "$web_kept/" 2>/dev/null || {
    echo "card24 CI: the page's tests left no screenshot $name.png" >&2
    exit 1
  }
done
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
crlf_only "web ZIP" "$web_test/zip/$folder"/{LICENSE,README}.txt
if grep -qiE '\bman card24|doc/|cmake|emscripten' "$web_readme" ||
  ! grep -q '^Open card24\.html' "$web_readme" ||
  ! grep -qF 'card24.html?card=3+3+8+8&margin=0.001' "$web_readme"; then
  echo "card24 CI: README.txt in the web ZIP is not the text for people who open the page" >&2
  exit 1
fi
echo "$folder.zip: $files, the same bytes from the commit's tarball"
echo "web page: $((SECONDS - web_started)) s"

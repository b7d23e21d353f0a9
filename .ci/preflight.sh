#!/usr/bin/env bash
# Checks, before anything is built, that the commands and runtimes CI needs
# are here. What is missing is installed from Debian's packages when this runs
# as root with apt-get at hand; otherwise the script names each missing
# command or file with its packages, and fails. It needs nothing beyond a
# POSIX shell's tools and bash: every probe runs only where its command is,
# so that `set -euo pipefail` in .ci/run can never end it without a word.
# With every command here, it installs the page's test tools, pinned by
# web/package-lock.json, by `npm ci` in web/.
# Sourced by .ci/run; `bash .ci/preflight.sh` runs it alone.

# need_command COMMAND PACKAGES
need_command() {
  command -v "$1" >/dev/null 2>&1 || note_missing "$1" "$2"
}
# need_file FILE PACKAGES
need_file() {
  [ -f "$1" ] || note_missing "$1" "$2"
}
# need_build PACKAGES COMPILER FLAGS...: the compiler must build and link a
# small program with these flags.
need_build() {
  local packages=$1 compiler=$2 probe
  shift 2
  probe=$(mktemp -d)
  printf '#include <cstdio>\nint main() { std::puts(""); }\n' >"$probe/probe.cpp"
  "$compiler" "$@" "$probe/probe.cpp" -o "$probe/probe" >/dev/null 2>&1 ||
    note_missing "a $compiler that links with $*" "$packages"
  rm -rf "$probe"
}
note_missing() {  # WHAT PACKAGES
  local -a packages
  read -r -a packages <<<"$2"
  missing+=("$1 ($2)")
  missing_packages+=("${packages[@]}")
}

check_all() {
  missing=()
  missing_packages=()
  need_command cmake cmake
  need_command ctest cmake
  need_command make make
  need_command g++ g++
  need_command clang++ clang
  need_command clang clang
  need_command clang-format clang-format
  need_command shellcheck shellcheck
  need_command git git
  need_command timeout coreutils
  need_command gzip gzip
  need_command diff diffutils
  need_command file file
  need_command groff groff-base
  need_command mandoc mandoc
  need_command dpkg-deb dpkg
  need_command dpkg-shlibdeps dpkg-dev
  need_command lintian lintian
  need_command valgrind valgrind
  need_command i686-linux-gnu-g++ g++-i686-linux-gnu
  need_command s390x-linux-gnu-g++ g++-s390x-linux-gnu
  need_command qemu-s390x qemu-user
  need_command x86_64-w64-mingw32-g++-posix g++-mingw-w64-x86-64-posix
  need_command x86_64-w64-mingw32-g++-win32 g++-mingw-w64-x86-64-win32
  need_command wine "wine wine64"
  # The web page: emscripten (which runs its optimizer under node with
  # Debian's acorn), node, which also runs the page's tests, npm, which
  # installs their tools, and the browser that they drive.
  need_command em++ emscripten
  need_command node nodejs
  need_command npm npm
  need_command emcmake emscripten
  need_file /usr/share/nodejs/acorn/package.json node-acorn
  need_command chromium chromium
  need_file /usr/include/gtest/gtest.h libgtest-dev
  # GoogleTest's sources, built for libc++ by the cross stage.
  need_file /usr/src/googletest/CMakeLists.txt googletest
  need_file /usr/include/benchmark/benchmark.h libbenchmark-dev
  # The runtime packages that fit the installed clang; asked only once clang
  # is here, so that a second round installs them.
  if command -v clang++ >/dev/null 2>&1; then
    local clang_major
    clang_major=$(clang++ -dumpversion 2>/dev/null | cut -d. -f1) || clang_major=""
    if [ -z "$clang_major" ]; then
      note_missing "a clang++ that tells its version" clang
    else
      need_build "libclang-rt-$clang_major-dev" clang++ -fsanitize=address,undefined
      need_build "libc++-$clang_major-dev libc++abi-$clang_major-dev" clang++ -stdlib=libc++
    fi
  fi
}

# The missing packages, each once, on one line.
missing_list() {
  printf '%s\n' "${missing_packages[@]}" | sort -u | tr '\n' ' ' | sed 's/ $//'
}

# Each round installs what the one before found missing; the clang runtimes
# can only be asked for once clang is installed, so it takes at most three.
preflight_round=0
check_all
while [ "${#missing[@]}" -ne 0 ] && [ "$preflight_round" -lt 3 ] &&
  [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null 2>&1; do
  preflight_round=$((preflight_round + 1))
  read -r -a preflight_packages <<<"$(missing_list)"
  echo "== installing ${preflight_packages[*]}"
  preflight_log=$(mktemp)
  export DEBIAN_FRONTEND=noninteractive
  if { [ "$preflight_round" -gt 1 ] || apt-get update -qq; } >"$preflight_log" 2>&1 &&
    apt-get install -y -qq --no-install-recommends "${preflight_packages[@]}" \
      >>"$preflight_log" 2>&1; then
    rm -f "$preflight_log"
  else
    echo "card24 CI: apt-get could not install ${preflight_packages[*]}:" >&2
    tail -n 20 "$preflight_log" >&2
    rm -f "$preflight_log"
    break
  fi
  check_all
done
if [ "${#missing[@]}" -ne 0 ]; then
  echo "card24 CI: missing:" >&2
  printf '  %s\n' "${missing[@]}" >&2
  echo "install them with:" >&2
  echo "  sudo apt-get install $(missing_list)" >&2
  exit 1
fi

# The page's test tools, as web/package-lock.json pins them: `npm ci`
# installs exactly those into web/node_modules, where the tests find them,
# running no package's install script (none may download a browser).
preflight_web=$(cd "$(dirname "${BASH_SOURCE[0]}")/../web" && pwd)
preflight_log=$(mktemp)
echo "== npm ci in web/: the page's test tools"
if ! (cd "$preflight_web" && timeout 600 npm ci --ignore-scripts --no-audit --no-fund) \
  >"$preflight_log" 2>&1; then
  echo "card24 CI: npm ci in web/ could not install the page's test tools:" >&2
  tail -n 20 "$preflight_log" >&2
  rm -f "$preflight_log"
  exit 1
fi
rm -f "$preflight_log"

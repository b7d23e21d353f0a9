#!/usr/bin/env bash
# Checks, before anything is built, that the commands and runtimes CI needs
# are here. What is missing is installed from Debian's packages when this runs
# as root with apt-get at hand; otherwise the script names the packages and
# fails. Sourced by .ci/run.

need_command() {  # COMMAND PACKAGE
  command -v "$1" >/dev/null 2>&1 || missing+=("$2")
}
# need_build PACKAGE COMPILER FLAGS...: the compiler must build and link a
# small program with these flags.
need_build() {
  local package=$1 compiler=$2 scratch
  shift 2
  scratch=$(mktemp -d)
  printf '#include <cstdio>\nint main() { std::puts(""); }\n' >"$scratch/probe.cpp"
  command -v "$compiler" >/dev/null 2>&1 &&
    "$compiler" "$@" "$scratch/probe.cpp" -o "$scratch/probe" >/dev/null 2>&1 ||
    missing+=("$package")
  rm -rf "$scratch"
}

check_all() {
  missing=()
  # The runtime packages that fit the installed clang.
  local clang_major
  clang_major=$(clang++ -dumpversion 2>/dev/null | cut -d. -f1)
  need_command cmake cmake
  need_command ctest cmake
  need_command g++ g++
  need_command clang++ clang
  need_command clang-format clang-format
  need_command timeout coreutils
  need_command git git
  need_command gzip gzip
  need_command groff groff-base
  need_command mandoc mandoc
  need_command dpkg-deb dpkg
  need_command dpkg-shlibdeps dpkg-dev
  need_command lintian lintian
  need_command i686-linux-gnu-g++ g++-i686-linux-gnu
  need_command s390x-linux-gnu-g++ g++-s390x-linux-gnu
  need_command qemu-s390x qemu-user
  [ -f /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev)
  # GoogleTest's sources, built for libc++ by the cross stage.
  [ -f /usr/src/googletest/CMakeLists.txt ] || missing+=(googletest)
  [ -f /usr/include/benchmark/benchmark.h ] || missing+=(libbenchmark-dev)
  if command -v clang++ >/dev/null 2>&1; then
    need_build "libclang-rt-$clang_major-dev" clang++ -fsanitize=address,undefined
    need_build "libc++-$clang_major-dev libc++abi-$clang_major-dev" clang++ -stdlib=libc++
  fi
}

# One entry of missing may name two packages.
missing_packages() {
  printf '%s\n' "${missing[@]}" | tr ' ' '\n' | sort -u | tr '\n' ' '
}

check_all
if [ "${#missing[@]}" -ne 0 ]; then
  read -r -a packages <<<"$(missing_packages)"
  if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "== installing ${packages[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq >/dev/null
    apt-get install -y -qq --no-install-recommends "${packages[@]}" >/dev/null
    check_all
  fi
  if [ "${#missing[@]}" -ne 0 ]; then
    echo "card24 CI: missing packages; install them with:" >&2
    echo "  sudo apt-get install $(missing_packages)" >&2
    exit 1
  fi
fi

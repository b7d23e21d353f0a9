#!/usr/bin/env bash
# The same bytes everywhere: builds card24 with clang++ and libc++ (the whole
# suite, GoogleTest built from its sources for that library), statically for
# 32-bit x86, and statically for big-endian s390x, run under qemu-user. Each
# binary must pass the program and session tests and print, on the sessions,
# exactly what the native build prints.
# Sourced by .ci/run, which sets scratch, jobs and native (the native binary).
# Every command runs with a time limit: a program that hangs fails the stage.
: "${scratch:?set by .ci/run}" "${jobs:?set by .ci/run}" "${native:?set by .ci/run}"

cross_check() {  # NAME COMMAND...: the program-level tests on one binary
  local name=$1 input
  shift
  echo "-- $name: program and session tests"
  timeout 900 bash tests/program_test.sh "$@"
  timeout 900 bash tests/session_test.sh "$@"
  for input in tests/sessions/*.in; do
    timeout 60 "$native" <"$input" >"$scratch/native.out" 2>&1 || true
    timeout 300 "$@" <"$input" >"$scratch/$name.out" 2>&1 || true
    timeout 60 cmp -s "$scratch/native.out" "$scratch/$name.out" || {
      echo "card24 CI: $name prints other bytes than the native build on $input:" >&2
      timeout 60 diff "$scratch/native.out" "$scratch/$name.out" | head -20 >&2
      exit 1
    }
  done
}

echo "== clang++ with libc++"
timeout 600 cmake -S . -B "$scratch/libcxx" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_FLAGS=-stdlib=libc++ -DCARD24_TESTS=ON -DCARD24_GTEST_SOURCE=/usr/src/googletest \
  -DCARD24_WERROR=ON >/dev/null
timeout 900 cmake --build "$scratch/libcxx" -j "$jobs" >/dev/null
timeout 900 ctest --test-dir "$scratch/libcxx" --output-on-failure --no-tests=error >"$scratch/libcxx.log" || {
  timeout 60 cat "$scratch/libcxx.log" >&2
  exit 1
}
timeout 60 tail -n 3 "$scratch/libcxx.log"
cross_check libc++ "$scratch/libcxx/card24"

# Configured with nothing but the compiler, and static so that the binaries
# run without the target's libraries: the i686 one directly on this x86-64
# host, the s390x one under qemu-user.
for target in i686 s390x; do
  echo "== $target-linux-gnu-g++, static"
  timeout 600 cmake -S . -B "$scratch/$target" -DCMAKE_CXX_COMPILER="$target-linux-gnu-g++" \
    -DCMAKE_EXE_LINKER_FLAGS=-static -DCARD24_WERROR=ON >/dev/null
  timeout 900 cmake --build "$scratch/$target" -j "$jobs" >/dev/null
done
cross_check i686 "$scratch/i686/card24"
cross_check s390x qemu-s390x "$scratch/s390x/card24"

#!/bin/sh
# Installs what is missing, builds everything and runs every test once in an optimised build with
# the checks of assert() and of the standard library on and a leak check at each program's exit, in
# build-test/ (set CORBEL_SANITIZE=1 for a build with AddressSanitizer and
# UndefinedBehaviorSanitizer instead), then fuzzes the two readers under those sanitizers for a
# bounded time (set CORBEL_NO_FUZZ=1 to skip that).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
jobs=$(nproc 2>/dev/null || echo 2)

# Warnings are errors here, where the compiler is ours; a user's build only shows them. Most
# targets compile their sources a few to a unit (a unity build): the headers are read once per
# unit instead of once per file, which saves most of a clean build's time.
# run_suite DIR TARGET LABEL CMAKE-OPTIONS...: builds TARGET in DIR and runs the tests labelled
# LABEL ("" for all of them).
run_suite() {
  dir=$1 target=$2 label=$3; shift 3
  cmake -S "$root" -B "$dir" -G Ninja -DCORBEL_WERROR=ON -DCMAKE_UNITY_BUILD=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs" --target "$target"
  # Each suite gets temporary folders of its own, so that runs of other work trees on the same
  # machine never write into the same files.
  mkdir -p "$dir/tmp"
  TMPDIR="$dir/tmp" ctest --test-dir "$dir" -j "$jobs" --output-on-failure --no-tests=error \
    ${label:+-L "$label"}
}

# One build makes the programs and every test program and runs them all, in under half an hour on
# two cores. It is optimised (-O2) with assert() on and the standard library's checks
# (_GLIBCXX_ASSERTIONS: an index past a container's end, the front of an empty one, stops the
# program), and without debugging information, which nobody reads here and which costs up to a third
# of a unit's compile time. The test programs' own sources, two thirds of the compiling, are
# optimised a little (-O1): a third less compile time, and the tests run no slower, the drawing they
# test being optimised fully. Every program is linked with LeakSanitizer: memory lost by its exit
# (no pointer left to it) fails it. What this build does not check: a read or write past a block's
# bounds or after it is freed (outside the standard containers' checked calls) and undefined
# behaviour (an overflow, a bad cast or shift); the fuzzing below checks those in the two readers of
# files from outside only. The build has a folder of its own, its options kept from the user's
# build/ (which draw-example.sh and benchmark.sh use). CORBEL_SANITIZE=1 runs every test under
# AddressSanitizer and UndefinedBehaviorSanitizer instead, in a build optimised a little (-O1), for
# tests much faster than at -O0, with the line tables (-g1) that the sanitizers' reports need: the
# drawings take seven times as long there, by estimate over an hour's run on two cores. Run it
# before landing a change to the drawing's own memory handling.
if [ "${CORBEL_SANITIZE:-0}" = "1" ]; then
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run_suite "$root/build-sanitize" all "" -DCORBEL_SANITIZE=ON \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DCMAKE_C_FLAGS_DEBUG="-O1 -g1"
else
  run_suite "$root/build-test" all "" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -D_GLIBCXX_ASSERTIONS" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2" \
    -DCORBEL_TEST_OPTIONS=-O1 -DCORBEL_LEAK_CHECK=ON
fi
if [ "${CORBEL_NO_FUZZ:-0}" != "1" ]; then
  "$root/scripts/fuzz.sh"
fi
echo "all tests passed"

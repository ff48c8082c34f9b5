#!/usr/bin/env bash
# The relay and its tests once more, built with AddressSanitizer and UndefinedBehaviorSanitizer
# (-DTALVIO_RELAY_SANITIZE=ON) in a build directory of their own, and run: a read past a buffer,
# a use after free or undefined behaviour anywhere a relay test reaches fails the run. Only the
# relay's targets are built, not the app.
#
#   tools/relay-sanitize.sh            # build into build-relay-sanitize and run every relay test
#   RELAY_SANITIZE_BUILD_DIR=dir tools/relay-sanitize.sh
#   tools/relay-sanitize.sh -R units   # extra arguments go to ctest
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${RELAY_SANITIZE_BUILD_DIR:-build-relay-sanitize}

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTALVIO_RELAY_SANITIZE=ON -DTALVIO_BUILD_BENCHMARKS=OFF
# The relay test executables, as tests/relay/CMakeLists.txt declares them.
mapfile -t tests < <(sed -n 's/^talvio_relay_test(\(tst_relay_[a-z_]*\)).*/\1/p' \
  tests/relay/CMakeLists.txt)
cmake --build "$build_dir" --target talvio-relay "${tests[@]}"

# Leaks are not counted (yet): the PocketSphinx, espeak-ng and Qt libraries keep allocations
# until exit. Everything else stops the test that causes it, with a stack trace.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1:strict_string_checks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$build_dir" -L relay --output-on-failure "$@"

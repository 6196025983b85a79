#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs every test: a normal build with all tests (unit, scenario, end-to-end under Xvfb) and the
# reference documentation, the web site in headless Chromium, then a build with AddressSanitizer and
# UndefinedBehaviorSanitizer running the unit, scenario and input-storm tests, then the fuzz
# harnesses (clang) for a bounded number of inputs each.
set -eu
cd "$(dirname "$0")/.."
jobs=${UIKIT_JOBS:-$(nproc)}
# The tests and benchmarks are turned on here, also in a build folder that run.sh made without them.
bash scripts/build.sh build -DUIKIT_TESTS=ON -DUIKIT_BENCHMARKS=ON
(cd build && ctest --output-on-failure -j "$jobs")
# The reference documentation: any Doxygen warning fails the run.
cmake --build build --target docs
# The web site, built with the native build's mkpicture, in headless Chromium.
bash scripts/web.sh
python3 tests/e2e/web/browser_test.py build-web/site build
bash scripts/build.sh build-asan -DUIKIT_SANITIZE=ON -DUIKIT_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
   ctest --output-on-failure -j "$jobs" -LE e2e)
# Only the harnesses are built here; FUZZ_RUNS sets the inputs each one runs.
cmake -S . -B build-fuzz -DUIKIT_FUZZ=ON -DUIKIT_BENCHMARKS=OFF -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j "$jobs" --target fuzzers
(cd build-fuzz && ctest --output-on-failure -j "$jobs" -L fuzz)

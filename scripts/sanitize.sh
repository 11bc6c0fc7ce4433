#!/usr/bin/env bash
# Runs every test under AddressSanitizer and UBSan. Options go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

require_test_tools
checks="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS"
configure build/sanitize -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="-O1 -g1 -fno-omit-frame-pointer $checks"
build build/sanitize

# The runtime guesses from its address where a block of dynamic TLS begins; now and then it guesses one near 0, and
# the leak check crashes reading it ("Tracer caught signal 11"). Without that tracking the blocks are still scanned,
# as memory that the dynamic linker allocated.
export ASAN_OPTIONS=intercept_tls_get_addr=0
export LSAN_OPTIONS="suppressions=$PWD/scripts/known-leaks.txt:print_suppressions=0" UBSAN_OPTIONS=print_stacktrace=1
run_tests build/sanitize "$@"

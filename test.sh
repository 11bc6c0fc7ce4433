#!/usr/bin/env bash
# Builds and runs every test. It needs no display: each test that draws gets an X server of its own.
# Options go to ctest; for instance, -R Degree runs the tests with that word in their names.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

require_test_tools
configure build/test
build build/test
run_tests build/test "$@"

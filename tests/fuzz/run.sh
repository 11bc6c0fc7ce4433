#!/bin/sh
# run.sh BUILD_DIR RUNS
#
# Builds the fuzzers, seeds them and gives each RUNS inputs. BUILD_DIR has to be configured with
#   -DPLEXARA_FUZZ=ON -DBUILD_TESTING=OFF -DCMAKE_CXX_COMPILER=clang++
# The corpus grows in BUILD_DIR/corpus from run to run; an input that finds a fault is left in BUILD_DIR.
set -eu
build=${1:?usage: run.sh BUILD_DIR RUNS}
runs=${2:?usage: run.sh BUILD_DIR RUNS}
peers=$(dirname "$0")/../peers
corpus=$build/corpus

cmake --build "$build" --target fuzzers
mkdir -p "$corpus/native" "$corpus/3dm"
"$build/tests/fuzz/make_seeds" "$corpus/native" "$corpus/3dm"

# Only openNURBS can give us the later versions, poly-curves and B-reps.
[ -d "$peers/node_modules" ] || (cd "$peers" && npm ci)
for version in 2 3 4 8; do
    for shape in polycurve face; do
        node "$peers/write_3dm.js" "$corpus/3dm/$shape-$version" $version $shape
    done
done

# Every input is saved and synced, which is far quicker in memory.
if [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
for format in native 3dm; do
    "$build/tests/fuzz/${format}_fuzzer" -runs="$runs" -timeout=20 -close_fd_mask=1 \
        -artifact_prefix="$build/" "$corpus/$format"
done

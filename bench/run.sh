#!/usr/bin/env bash
# Builds and runs every benchmark, and prints the figures beside their limits. It needs no display, takes a few
# minutes, and wants the machine to itself. The raw results stay in build/bench/results/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

# How often each is run. The runs of one program are shuffled, and the best counts.
declare -A repetitions=([core]=5 [files]=5 [raytracer]=3 [popups]=1 [program]=3)
benchmarks=("${!repetitions[@]}")
results=build/bench/results

{
    require_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" libbenchmark-dev python3
    configure build/bench -DPLEXARA_BENCH=ON -DCMAKE_BUILD_TYPE=Release
    build build/bench "${benchmarks[@]/%/_bench}"
} >&2

mkdir -p "$results"
for name in "${benchmarks[@]}"; do
    echo "Measuring: $name" >&2
    scripts/with-xvfb.sh "build/bench/bench/${name}_bench" --benchmark_out="$results/$name.json" \
        --benchmark_repetitions="${repetitions[$name]}" --benchmark_enable_random_interleaving=true \
        &>"$results/$name.log" || { cat "$results/$name.log" >&2; exit 1; }
done
python3 bench/report.py "$results"/*.json

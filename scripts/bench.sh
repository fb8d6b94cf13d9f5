#!/usr/bin/env bash
# Installs what is missing, builds the optimised program with its benchmarks
# and runs them (arguments go to the benchmark program, e.g.
# --benchmark_filter=Window); then GNU time's peak memory of a fresh program
# that loads the sample log, empty and with 100,000 contacts.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset app >/dev/null
cmake --build --preset app
bench=./build/app/bench/kestavola_bench
"$bench" "$@"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for contacts in 0 100000; do
  "$bench" --write-sample "$contacts" "$dir/log.cbr"
  kib=$(/usr/bin/time -f %M "$bench" --memory-probe "$dir/log.cbr" 2>&1 >/dev/null | tail -n 1)
  echo "GNU time: maximum resident set size, $contacts contacts loaded: $kib KiB"
done

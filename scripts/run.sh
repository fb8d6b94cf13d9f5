#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --program
cmake --preset app >/dev/null
# The program alone: the benchmarks the preset also builds are for scripts/bench.sh.
cmake --build --preset app --target kestavola
exec ./build/app/kestavola "$@"

#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer test build and runs the whole suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset test >/dev/null
cmake --build --preset test
ctest --preset test "$@"

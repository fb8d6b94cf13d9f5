#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer test build and runs the whole suite;
# then builds the core and the file layer for Windows and runs their tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset test >/dev/null
cmake --build --preset test
ctest --preset test "$@"
# Then the core and the file layer as Windows programs, their tests run under Wine.
cmake --preset windows >/dev/null
cmake --build --preset windows
ctest --preset windows

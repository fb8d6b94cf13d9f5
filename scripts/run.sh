#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset app >/dev/null
cmake --build --preset app
exec ./build/app/kestavola "$@"

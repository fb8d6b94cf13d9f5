#!/usr/bin/env bash
# Kestavola as a Windows program, tested under Wine: Qt for Windows built once
# into the cache (scripts/windows-qt.sh), then the program and its tests for
# Windows (the windows-app preset): the core's and the file layer's tests, the
# window tests by test file, and the smoke test on a virtual display, which
# compares kestavola.exe's files with the Linux program's (the test build's).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/windows-qt.sh >/dev/null
cmake --preset test >/dev/null
cmake --build --preset test --target kestavola
cmake --preset windows-app >/dev/null
cmake --build --preset windows-app
ctest --preset windows-app "$@"

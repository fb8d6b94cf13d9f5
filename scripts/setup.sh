#!/usr/bin/env bash
# Installs what building and testing Kestavola needs on Debian 12, when it is missing.
# With --program only what building and running the program needs (scripts/run.sh).
set -euo pipefail

# hamradio-files brings the call list the partial calls (and their tests) read.
# desktop-file-utils, shared-mime-info and libglib2.0-bin check the installed
# desktop entry and MIME type; dpkg-dev gives the Debian package its dependencies.
packages=(cmake ninja-build g++ qt6-base-dev qt6-base-private-dev qt6-translations-l10n
          libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation2 time
          desktop-file-utils shared-mime-info libglib2.0-bin dpkg-dev
          libhamlib-utils cwdaemon hamradio-files)
# The Windows build (the `windows` and `windows-app` presets): the cross
# compiler, GoogleTest's sources to build for it, and Wine to run its tests,
# without Wine's recommended extras; Qt for Windows is built from Debian's
# source package (dpkg-source unpacks it); the smoke test types into the
# program on a virtual display with a window manager and a Polish keyboard;
# NSIS and zip pack the program.
windows_packages=(g++-mingw-w64-x86-64-posix googletest wine64 xvfb openbox x11-xkb-utils xdotool nsis zip)
# Needed by the tests, the package and the Windows build only.
test_only=(libgtest-dev libgmock-dev fonts-liberation2 time desktop-file-utils shared-mime-info
           libglib2.0-bin dpkg-dev)
if [ "${1:-}" = --program ]; then
  program=()
  for p in "${packages[@]}"; do [[ " ${test_only[*]} " == *" $p "* ]] || program+=("$p"); done
  packages=("${program[@]}")
  windows_packages=()
fi
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
missing=()
for p in "${packages[@]}"; do installed "$p" || missing+=("$p"); done
missing_windows=()
for p in "${windows_packages[@]}"; do installed "$p" || missing_windows+=("$p"); done
[ ${#missing[@]} -eq 0 ] && [ ${#missing_windows[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  sudo=(sudo -n)
else
  echo "Kestavola needs these Debian packages: ${missing[*]} ${missing_windows[*]}" >&2
  [ ${#missing[@]} -eq 0 ] || echo "Install them as root: apt-get install ${missing[*]}" >&2
  [ ${#missing_windows[@]} -eq 0 ] ||
    echo "and: apt-get install --no-install-recommends ${missing_windows[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
[ ${#missing[@]} -eq 0 ] || "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
[ ${#missing_windows[@]} -eq 0 ] || "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing_windows[@]}"

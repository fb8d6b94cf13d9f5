#!/usr/bin/env bash
# Installs what building and testing Kestavola needs on Debian 12, when it is missing.
set -euo pipefail

# desktop-file-utils, shared-mime-info and libglib2.0-bin check the installed
# desktop entry and MIME type; dpkg-dev gives the Debian package its dependencies.
packages=(cmake ninja-build g++ qt6-base-dev qt6-base-private-dev qt6-5compat-dev qt6-translations-l10n
          libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation2 time
          desktop-file-utils shared-mime-info libglib2.0-bin dpkg-dev
          libhamlib-utils cwdaemon)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  sudo=(sudo -n)
else
  echo "Kestavola needs these Debian packages: ${missing[*]}" >&2
  echo "Install them as root: apt-get install ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq "${missing[@]}"

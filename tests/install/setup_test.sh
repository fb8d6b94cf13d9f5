#!/usr/bin/env bash
# scripts/setup.sh --program (what scripts/run.sh calls) asks for the program's
# packages only, and the plain call for the tests' and the Windows build's too.
# dpkg-query and apt-get are stand-ins that find nothing installed and write
# down what they are asked to install.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cat > "$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
exit 1
STUB
cat > "$work/bin/apt-get" <<'STUB'
#!/bin/sh
echo "$@" >> "$ASKED"
STUB
# Whoever runs the test: root installs at once, another user is told what to install.
cat > "$work/bin/sudo" <<'STUB'
#!/bin/sh
[ "$1" = -n ] && shift
[ "$1" = true ] && exit 0
exec "$@"
STUB
chmod +x "$work/bin/"*

asked() {  # the packages setup.sh asks for with these arguments, one a line
  : > "$work/asked"
  ASKED="$work/asked" PATH="$work/bin:$PATH" bash "$source_dir/scripts/setup.sh" "$@" > /dev/null
  tr ' ' '\n' < "$work/asked" | grep -v '^-' | grep -v '^update$\|^install$' | sort -u
}

fail=0
program=$(asked --program)
everything=$(asked)
for p in qt6-base-dev cwdaemon libhamlib-utils hamradio-files; do
  grep -qx "$p" <<< "$program" || { echo "--program does not install $p"; fail=1; }
done
for p in g++-mingw-w64-x86-64-posix googletest wine64 libgtest-dev libgmock-dev; do
  grep -qx "$p" <<< "$program" && { echo "--program installs $p"; fail=1; }
  grep -qx "$p" <<< "$everything" || { echo "setup.sh without --program does not install $p"; fail=1; }
done
grep -q 'setup.sh --program' "$source_dir/scripts/run.sh" || { echo "run.sh installs more than the program needs"; fail=1; }
exit $fail

#!/usr/bin/env bash
# Builds Qt for Windows (mingw-w64) from Debian's source package of the very Qt
# the Linux build uses, once, into a cache outside the checkout; later calls
# find it there and return at once. Prints the Qt prefix on its last line.
#
#   bash scripts/windows-qt.sh            qtbase (Core, Gui, Widgets, Network, Test,
#                                         the windows and offscreen platform plugins)
#   KESTAVOLA_QT_EXTRA=multimedia bash scripts/windows-qt.sh
#                                         and Qt Multimedia on top of it
#
# The host's Qt (/usr) gives moc, rcc and uic; nothing prebuilt comes from elsewhere.
# The build runs at the lowest priority, so it only takes CPU nobody else wants.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"

debian_version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"   # 6.4.2+dfsg-10
version="${debian_version%%+*}"
version="${version%%-*}"
modules="base ${KESTAVOLA_QT_EXTRA:-}"
jobs="${KESTAVOLA_QT_JOBS:-$(nproc)}"
cache="${KESTAVOLA_CACHE:-$HOME/.cache/kestavola}"
prefix="$cache/qt-$version-mingw-w64"
work="$prefix.build"
patch_file="$here/windows/qtbase-no-wintab.patch"
toolchain_src="$root/cmake/mingw-w64-shared.cmake"

# Only what the program and its window tests use; the libraries Qt would
# otherwise look for on the system are Qt's own copies.
base_options=(
  -release -opensource -confirm-license
  -xplatform win32-g++ -qt-host-path /usr
  -nomake examples -nomake tests
  -no-opengl -no-dbus -no-vulkan -no-openssl -no-icu -no-zstd -no-direct2d
  -no-feature-sql -no-feature-printsupport -no-feature-concurrent -no-feature-xml
  -no-feature-androiddeployqt
  -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-harfbuzz -qt-freetype
)

# The cache is keyed on everything that shapes the result.
key="$( { echo "$debian_version $modules"; printf '%s\n' "${base_options[@]}";
          cat "$patch_file" "$toolchain_src"; } | sha256sum | cut -d' ' -f1)"
if [ -f "$prefix/.kestavola-key" ] && [ "$(cat "$prefix/.kestavola-key")" = "$key" ]; then
  echo "Qt $version for Windows: $prefix (cached)" >&2
  echo "$prefix"
  exit 0
fi

# One build at a time; a second caller waits for it and then finds the cache.
mkdir -p "$cache"
exec 9>"$cache/qt-$version-mingw-w64.lock"
flock 9
if [ -f "$prefix/.kestavola-key" ] && [ "$(cat "$prefix/.kestavola-key")" = "$key" ]; then
  echo "$prefix"
  exit 0
fi
# A build that was stopped goes on where it stopped, if nothing it rests on changed.
if [ -f "$work/.kestavola-key" ] && [ "$(cat "$work/.kestavola-key")" = "$key" ]; then
  echo "Qt $version for Windows: going on with the build in $work" >&2
else
  echo "Qt $version for Windows: building into $prefix (40-75 minutes on 2 cores)" >&2
  rm -rf "$prefix" "$work"
  mkdir -p "$prefix" "$work"
  echo "$key" > "$work/.kestavola-key"
fi
cp "$toolchain_src" "$prefix/mingw-w64-toolchain.cmake"

# Source lines beside the machine's own apt lines, in a private apt state, so
# nothing of the system's apt configuration changes and nothing stays behind.
fetch_source() {   # package [version]
  local apt="$work/apt" opts
  mkdir -p "$apt/lists/partial" "$apt/parts"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    sed -E 's/^Types:.*/Types: deb-src/' "$f"; echo
  done > "$apt/parts/source.sources"
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$f" ] || continue
    sed -nE 's/^[[:space:]]*deb([[:space:]])/deb-src\1/p' "$f"
  done > "$apt/parts/source.list"
  opts=(-o "Dir::Etc::sourcelist=$apt/parts/source.list" -o "Dir::Etc::sourceparts=$apt/parts"
        -o "Dir::State::Lists=$apt/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=
        -o Debug::NoLocking=1 -o APT::Sandbox::User=root)
  [ "$(id -u)" -eq 0 ] || opts=("${opts[@]:0:10}" -o Debug::NoLocking=1)
  apt-get -qq "${opts[@]}" update
  (cd "$work" && apt-get -qq "${opts[@]}" source --download-only "$1${2:+=$2}")
  rm -rf "$apt"
}

configure_and_build() {   # source-dir build-dir configure-command...
  local src="$1" build="$2"; shift 2
  mkdir -p "$build"
  [ -f "$build/build.ninja" ] || (cd "$build" && "$@")
  nice -n 19 cmake --build "$build" --parallel "$jobs"
  cmake --install "$build"
}

build_base() {
  if [ ! -f "$work/qtbase/.kestavola-patched" ]; then
    rm -rf "$work/qtbase" "$work/qtbase-build"
    fetch_source qt6-base "$debian_version"
    dpkg-source --no-check -x "$work"/qt6-base_*.dsc "$work/qtbase" >/dev/null
    patch -d "$work/qtbase" -p1 --quiet < "$patch_file"
    touch "$work/qtbase/.kestavola-patched"
  fi
  configure_and_build "$work/qtbase" "$work/qtbase-build" \
    "$work/qtbase/configure" -prefix "$prefix" "${base_options[@]}" -- \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-toolchain.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
}

# Qt Multimedia (its Debian source downloads like qtbase's) on top of the qtbase
# above, configured with the toolchain that qtbase installed.
build_multimedia() {
  if [ ! -d "$work/qtmultimedia" ]; then
    rm -rf "$work/qtmultimedia-build"
    fetch_source qt6-multimedia "$(apt-cache show --no-all-versions qt6-multimedia-dev 2>/dev/null | sed -n 's/^Version: //p')"
    dpkg-source --no-check -x "$work"/qt6-multimedia_*.dsc "$work/qtmultimedia" >/dev/null
  fi
  configure_and_build "$work/qtmultimedia" "$work/qtmultimedia-build" \
    "$prefix/bin/qt-configure-module" "$work/qtmultimedia" -- \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
}

for m in $modules; do
  case "$m" in
    base) build_base ;;
    multimedia) build_multimedia ;;
    *) echo "windows-qt.sh: unknown Qt module '$m'" >&2; exit 2 ;;
  esac
done
echo "$key" > "$prefix/.kestavola-key"
rm -rf "$work"
echo "Qt $version for Windows: $prefix" >&2
echo "$prefix"

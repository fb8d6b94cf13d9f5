#!/usr/bin/env bash
# Makes Kestavola for Windows as operators install it: a zip of the program
# folder, which starts from wherever it is unpacked, and an installer (NSIS).
# Both carry the version of CMake's project(); they land in build/windows-release/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/windows-qt.sh >/dev/null
cmake --preset windows-release >/dev/null
cmake --build --preset windows-release --target kestavola

build=build/windows-release
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
# Windows's file version has four numbers.
version4="$version"
while [ "$(tr -cd . <<<"$version4" | wc -c)" -lt 3 ]; do version4="$version4.0"; done

name="Kestavola-$version"
stage="$build/package/$name"
rm -rf "$build/package"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/translations"
bin="$build/bin"
cp "$bin/kestavola.exe" "$bin/qt.conf" "$bin/info_pl.txt" "$stage/"
for dll in Qt6Core Qt6Gui Qt6Widgets Qt6Network libstdc++-6 libgcc_s_seh-1 libwinpthread-1; do
  cp "$bin/$dll.dll" "$stage/"
done
cp "$bin/platforms/qwindows.dll" "$stage/platforms/"
cp "$bin/styles/qwindowsvistastyle.dll" "$stage/styles/"
cp "$bin/translations/qtbase_pl.qm" "$stage/translations/"
x86_64-w64-mingw32-strip --strip-unneeded "$stage/kestavola.exe"

zip_file="$build/kestavola-$version-windows.zip"
rm -f "$zip_file"
(cd "$build/package" && zip -q -r -X "../$(basename "$zip_file")" "$name")

installer="$build/kestavola-$version-setup.exe"
makensis -V2 -DVERSION="$version" -DVERSION4="$version4" -DPROGRAM="$(pwd)/$stage" \
  -DOUTFILE="$(pwd)/$installer" scripts/windows/kestavola.nsi

# The installer tried under Wine in a throw-away Wine folder: a silent
# install, the program, the Start-menu entry and .cbr's command in place, then
# a silent uninstall that leaves none of them.
wine=/usr/lib/wine/wine64
if [ -x "$wine" ]; then
  prefix="$(mktemp -d)"
  trap 'rm -rf "$prefix"' EXIT
  export WINEPREFIX="$prefix/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
  programs="$WINEPREFIX/drive_c/Program Files/Kestavola"
  menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Kestavola"
  "$wine" "$installer" /S
  "${wine%64}server" -w
  [ -f "$programs/kestavola.exe" ] && [ -f "$programs/platforms/qwindows.dll" ] && [ -f "$menu/Kestavola.lnk" ] ||
    { echo "the installer did not install the program" >&2; exit 1; }
  "$wine" reg query 'HKLM\Software\Classes\Kestavola.Cabrillo\shell\open\command' 2>/dev/null |
    grep -qF '"C:\Program Files\Kestavola\kestavola.exe" "%1"' ||
    { echo "the installer did not associate .cbr" >&2; exit 1; }
  "$wine" "C:\\Program Files\\Kestavola\\uninstall.exe" /S
  "${wine%64}server" -w
  [ ! -e "$programs" ] && [ ! -e "$menu" ] || { echo "the uninstaller left the program" >&2; exit 1; }
  echo "The installer installs and uninstalls under Wine." >&2
fi
echo "$zip_file"
echo "$installer"

#!/usr/bin/env bash
# Installs the build into a throw-away DESTDIR under /usr, as the Debian
# package does, and checks what a desktop finds there: exactly the expected
# files, a valid desktop entry that opens .cbr logs, a MIME type that tells a
# Cabrillo log from a comic book archive of the same extension, and a program
# that answers --version, --help and a wrong option without a display.
# Arguments: the build folder, the source folder, the project's version.
set -euo pipefail
build=$1 source=$2 version=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
expect_eq() { [ "$2" == "$3" ] || fail "$1: expected [$3], got [$2]"; }

DESTDIR="$root/dest" cmake --install "$build" --prefix /usr >/dev/null
usr=$root/dest/usr

# Exactly these files: nothing beside the program in bin/, nothing forgotten.
expect_eq "installed files" "$(cd "$root/dest" && find . -type f | sort)" \
"./usr/bin/kestavola
./usr/share/applications/kestavola.desktop
./usr/share/icons/hicolor/scalable/apps/kestavola.svg
./usr/share/kestavola/info_pl.txt
./usr/share/mime/packages/kestavola.xml"
[ -x "$usr/bin/kestavola" ] || fail "bin/kestavola is not executable"
cmp -s "$usr/share/kestavola/info_pl.txt" "$source/info_pl.txt" || fail "info_pl.txt differs from the source"
grep -q '<svg' "$usr/share/icons/hicolor/scalable/apps/kestavola.svg" || fail "the icon is no SVG"

# The desktop entry: valid without a hint, and the keys a menu and a file manager read.
desktop=$usr/share/applications/kestavola.desktop
expect_eq "desktop-file-validate" "$(desktop-file-validate "$desktop" 2>&1)" ""
key() { sed -n "s/^$1=//p" "$desktop"; }
expect_eq Type "$(key Type)" "Application"
expect_eq Name "$(key Name)" "Kestavola"
expect_eq Comment "$(key Comment)" "Dziennik łączności zawodów krótkofalarskich Kestavola: log Cabrillo i eksport ADIF"
expect_eq Exec "$(key Exec)" "kestavola %f"
expect_eq Icon "$(key Icon)" "kestavola"
expect_eq Categories "$(key Categories)" "Network;HamRadio;"
expect_eq MimeType "$(key MimeType)" "text/x-cabrillo;"
expect_eq Terminal "$(key Terminal)" "false"

# The MIME type as a desktop sees it beside the system's own types.
update-mime-database "$usr/share/mime" >/dev/null
mkdir "$root/home" "$root/files"
printf 'START-OF-LOG: 2.0\r\nCALLSIGN: Q1AAA\r\nEND-OF-LOG:\r\n' >"$root/files/log.cbr"
printf 'Rar!\032\007\000\317\220\163\000\000' >"$root/files/comic.cbr"
content_type() {
  GIO_USE_VFS=local XDG_DATA_HOME=$root/home XDG_DATA_DIRS=$usr/share:/usr/share \
    gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}
expect_eq "type of a Cabrillo log" "$(content_type "$root/files/log.cbr")" "text/x-cabrillo"
expect_eq "type of a comic book archive" "$(content_type "$root/files/comic.cbr")" "application/vnd.comicbook-rar"

# The installed program, with no display at all.
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/bin/kestavola" "$@"; }
expect_eq "--version" "$(run --version)" "Kestavola $version"
run --help | grep -q '^Użycie: kestavola \[opcje\] \[plik.cbr\]$' || fail "--help has no usage line"
status=0
message=$(run --nie-ma-takiej log.cbr 2>&1 >/dev/null) || status=$?
expect_eq "status of a wrong option" "$status" "2"
expect_eq "message of a wrong option" "$message" "Nieznana opcja: --nie-ma-takiej.
Opcje programu pokazuje: kestavola --help"

if [ "$failures" -ne 0 ]; then
  echo "$failures checks failed" >&2
  exit 1
fi
echo "installed files, desktop entry, MIME type and program: all checks passed"

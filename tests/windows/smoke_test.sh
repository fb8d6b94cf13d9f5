#!/usr/bin/env bash
# kestavola.exe under Wine on a virtual display, driven by real keys and
# clicks (xdotool): the header with Polish letters, three contacts, the
# Cabrillo save and the ADIF export. The Linux program is given the same keys;
# both pairs of files must be the same to the byte.
#
#   smoke_test.sh LINUX_PROGRAM WINDOWS_PROGRAM WINE WORK_FOLDER
#
# Wine's folder (WORK_FOLDER/wine) is made on the first run and kept; the
# program's own data there is cleared before each run. Every wait is for the
# window or the file itself, with a generous ceiling.
set -euo pipefail
export LC_ALL=C.UTF-8
linux_program="$1"
windows_program="$2"
wine="$3"
work="$4"
mkdir -p "$work"
work="$(cd "$work" && pwd)"

fail() { echo "smoke test: $*" >&2; exit 1; }
for tool in Xvfb openbox xdotool setxkbmap; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
done

pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -z "${WINEPREFIX:-}" ] || WINEPREFIX="$WINEPREFIX" "${wine%64}server" -k 2>/dev/null || true
}
trap cleanup EXIT

# A display number nobody else uses, told by the server itself.
rm -f "$work/display"
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$work/display" 2>/dev/null &
pids+=("$!")
for _ in $(seq 120); do [ -s "$work/display" ] && break; sleep 0.5; done
[ -s "$work/display" ] || fail "the virtual display did not start"
export DISPLAY=":$(cat "$work/display")"
openbox >/dev/null 2>&1 &
pids+=("$!")
# The Polish (programmer's) keyboard: Polish letters are AltGr with their letter.
setxkbmap pl

# Waits up to 120 s for a visible window of exactly this title; prints its id.
wait_window() {
  local id
  for _ in $(seq 240); do
    id="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)"
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.5
  done
  fail "no window \"$1\""
}
# Waits up to 120 s until the active window is not the given one; prints it.
wait_other_active() {
  local id
  for _ in $(seq 240); do
    id="$(xdotool getactivewindow 2>/dev/null || true)"
    if [ -n "$id" ] && [ "$id" != "$1" ]; then echo "$id"; return 0; fi
    sleep 0.5
  done
  fail "no dialog came up over window $1"
}
wait_file() {
  for _ in $(seq 240); do
    [ -s "$1" ] && return 0
    sleep 0.5
  done
  fail "no file $1"
}
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
# A key at a time: xdotool's own runs drop a letter now and then after AltGr.
type_text() {
  local text="$1" i
  for ((i = 0; i < ${#text}; i++)); do xdotool type -- "${text:i:1}"; done
}
# A field's text replaced: the field clicked, all of it selected, the text typed.
fill() { click "$1" "$2" "$3"; xdotool key ctrl+a; type_text "$4"; }

# The same keys and clicks for both programs. $1: the log's path as typed
# into the save dialog (the program's form of the path); $2: its folder here.
drive() {
  local typed="$1" main header dialog adif info
  main="$(wait_window "Zawody Kestavola")"
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  # The header window: own call, category (the first), region, name, address.
  click "$main" 235 32
  header="$(wait_window "Nagłówek pliku Cabrillo")"
  xdotool windowactivate --sync "$header" 2>/dev/null || true
  type_text "Q1AAA"
  xdotool key Tab Down Tab
  type_text "GD"
  xdotool key Tab
  type_text "Józef Bąk"
  xdotool key Tab Tab Tab
  type_text "ul. Długa 5, Łódź"
  click "$header" 460 212
  # Three contacts on a fixed date and time.
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  fill "$main" 70 90 "2024-03-05"
  fill "$main" 40 138 "12:07"
  click "$main" 170 138
  for contact in "Q2BBB DE" "Q3CCC/P ŁÓD" "Q4DDD AB"; do
    type_text "${contact% *}"; xdotool key Return
    type_text "${contact#* }"; xdotool key Return
  done
  # Saved as q1aaa.cbr in the folder.
  click "$main" 180 404
  dialog="$(wait_other_active "$main")"
  xdotool key ctrl+a
  type_text "$typed"; xdotool key Return
  wait_file "$2/q1aaa.cbr"
  # The box telling the file was written, closed by its default button.
  info="$(wait_window "Informacja")"
  xdotool windowactivate --sync "$info" 2>/dev/null || true
  xdotool key Return
  # The ADIF export with the year's comment typed, saved as q1aaa.adi.
  sleep 0.5
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  click "$main" 296 404
  adif="$(wait_window "Zapis pliku ADIF")"
  xdotool windowactivate --sync "$adif" 2>/dev/null || true
  fill "$adif" 100 34 "Kestavola 2024"
  click "$adif" 285 76
  dialog="$(wait_other_active "$adif")"
  xdotool key ctrl+a
  type_text "${typed%.cbr}.adi"; xdotool key Return
  wait_file "$2/q1aaa.adi"
  : "$dialog"
}

run_linux() {
  local out="$work/linux"
  rm -rf "$out"; mkdir -p "$out/home"
  (cd "$out" && HOME="$out/home" QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 \
     exec "$linux_program" >"$out/program.log" 2>&1) &
  local pid=$!
  drive "$out/q1aaa.cbr" "$out"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

run_windows() {
  local out="$work/windows"
  rm -rf "$out"; mkdir -p "$out"
  export WINEPREFIX="$work/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  # Wine has no Courier New, which the log list asks for: its metric twin stands in.
  "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "Courier New" /d "Liberation Mono" /f >/dev/null 2>&1
  rm -rf "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Kestavola
  (cd "$out" && exec "$wine" "$windows_program" >"$out/program.log" 2>&1) &
  local pid=$!
  drive "Z:${out//\//\\}\\q1aaa.cbr" "$out"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

run_linux
run_windows
status=0
for file in q1aaa.cbr q1aaa.adi; do
  if cmp "$work/linux/$file" "$work/windows/$file"; then
    echo "$file: the same $(wc -c <"$work/linux/$file") bytes from both programs"
  else
    status=1
  fi
done
# The Polish letters typed reach the file as Windows-1250 bytes (ó ą ł Ł ź).
grep -q $'J\xf3zef B\xb9k' "$work/windows/q1aaa.cbr" || { echo "the name is not Windows-1250" >&2; status=1; }
grep -q $'D\xb3uga 5, \xa3\xf3d\x9f' "$work/windows/q1aaa.cbr" || { echo "the address is not Windows-1250" >&2; status=1; }
exit "$status"

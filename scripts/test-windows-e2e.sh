#!/usr/bin/env bash
# End-to-end test of the Windows program under Wine, on a virtual X display,
# against a stand-in Outlook. Run scripts/build-windows.sh first.
#
# In a fresh Wine prefix inside the build folder it
#  0. starts the program with a file where its data folder belongs: it must
#     show its line of standard error in a message box and, dismissed, end
#     with status 2;
#  1. starts the deployed KelvaraOutlook.exe from another folder, checks the
#     start-up records of app.log and its CR LF line endings, takes a picture
#     of the window, minimises it and starts the program again (the second
#     start must bring the first window back to the front and end with 0,
#     and the first must have loaded neither Qt Network nor the trust
#     lookup's module),
#     clicks "Restart Outlook" (found by its colour on the screen) and closes
#     the window while the restart runs: the process must end at once with
#     status 0; then kills a start and checks that the next one takes over
#     its lock; starts it from a folder holding a planted DLL of each name
#     it imports (none may be loaded); starts it twenty times at once with no
#     lock or token in the data folder, twenty rounds (one window each time);
#     then starts it at 150 % and 200 % for a picture of each;
#  2. runs the in-process cases (tests/e2e) with Outlook registered under App
#     Paths: both restarts with their boxes and arguments, restarts of a
#     responsive Outlook (closed without force, its "saved" marker left), a
#     hung one (ended by force) and a prompting one (ended by force when the
#     user chooses "End Outlook now"), each timed from click to box; one that
#     asks "Do you want to save changes?": answered Yes (saved, the success
#     box, timed), answered Cancel in its box and Escape in the program (it
#     still runs 15 s later, nothing started, no box);
#     one whose taskkill is refused (the failure box); a stand-in new
#     Outlook (olk.exe) closed, whose start by its app ID fails under Wine
#     (the failure box), and a desk switched to the new Outlook, whose
#     OUTLOOK.EXE hands over to olk.exe (the success box); 24 restarts in a
#     row in one process, the How-to-Use dialog, the executable's version information
#     and manifest; every group of in-process cases runs under Wine's heap
#     checking and fails on any invalid free;
#  2b. runs the trust lookup over real TLS (Schannel, the system's roots)
#     against a local HTTPS stand-in outside Wine with its test root in the
#     prefix's Root store: a clean report, the cache, 404, 401 (no body
#     logged, the key nowhere), a wrong host, an expired certificate and an unknown root, each
#     with its badge and record; closing the window after a lookup and during
#     a restart ends the process;
#  3. removes the App Paths entry and runs the cases where Outlook cannot be
#     started, 4 restarts in a row each to the error box among them;
#  4. when the build made the NSIS installer: installs it silently for the
#     user, starts the program from its Start-menu shortcut, installs the next
#     version (packed meanwhile without imageformats/qico.dll) over it, which
#     must remove the earlier one first (that file gone, one uninstall entry
#     left), and uninstalls silently.
#  5. where wixl is installed: the per-machine MSI, installed, started and
#     uninstalled silently with msiexec (scripts/test-windows-msi.sh).
# Pictures go to build-win/screenshots/. Exits non-zero on any failure.
#
#   scripts/test-windows-e2e.sh [all|program|cases]
# runs every part in one prefix (all, the default), or half of them, each half
# in a prefix and on a display of its own, so that the two can run at once:
# "cases" part 2, "program" all the others (about as long).
set -euo pipefail
source "$(dirname "$0")/common.sh"
build="$win_build"
part="${1:-all}"
case "$part" in
  all) e2e="$build/e2e" ;;
  program | cases) e2e="$build/e2e-$part" ;;
  *) fail "test-windows-e2e.sh runs all, program or cases, not $part" ;;
esac
runs() { [[ "$part" == all || "$part" == "$1" ]]; }  # part: whether this run has it
shots="$build/screenshots"
title="Kelvara Outlook by ZORVIK"

now() { date +%s%N; }
secs() { awk -v ns="$1" 'BEGIN { printf "%.1f", ns / 1e9 }'; }  # nanoseconds as seconds
since() { secs $(($(now) - $1)); }

for f in install/KelvaraOutlook.exe tests/e2e/kelvara_e2e.exe tests/e2e/close_window.exe \
  tests/e2e/trust_window.exe tests/e2e/add_root_cert.exe tests/vt_certs/expired.pem tests/vt_tests.exe \
  tests/e2e/loaded_modules.exe tests/e2e/planted_dll.dll \
  tests/windows/stand_in_outlook.exe tests/windows/stand_in_tasklist.exe \
  tests/windows/stand_in_taskkill.exe; do
  [[ -f "$build/$f" ]] || fail "$build/$f is missing; run scripts/build-windows.sh first"
done
for tool in wine wineboot wineserver Xvfb xdotool import convert /usr/bin/python3 unzip; do
  command -v "$tool" >/dev/null || fail "$tool is missing (run scripts/setup.sh)"
done
version="$(build_version "$build")"
[[ -n "$version" ]] || fail "no project version in $build/CMakeCache.txt"
qt_bin="$(sed -n 's|^Qt6_DIR:PATH=\(.*\)/lib/cmake/Qt6$|\1/bin|p' "$build/CMakeCache.txt")"
[[ -f "$qt_bin/Qt6Test.dll" ]] || fail "no Qt6Test.dll in the Qt of the build ($qt_bin)"

t_start=$(now)
rm -rf "$e2e"
mkdir -p "$e2e" "$shots"
# This run's own pictures only: the contrast pictures beside them (contrast/)
# may be made at the same time.
if runs program; then rm -f "$shots"/*.png; fi

wine_env "$e2e/prefix" stand-ins
unset KELVARA_STAND_IN_RECORD KELVARA_E2E_OUTLOOK KELVARA_E2E_NEW_OUTLOOK KELVARA_E2E_SHOTS \
  KELVARA_STAND_IN_MODE KELVARA_STAND_IN_NEW_OUTLOOK KELVARA_STAND_IN_TASKKILL

# --- virtual display ----------------------------------------------------------
# The screenshots the cases took are kept, however the run ends.
before_wine_desktop_end() {
  cp "$WINEPREFIX/drive_c/kelvara-e2e/screenshots/"*.png "$shots/" 2>/dev/null || true
}
wine_desktop 91 140 2560x1600x24 "$e2e"

# --- Wine prefix, fonts, the test copy of the program ---------------------------
say "Creating a fresh Wine prefix in $WINEPREFIX"
wine_prefix "$e2e"
# The dialog font, which message boxes use, is a substitute name.
substitutes='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes'
for family in "MS Shell Dlg" "MS Shell Dlg 2"; do
  wine reg add "$substitutes" /v "$family" /d "DejaVu Sans" /f /reg:64 >/dev/null 2>&1
done

drive="$WINEPREFIX/drive_c"
app="$drive/kelvara-e2e/app"
mkdir -p "$app" "$drive/kelvara-e2e/outlook" "$drive/kelvara-e2e/elsewhere"
cp -r "$build/install/." "$app/"
# Test copies only, never in the package.
place_stand_in_tools "$build"
cp "$build/tests/e2e/kelvara_e2e.exe" "$build/tests/e2e/close_window.exe" "$qt_bin/Qt6Test.dll" \
  "$build/tests/e2e/trust_window.exe" "$build/tests/e2e/add_root_cert.exe" "$build/tests/vt_tests.exe" \
  "$build/tests/e2e/loaded_modules.exe" "$app/"
cp "$build/tests/windows/stand_in_outlook.exe" "$drive/kelvara-e2e/outlook/OUTLOOK.EXE"
# The new Outlook's stand-in: the same program as olk.exe, outside App Paths.
mkdir -p "$drive/kelvara-e2e/new-outlook"
cp "$build/tests/windows/stand_in_outlook.exe" "$drive/kelvara-e2e/new-outlook/olk.exe"
win_outlook='C:\kelvara-e2e\outlook\OUTLOOK.EXE'
win_app='C:\kelvara-e2e\app'
record="$drive/kelvara-e2e/outlook-started.txt"
export KELVARA_STAND_IN_RECORD='C:\kelvara-e2e\outlook-started.txt'
export KELVARA_E2E_OUTLOOK="$win_outlook"
export KELVARA_E2E_NEW_OUTLOOK='C:\kelvara-e2e\new-outlook\olk.exe'
export KELVARA_E2E_SHOTS='C:\kelvara-e2e\screenshots'
mkdir -p "$drive/kelvara-e2e/screenshots"
app_paths='HKLM\Software\Microsoft\Windows\CurrentVersion\App Paths\OUTLOOK.EXE'
wine reg add "$app_paths" /ve /d "$win_outlook" /f /reg:64 >/dev/null 2>&1 ||
  fail "cannot register the stand-in under App Paths"
local_appdata="$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')"
log="$(winepath -u "$local_appdata\\ZORVIK\\KelvaraOutlook\\app.log" 2>/dev/null)"
t_prefix=$(now)
say "Prefix ready in $(since "$t_start") s"

# The per-user installer of the next version, lacking one file of this one,
# packed meanwhile for the upgrade of part 4.
installer="$(find "$build" -maxdepth 1 -name 'KelvaraOutlook-*-win64.exe' | head -1)"
IFS=. read -r major minor patch <<<"$version"
next_version="$major.$minor.$((patch + 1))"
dropped='imageformats/qico.dll'
if [[ -n "$installer" ]] && runs program; then
  # shellcheck disable=SC2016 # a CMake variable, for CPack to expand
  printf 'file(REMOVE "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/%s")\n' "$dropped" >"$e2e/drop-file.cmake"
  (cd "$build" && cpack -G NSIS -C Release -B "$e2e/next" -D CPACK_PACKAGE_VERSION="$next_version" \
    -D CPACK_PACKAGE_FILE_NAME="KelvaraOutlook-$next_version-win64" -D CPACK_NSIS_COMPRESSOR=zlib \
    -D CPACK_PRE_BUILD_SCRIPTS="$e2e/drop-file.cmake" >"$e2e/next.log" 2>&1) &
  pack_next=$!
  pids+=("$pack_next")
fi

running() { kill -0 "$1" 2>/dev/null; }
not_running() { ! kill -0 "$1" 2>/dev/null; }
wid=""
find_window() { wid="$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -1)"; [[ -n "$wid" ]]; }
no_window() { ! find_window; }
# Starts the program from another folder in the background; its status goes
# to $e2e/NAME.status. Sets started_pid.
start_program() {  # name
  (set +e
   cd "$drive/kelvara-e2e/elsewhere" && wine "$win_app\\KelvaraOutlook.exe" >"$e2e/$1.out" 2>"$e2e/$1.err"
   echo $? >"$e2e/$1.status") &
  started_pid=$!
  pids+=("$started_pid")
}

# Finds a solid-coloured button on a picture of the window: the largest area of
# exactly that colour at least 200 px wide and 30 to 60 px high. Prints the
# centre "x y" in window coordinates.
find_button() {  # picture colour
  convert "$1" -alpha off -fill black +opaque "$2" -fill white -opaque "$2" \
    -define connected-components:verbose=true -define connected-components:area-threshold=2000 \
    -connected-components 4 null: 2>/dev/null |
    awk '$NF ~ /255,255,255|gray\(255\)|white/ {
           split($2, g, /[x+]/); w = g[1]; h = g[2];
           if (w >= 200 && h >= 30 && h <= 60 && w * h > best) {
             best = w * h; x = g[3] + int(w / 2); y = g[4] + int(h / 2) }
         } END { if (best) print x, y }'
}

t_program=$(now)
if runs program; then
# --- 0. A data folder that cannot be made -----------------------------------------
say "Starting with a file where the data folder belongs"
blocker="$(winepath -u "$local_appdata\\ZORVIK" 2>/dev/null)"
touch "$blocker"
start_program setup-failure
wait_until 60 find_window || fail "no box titled \"$title\" appeared"
box="$(wine "$win_app\\close_window.exe" --text "$title" 2>/dev/null | tr -d '\r')"
[[ "$box" == "Kelvara Outlook: "*"${local_appdata}\\ZORVIK"* ]] || fail "the box says \"$box\""
import -window "$wid" "$shots/setup-failure.png"
xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
xdotool key Return  # the box's OK button, as a user would
wait_until 10 not_running "$started_pid" || fail "the program still runs after its box was dismissed"
[[ "$(cat "$e2e/setup-failure.status")" == 2 ]] ||
  fail "the program ended with status $(cat "$e2e/setup-failure.status"), not 2"
[[ "$(tr -d '\r' <"$e2e/setup-failure.err")" == "$box" ]] ||
  fail "standard error says \"$(cat "$e2e/setup-failure.err")\", the box \"$box\""
rm "$blocker"
say "Status 2, and the line of standard error in a box until dismissed"

# --- 1. The program itself ---------------------------------------------------
say "Starting KelvaraOutlook.exe from another folder, with a stand-in Outlook running"
rm -f "$record"
wine "$win_outlook" >/dev/null 2>&1 &
outlook_pid=$!
pids+=("$outlook_pid")
wait_until 30 test -f "$record" || fail "the stand-in Outlook did not start"
rm -f "$record"

(cd "$drive/kelvara-e2e/elsewhere" && wine "$win_app\\KelvaraOutlook.exe" >"$e2e/program.out" 2>&1
 echo $? >"$e2e/program.status") &
program_pid=$!
pids+=("$program_pid")
t_launch=$(now)
wait_until 60 find_window || fail "no window titled \"$title\" appeared"
say "Window up $(since "$t_launch") s after the start"

# Start-up records: the last run's two, in order, with CR LF line endings.
wait_until 10 test -s "$log" || fail "no app.log at $log"
starting="$(grep -a -n "| INFO    | .* | Starting $title v$version"$'\r'"\$" "$log" | tail -1 | cut -d: -f1)"
[[ -n "$starting" ]] || fail "app.log lacks \"Starting $title v$version\": $(cat -A "$log" | tail -3)"
next="$(sed -n "$((starting + 1))p" "$log")"
[[ "$next" == *"| INFO    | "*" | Data folder: ${local_appdata}\\ZORVIK\\KelvaraOutlook"$'\r' ]] ||
  fail "the record after the start is not the data folder: $(printf '%q' "$next")"
lines="$(wc -l <"$log")"
crlf="$(grep -c $'\r$' "$log" || true)"
((lines >= 2 && crlf == lines)) || fail "app.log has $lines lines but only $crlf end in CR LF"
[[ "$(tail -c 2 "$log" | od -An -tx1 | tr -d ' ')" == "0d0a" ]] || fail "app.log does not end in CR LF"
say "app.log: start-up records present, $lines lines, all ending in CR LF"

sleep 1.5  # let the window finish drawing
xdotool windowactivate "$wid" >/dev/null 2>&1 || true
sleep 0.5
import -window "$wid" "$shots/main-window.png"
import -window root "$shots/desktop.png"

# A second start in the same session hands over to the first, minimised now.
xdotool windowminimize --sync "$wid" >/dev/null 2>&1 || fail "could not minimise the window"
start_program second
wait_until 30 not_running "$started_pid" || fail "the second start still runs after 30 s"
[[ "$(cat "$e2e/second.status")" == 0 ]] ||
  fail "the second start ended with status $(cat "$e2e/second.status"), not 0"
second_records="$(tail -3 "$log" | tr -d '\r' | cut -d'|' -f2- | sed 's/^ *//')"
handed_over="INFO    | main | Starting $title v$version
INFO    | main | Data folder: ${local_appdata}\\ZORVIK\\KelvaraOutlook
INFO    | main | Already running in this session (process "
[[ "$second_records" == "$handed_over"[0-9]*"): brought its window to the front" ]] ||
  fail "the second start's records are: $second_records"
in_front() {
  [[ "$(xdotool getactivewindow 2>/dev/null)" == "$wid" ]] &&
    xprop -id "$wid" WM_STATE 2>/dev/null | grep -q 'window state: Normal'
}
wait_until 10 in_front || fail "the first window did not come back to the front"
running "$program_pid" || fail "the first start ended"
sleep 0.5
import -window root "$shots/second-start.png"
say "A second start brought the minimised window back to the front and ended with 0"

# With the trust lookup off the running program has loaded neither Qt Network
# nor the lookup's module (its first frame and the work after it are done: it
# has just served the second start).
first_pid="$(tail -1 "$log" | tr -d '\r' | sed -n 's/.*Already running in this session (process \([0-9]*\)).*/\1/p')"
modules="$(wine "$win_app\\loaded_modules.exe" "$first_pid" 2>/dev/null | tr -d '\r')"
grep -qix 'Qt6Widgets.dll' <<<"$modules" || fail "the module list of process $first_pid lacks Qt6Widgets.dll: $modules"
for dll in Qt6Network.dll kelvara_trust.dll; do
  ! grep -qix "$dll" <<<"$modules" || fail "the program has loaded $dll with the trust lookup off"
done
say "Loaded $(wc -l <<<"$modules") modules, neither Qt6Network.dll nor kelvara_trust.dll"

# Click "Restart Outlook" where it is on the screen, and close the window
# while the restart runs (taskkill, waiting for Outlook to go, a one-second
# pause, the launch: the new Outlook must never start).
read -r bx by < <(find_button "$shots/main-window.png" "#5A4FCF") ||
  fail "no \"Restart Outlook\" button (#5A4FCF) on the window's picture"
# The close must come after the click: Windows handles a posted close before
# queued input, so closing at once could end the program before the click.
records_before="$(wc -l <"$log")"
restart_began() { tail -n +"$((records_before + 1))" "$log" | grep -a -q "| outlook_service | Restart Outlook (safe_mode="; }
xdotool mousemove --window "$wid" "$bx" "$by" click 1
wait_until 10 restart_began || fail "no \"Restart Outlook (safe_mode=...)\" record 10 s after the click"
import -window "$wid" "$shots/restarting.png"
t_close=$(now)
wine "$win_app\\close_window.exe" "$title" || fail "could not ask the window to close"
wait_until 10 not_running "$program_pid" || fail "the program still runs 10 s after its window was closed"
closed_in="$(since "$t_close")"
status="$(cat "$e2e/program.status")"
[[ "$status" == 0 ]] || fail "the program ended with status $status after its window was closed"
wait_until 10 not_running "$outlook_pid" || fail "the restart did not end the running Outlook"
sleep 3
[[ ! -e "$record" ]] || fail "a new Outlook started although the program had been closed"
grep -a -q "| outlook_service | " "$log" || fail "app.log has no record of the restart"
abandoned="$(grep -a -c "| main_window | The window was closed during a restart (at: [a-zA-Z' ]*); Outlook may be left closed" "$log" || true)"
[[ "$abandoned" == 1 ]] ||
  fail "app.log has $abandoned records of the window closed during the restart, not 1: $(tail -5 "$log")"
grep -a "| main_window | The window was closed during a restart" "$log" | grep -a -q "^[0-9 :-]* | WARNING" ||
  fail "the window closed during the restart is not a WARNING"
say "Closed during the restart: status 0, ended $closed_in s after the close, no new Outlook, one WARNING"

# A start that is killed leaves its lock file; the next one takes it over and
# serves the starts after it.
wait_until 10 no_window || fail "the closed window is still there"
(cd "$drive/kelvara-e2e/elsewhere" && exec wine "$win_app\\KelvaraOutlook.exe" >/dev/null 2>&1) &
crashed_pid=$!  # the program's own process
pids+=("$crashed_pid")
wait_until 60 find_window || fail "the program opened no window"
kill -9 "$crashed_pid" 2>/dev/null
wait_until 10 not_running "$crashed_pid" || fail "the program survived kill -9"
ls "$(dirname "$log")"/instance-*.lock >/dev/null 2>&1 || fail "the killed start left no lock file"
wait_until 10 no_window || fail "the killed start's window is still there"
start_program after-crash
next_pid=$started_pid
wait_until 60 find_window || fail "the start after a crash opened no window"
start_program after-that
wait_until 30 not_running "$started_pid" || fail "the start after that still runs after 30 s"
[[ "$(cat "$e2e/after-that.status")" == 0 ]] || fail "the start after that did not hand over"
tail -1 "$log" | grep -a -q "| main | Already running in this session" ||
  fail "the start after that did not log its hand-over: $(tail -1 "$log")"
wine "$win_app\\close_window.exe" "$title" >/dev/null || fail "could not close the window"
wait_until 10 not_running "$next_pid" || fail "the start after a crash did not close"
say "A killed start's lock was taken over by the next start"

# Nothing from the current folder: a DLL under each name that the program,
# its modules and the Qt libraries beside it import, planted in the folder
# the program is started from, is never loaded (one that is leaves a mark
# there and ends the process). The plant is shown to work first: rundll32
# started there loads one by its bare name.
planted="$drive/kelvara-e2e/planted"
mkdir -p "$planted"
cp "$build/tests/e2e/planted_dll.dll" "$planted/planted_probe.dll"
(cd "$planted" && wine rundll32.exe planted_probe.dll,Entry >/dev/null 2>&1) || true
[[ -e "$planted/planted-dll-loaded-planted_probe.dll" ]] ||
  fail "a planted DLL is not loaded even by rundll32 in its folder"
rm -f "$planted"/*
imported="$(for f in "$app/KelvaraOutlook.exe" "$app"/kelvara_*.dll "$app"/Qt6*.dll; do
  x86_64-w64-mingw32-objdump -p "$f" | sed -n 's/^[[:space:]]*DLL Name: //p'; done | tr -d '\r' | sort -fu)"
[[ -n "$imported" ]] || fail "no import names found in the program's files"
while IFS= read -r name; do cp "$build/tests/e2e/planted_dll.dll" "$planted/$name"; done <<<"$imported"
(cd "$planted" && wine "$win_app\\KelvaraOutlook.exe" >/dev/null 2>&1; echo $? >"$e2e/planted.status") &
planted_pid=$!
pids+=("$planted_pid")
wait_until 60 find_window || fail "the start from the folder with planted DLLs opened no window"
wine "$win_app\\close_window.exe" "$title" >/dev/null || fail "could not close the window"
wait_until 10 not_running "$planted_pid" || fail "the start from the folder with planted DLLs did not end"
loaded="$(cd "$planted" && ls planted-dll-loaded-* 2>/dev/null || true)"
[[ -z "$loaded" ]] || fail "the program loaded DLLs from the current folder: $loaded"
[[ "$(cat "$e2e/planted.status")" == 0 ]] ||
  fail "the start from the folder with planted DLLs ended with $(cat "$e2e/planted.status")"
say "None of $(wc -l <<<"$imported") planted DLLs in the current folder was loaded"

# Twenty first starts at once, twenty times over, each time with no lock and
# no token in the data folder: one opens the window, every other one hands
# over to it and ends with 0, and each start's first record is in app.log.
# Wine's own errors go to each start's standard error, which a normal start
# leaves empty. Now and then Wine's loader finds the fixed address of the
# shared user data taken (STATUS_CONFLICTING_ADDRESSES, c0000018) and ends
# with 1 before any code of the program is mapped; such a start is Wine's
# failure, not the program's: its round is run again (at most 3 times in
# all), provided every other start of it logged its start and none ended
# badly.
data_dir="$(dirname "$log")"
race_records() {  # the round's records from line $1 of app.log on, matching $2
  tail -n +"$1" "$log" | tr -d '\r' | grep -a -E "$2" || true
}
wine_unstarted='^err:virtual:virtual_alloc_first_teb wine: failed to map the shared user data: c0000018'
t_race=$(now)
round=1
repeats=0
while ((round <= 20)); do
  rm -f "$data_dir"/instance-* "$e2e"/race-*.status "$e2e"/race-*.err
  round_from=$(($(wc -l <"$log") + 1))
  racers=()
  for i in $(seq 1 20); do WINEDEBUG=-all,err+all start_program "race-$i"; racers+=("$started_pid"); done
  ended() { local n=0 p; for p in "${racers[@]}"; do not_running "$p" && n=$((n + 1)); done; echo "$n"; }
  nineteen_ended() { (($(ended) >= 19)); }
  wait_until 60 nineteen_ended || fail "race round $round: $(ended) of 20 starts ended within 60 s"
  sleep 1
  (($(ended) == 19)) || fail "race round $round: all 20 starts ended, none kept its window"
  starts="$(race_records "$round_from" "\| main \| Starting $title v" | wc -l)"
  unstarted=0
  for i in $(seq 1 20); do
    status="$(cat "$e2e/race-$i.status" 2>/dev/null || echo running)"
    [[ "$status" == 0 || "$status" == running ]] && continue
    if [[ "$status" == 1 ]] && tr -d '\r' <"$e2e/race-$i.err" | grep -q "$wine_unstarted"; then
      unstarted=$((unstarted + 1))
      continue
    fi
    fail "race round $round: a start ended with $status; $starts of 20 starts logged their start;" \
      "its standard error (Wine's errors): \"$(tr -d '\r' <"$e2e/race-$i.err" | head -5)\";" \
      "the round's warnings and errors: \"$(race_records "$round_from" '\| (WARNING|ERROR) ' | head -5)\""
  done
  ((starts == 20 - unstarted)) ||
    fail "race round $round: $starts of the $((20 - unstarted)) starts Wine started logged their start"
  wait_until 60 find_window || fail "race round $round: the start that stayed opened no window"
  wine "$win_app\\close_window.exe" "$title" >/dev/null || fail "could not close the window"
  for p in "${racers[@]}"; do wait_until 10 not_running "$p" || fail "race round $round: a start did not end"; done
  if ((unstarted > 0)); then
    repeats=$((repeats + 1))
    ((repeats <= 3)) || fail "race round $round: Wine failed to start a start again, in a 4th round"
    say "Race round $round again: Wine did not start $unstarted of its starts (shared user data, c0000018)"
    continue
  fi
  round=$((round + 1))
done
say "Twenty first starts at once, 20 rounds: one window each time, 19 hand-overs" \
  "($(since "$t_race") s, $repeats rounds again for Wine's failed starts)"

# --- 1b. The window at 150 % and 200 % ---------------------------------------
# Qt scales the whole window by QT_SCALE_FACTOR as Windows' display scaling
# does; each picture must have the scaled size, and the logo in it its own
# drawing for that scale (look at them: the logo as sharp as the text).
# The program sees it through WINEQT_* (wine_env).
for pct in 150 200; do
  scale="$(awk -v p="$pct" 'BEGIN { print p / 100 }')"
  (cd "$drive/kelvara-e2e/elsewhere" && WINEQT_SCALE_FACTOR="$scale" wine "$win_app\\KelvaraOutlook.exe" \
    >/dev/null 2>&1) &
  scaled_pid=$!
  pids+=("$scaled_pid")
  wait_until 60 find_window || fail "no window at $pct %"
  sleep 1.5
  import -window "$wid" "$shots/main-window-$pct.png"
  wine "$win_app\\close_window.exe" "$title" >/dev/null || fail "could not close the window at $pct %"
  wait_until 10 not_running "$scaled_pid" || fail "the program at $pct % did not end"
  size="$(identify -format '%wx%h' "$shots/main-window-$pct.png")"
  [[ "$size" == "$((1020 * pct / 100))x$((720 * pct / 100))" ]] ||
    fail "the window at $pct % is $size, not $((1020 * pct / 100))x$((720 * pct / 100))"
done
say "Pictures at 150 % and 200 %: main-window-150.png, main-window-200.png"
fi

# --- 2b. The trust lookup over real TLS --------------------------------------------
# The window's trust badge against a local HTTPS stand-in for the scan service
# (tests/e2e/tls_service.py, outside Wine), over Schannel with the system's
# roots only: the stand-in's test root goes into the prefix's Root store. Each
# case checks the badge, the lookup's record in app.log, the cache and what
# reached the service. The first closes the window while a restart runs,
# after the lookup used the network: the process must end.
trust_over_tls() {
  local certs="$build/tests/vt_certs" tls="$e2e/tls"
  mkdir -p "$tls" "$drive/kelvara-e2e/tls"
  cp "$certs/ca.pem" "$drive/kelvara-e2e/tls/test-root.pem"
  wine "$win_app\\add_root_cert.exe" 'C:\kelvara-e2e\tls\test-root.pem' ||
    fail "could not add the test root to the prefix's Root store"
  : >"$tls/requests.jsonl"
  /usr/bin/python3 "$root/tests/e2e/tls_service.py" "$certs" "$tls/ports" "$tls/requests.jsonl" \
    2>"$tls/service.log" &
  pids+=($!)
  wait_until 10 test -s "$tls/ports" || fail "the HTTPS stand-in did not start: $(cat "$tls/service.log")"
  say "Trust lookup over TLS against the stand-in on $(tr '\n' ' ' <"$tls/ports")"
  local clean="Trust: 70/72 clean engines" unavailable="Trust: status unavailable"
  #          name         certificate key           badge                                cache    requests  record
  trust_case clean        good      clean-key       "$clean"                             ok       1 \
    "INFO    | virustotal | Computed SHA-256 of trust_window.exe = " --restart
  trust_case cached       good      clean-key       "$clean"                             ok       0 \
    "INFO    | virustotal | VT: served from cache" --cache-of clean
  trust_case unseen       good      unseen-key      "Trust: new build, not yet scanned"  unseen   1 \
    "INFO    | virustotal | VT: hash not yet seen by VirusTotal"
  trust_case wrong_key    good      wrong-key-4711  "$unavailable"                       none     1 \
    'WARNING | virustotal | VT HTTP 401'
  trust_case wrong_host   wronghost clean-key       "$unavailable"                       none     0 \
    "INFO    | virustotal | VT network error: The host name did not match any of the valid hosts for this certificate"
  trust_case expired      expired   clean-key       "$unavailable"                       none     0 \
    "INFO    | virustotal | VT network error: The certificate has expired"
  trust_case unknown_root rogue     clean-key       "$unavailable"                       none     0 \
    "INFO    | virustotal | VT network error: The root CA certificate is not trusted for this purpose"
  ! grep -a -q "wrong-key-4711" "$log" || fail "the API key reached app.log"
  ! grep -a -q "VT HTTP 401 body=" "$log" || fail "the body of a 401 answer reached app.log"
  say "Trust lookup over TLS: 7 cases, badge, record, cache and requests as expected"
}

trust_case() {  # name certificate key badge cache requests record [--restart] [--cache-of name]
  local name=$1 certificate=$2 key=$3 badge=$4 cache=$5 requests=$6 record=$7 restart=""
  local cache_name=$1 port
  shift 7
  while (($#)); do
    case $1 in
      --restart) restart=--restart ;;
      --cache-of) cache_name=$2; shift ;;
    esac
    shift
  done
  port="$(awk -v n="$certificate" '$1 == n { print $2 }' "$e2e/tls/ports")"
  local out="$e2e/tls/$name.out" cache_file="$drive/kelvara-e2e/tls/$cache_name.json"
  local lines_before requests_before
  lines_before="$(wc -l <"$log")"
  requests_before="$(wc -l <"$e2e/tls/requests.jsonl")"
  (cd "$drive/kelvara-e2e/elsewhere" &&
    wine "$win_app\\trust_window.exe" "https://127.0.0.1:$port" "$key" \
      "C:\\kelvara-e2e\\tls\\$cache_name.json" $restart >"$out" 2>"$out.err"
   echo $? >"$out.status") &
  local pid=$!
  pids+=("$pid")
  wait_until 60 grep -q "^badge: " "$out" || fail "$name: the badge did not change: $(cat "$out" "$out.err")"
  local shown
  shown="$(sed -n 's/^badge: //p' "$out" | tr -d '\r')"
  [[ "$shown" == "$badge" ]] || fail "$name: the badge says \"$shown\", not \"$badge\""
  if [[ -n "$restart" ]]; then
    wait_until 10 grep -q "^restart clicked" "$out" || fail "$name: no restart clicked"
  fi
  wait_until 10 find_window || fail "$name: no window"
  local t_close
  wine "$win_app\\close_window.exe" "$title" || fail "$name: could not ask the window to close"
  t_close=$(now)
  wait_until 10 not_running "$pid" || fail "$name: the process still runs 10 s after its window was closed"
  local ended_in
  ended_in="$(since "$t_close")"
  [[ "$(cat "$out.status")" == 0 ]] || fail "$name: ended with status $(cat "$out.status")"
  # The lookup's last record.
  local last
  last="$(tail -n +"$((lines_before + 1))" "$log" | grep -a "| virustotal | " | tail -1 | tr -d '\r' |
    cut -d'|' -f2- | sed 's/^ *//')"
  [[ "$last" == "$record"* ]] || fail "$name: the lookup's last record is \"$last\", not \"$record\""
  # The cache keeps what describes the build, nothing else.
  case $cache in
    none) [[ ! -e "$cache_file" ]] || fail "$name: a cache was written: $(cat "$cache_file")" ;;
    *) grep -q "\"status\": \"$cache\"" "$cache_file" 2>/dev/null ||
         fail "$name: the cache lacks a \"$cache\" entry: $(cat "$cache_file" 2>/dev/null)" ;;
  esac
  # What reached the service: one GET of the report with the lookup's headers, or nothing.
  local sent
  sent="$(tail -n +"$((requests_before + 1))" "$e2e/tls/requests.jsonl")"
  [[ "$(printf '%s' "$sent" | grep -c . || true)" == "$requests" ]] ||
    fail "$name: $requests requests expected, the service saw: $sent"
  if ((requests > 0)); then
    [[ "$sent" == *'"path": "/api/v3/files/'* && "$sent" == *"\"x-apikey\": \"$key\""* &&
      "$sent" == *'"accept": "application/json"'* && "$sent" == *'"user-agent": "KelvaraOutlook/'* ]] ||
      fail "$name: the request lacks its path or headers: $sent"
  fi
  echo "    $name: \"$shown\", process ended $ended_in s after the close"
  if [[ -n "$restart" ]]; then
    # The restart the close cut short may have left a stand-in Outlook.
    wine taskkill /IM OUTLOOK.EXE /F >/dev/null 2>&1 || true
  fi
}

# --- 2. In-process cases with Outlook registered ----------------------------
# Each group runs under Wine's heap checking; any invalid free or heap error
# it reports fails the group.
heap_faults=0
run_cases() {  # filter
  local heap="$e2e/heap-$((++groups)).log" status=0 faults
  (cd "$drive/kelvara-e2e/elsewhere" &&
    WINEDEBUG=warn+heap wine "$win_app\\kelvara_e2e.exe" --gtest_filter="$1" --gtest_color=no \
      2>"$heap" | tr -d '\r') || status=1
  faults=$(heap_errors "$heap")
  heap_faults=$((heap_faults + faults))
  if ((faults > 0)); then
    grep -m 5 ':heap:' "$heap" >&2
    echo "$faults invalid frees or heap errors in $1 (see $heap)" >&2
    status=1
  fi
  return "$status"
}
groups=0
t_cases=$(now)
t_trust=$t_cases
t_trust_end=$t_cases
if runs cases; then
say "Restarts, boxes, dialog and resources with the stand-in under App Paths"
# (run_cases in this shell, not a pipeline's, so that its heap count adds up)
run_cases 'WithOutlook/*:WithOutlookRepeated.*:MainWindowE2E.*:FromBothButtons/*:ExecutableResources.*' \
  >"$e2e/cases.out" || { cat "$e2e/cases.out"; fail "in-process cases failed"; }
cat "$e2e/cases.out"
grep -a -q "| INFO    | outlook_service | Outlook listed after " "$log" ||
  fail "app.log does not confirm that the new Outlook was listed"
for record in "| INFO    | outlook_service | Outlook answers; asked it to close" \
  "| INFO    | outlook_service | Outlook closed by itself after " \
  "| WARNING | outlook_service | Outlook is not responding; ending it by force" \
  "| INFO    | outlook_service | Outlook is asking something in a box; waiting up to 60.0 s for the answer" \
  "| WARNING | outlook_service | Asked to end Outlook now; ending it by force" \
  "| INFO    | outlook_service | The close was cancelled in Outlook; Outlook stays open" \
  "| INFO    | outlook_service | The restart was cancelled; Outlook is left as it is and nothing is started" \
  "| ERROR   | outlook_service | Outlook that could not be closed (process " \
  "| ERROR   | outlook_service | Restart failed: Outlook could not be closed" \
  "| INFO    | outlook_service | The new Outlook answers; asked it to close" \
  "| INFO    | outlook_service | The new Outlook closed by itself after " \
  "| ERROR   | outlook_service | launch_outlook failed: the new Outlook could not be started by its app ID Microsoft.OutlookForWindows_8wekyb3d8bbwe!Microsoft.OutlookforWindows: "; do
  grep -a -q -F "$record" "$log" || fail "app.log lacks \"$record\""
done
run_cases 'SingleInstanceTest.*' || fail "single-instance cases failed"
fi

if runs program; then
t_trust=$(now)
trust_over_tls
# The trust lookup's own suite, but for the cases whose HTTPS server runs in
# the test process (Qt's Schannel server side needs a private key imported,
# which Wine refuses) or trusts the test root through the request alone: those
# stay with the Linux build, and the cases above cover them over real TLS.
linux_only='VtTest.TheRequestAsksForTheDigestWithTheThreeHeaders:VtTest.RunsOnAWorkerThreadWithoutAnEventLoop'
linux_only+=':VtTest.AStoredAnswerIsServedWithoutAskingAgain:VtTest.ACacheThatCannotBeWrittenLeavesTheResultUnchanged'
linux_only+=':VtTest.CachedEntriesAreServedOnlyWhileFreshAndStoresKeepTheFile'
linux_only+=':VtTest.ACacheNestedTooDeeplyOrTooLargeIsAMiss:VtRemoteTest.*'
say "The trust lookup's suite (vt_tests.exe) but for its in-process server's cases"
(cd "$drive/kelvara-e2e/elsewhere" &&
  timeout 120 wine "$win_app\\vt_tests.exe" --gtest_brief=1 --gtest_filter="-$linux_only" \
    --gtest_color=no 2>"$e2e/vt_tests.err" | tr -d '\r') || fail "vt_tests.exe failed under Wine"
t_trust_end=$(now)

# --- 3. Without Outlook ---------------------------------------------------------
say "Restarts with no App Paths entry and nothing registered as \"outlook\""
wine reg delete "$app_paths" /f /reg:64 >/dev/null 2>&1 || fail "cannot remove the App Paths entry"
wine reg delete "${app_paths/HKLM/HKCU}" /f /reg:64 >/dev/null 2>&1 || true
run_cases 'NoOutlook.*' || fail "cases without Outlook failed"
# The help desk's report the Next steps dialog saved there: the log and a summary.
report=$(ls "$drive/kelvara-e2e/screenshots/"KelvaraOutlook-report-*.zip 2>/dev/null | head -n 1)
[[ -n "$report" ]] || fail "the Next steps dialog saved no report for the help desk"
listing=$(unzip -l "$report") || fail "unzip cannot list $report"
[[ "$listing" == *" summary.txt"* && "$listing" == *" logs/app.log"* ]] ||
  fail "the report lacks its summary or the log: $listing"
say "The help desk's report opens with unzip -l: $(echo "$listing" | grep -c ' logs/') log files and summary.txt"
grep -a -q "| ERROR   | outlook_service | Outlook did not appear after 10 checks in .* (started via the command interpreter: " "$log" ||
  fail "app.log does not say that Outlook never appeared after the Safe Mode launch"
fi
say "Heap checking over the in-process cases: $heap_faults invalid frees or heap errors"
t_end=$(now)

# --- 4. The installer, when NSIS made one -----------------------------------------
if [[ -n "$installer" ]] && runs program; then
  say "Installer: per-user install, Start-menu shortcut, start from it, upgrade, uninstall"
  cp "$installer" "$drive/kelvara-e2e/setup.exe"
  wine 'C:\kelvara-e2e\setup.exe' /S >/dev/null 2>&1 || fail "the silent install failed"
  installed_win="$local_appdata\\Programs\\Kelvara Outlook"
  installed="$(winepath -u "$installed_win" 2>/dev/null)"
  for f in KelvaraOutlook.exe Qt6Widgets.dll platforms/qwindows.dll assets Uninstall.exe; do
    [[ -e "$installed/$f" ]] || fail "the install lacks $installed_win\\$f"
  done
  [[ ! -e "$installed/tasklist.exe" ]] || fail "the installer ships the stand-in tasklist.exe"
  appdata="$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')"
  menu="$(winepath -u "$appdata\\Microsoft\\Windows\\Start Menu\\Programs" 2>/dev/null)"
  shortcut="$(find "$menu" -name 'Kelvara Outlook.lnk' | head -1)"
  [[ -n "$shortcut" ]] || fail "no Start-menu shortcut \"Kelvara Outlook\" for the user"
  ! find "$drive/ProgramData" -name 'Kelvara Outlook.lnk' 2>/dev/null | grep -q . ||
    fail "the installer put a shortcut into the all-users Start menu"
  uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kelvara Outlook'
  wine reg query "$uninstall_key" /v DisplayVersion 2>/dev/null | grep -qF "$version" ||
    fail "no per-user uninstall entry with version $version"
  ! wine reg query "${uninstall_key/HKCU/HKLM}" >/dev/null 2>&1 ||
    fail "the installer registered itself for all users"

  starts_before="$(grep -a -c "Starting $title" "$log")"
  wine start "$(winepath -w "$shortcut")" >/dev/null 2>&1 || fail "the shortcut does not start"
  wait_until 60 find_window || fail "the shortcut's program opened no window"
  [[ "$(grep -a -c "Starting $title" "$log")" -gt "$starts_before" ]] ||
    fail "the program started from the shortcut wrote no start-up record"
  wine "$win_app\\close_window.exe" "$title" >/dev/null
  wait_until 10 bash -c '! xdotool search --onlyvisible --name "^$0\$" >/dev/null 2>&1' "$title" ||
    fail "the installed program did not close"

  # The next version over this one: the earlier one is uninstalled first.
  wait "$pack_next" || { tail -20 "$e2e/next.log" >&2; fail "packing version $next_version failed"; }
  [[ -e "$installed/$dropped" ]] || fail "version $version did not install $dropped"
  cp "$e2e/next/KelvaraOutlook-$next_version-win64.exe" "$drive/kelvara-e2e/setup-next.exe"
  wine 'C:\kelvara-e2e\setup-next.exe' /S >/dev/null 2>&1 || fail "the silent install of $next_version failed"
  [[ -e "$installed/KelvaraOutlook.exe" ]] || fail "the install of $next_version lacks KelvaraOutlook.exe"
  [[ ! -e "$installed/$dropped" ]] ||
    fail "the install of $next_version left $version's $dropped: the earlier version was not removed"
  wine reg query "$uninstall_key" /v DisplayVersion 2>/dev/null | grep -qF "$next_version" ||
    fail "the uninstall entry is not version $next_version"
  entries="$(wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
    grep -c "DisplayName.*$title" || true)"
  ((entries == 1)) || fail "$entries per-user uninstall entries for \"$title\" after the upgrade, not 1"
  ! wine reg query "${uninstall_key/HKCU/HKLM}" >/dev/null 2>&1 ||
    fail "the upgrade registered itself for all users"
  say "Version $next_version over $version: the earlier one removed first ($dropped gone), one uninstall entry"

  wine "$installed_win\\Uninstall.exe" /S >/dev/null 2>&1 || fail "the uninstaller failed"
  wait_until 30 test ! -e "$installed/KelvaraOutlook.exe" || fail "the uninstaller left the program"
  wait_until 10 test ! -e "$shortcut" || fail "the uninstaller left the shortcut"
  wait_until 10 bash -c '! wine reg query "$0" >/dev/null 2>&1' "$uninstall_key" ||
    fail "the uninstaller left its registry entry"
  say "Installed for the user into $installed_win, started from the Start menu, uninstalled"
fi
t_installer=$(now)

# --- 5. The per-machine MSI ---------------------------------------------------------
if command -v wixl >/dev/null && runs program; then
  "$root/scripts/test-windows-msi.sh" "$build" || fail "the MSI test failed"
fi
t_msi=$(now)

before_wine_desktop_end
cp "$log" "$e2e/app.log"
say "Screenshots: $(cd "$shots" && ls | tr '\n' ' ')"
say "Windows end-to-end ($part) passed in $(since "$t_start") s: prefix $(secs $((t_prefix - t_start))) s," \
  "program $(secs $((t_cases - t_program))) s," \
  "in-process cases $(secs $((t_end - t_cases - (t_trust_end - t_trust)))) s," \
  "trust over TLS $(secs $((t_trust_end - t_trust))) s," \
  "installer $(secs $((t_installer - t_end))) s, MSI $(secs $((t_msi - t_installer))) s"

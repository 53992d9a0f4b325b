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
#     its lock;
#     then starts it at 150 % and 200 % for a picture of each;
#  2. runs the in-process cases (tests/e2e) with Outlook registered under App
#     Paths: both restarts with their boxes and arguments, the How-to-Use
#     dialog, the executable's version information and manifest;
#  3. removes the App Paths entry and runs the cases where Outlook cannot be
#     started;
#  4. when the build made the NSIS installer: installs it silently for the
#     user, starts the program from its Start-menu shortcut, and uninstalls.
#  5. where wixl is installed: the per-machine MSI, installed, started and
#     uninstalled silently with msiexec (scripts/test-windows-msi.sh).
# Pictures go to build-win/screenshots/. Exits non-zero on any failure.
set -euo pipefail
source "$(dirname "$0")/common.sh"
build="$win_build"
e2e="$build/e2e"
shots="$build/screenshots"
title="Kelvara Outlook by ZORVIK"

now() { date +%s%N; }
secs() { awk -v ns="$1" 'BEGIN { printf "%.1f", ns / 1e9 }'; }  # nanoseconds as seconds
since() { secs $(($(now) - $1)); }

for f in install/KelvaraOutlook.exe tests/e2e/kelvara_e2e.exe tests/e2e/close_window.exe \
  tests/e2e/loaded_modules.exe \
  tests/windows/stand_in_outlook.exe tests/windows/stand_in_tasklist.exe \
  tests/windows/stand_in_taskkill.exe; do
  [[ -f "$build/$f" ]] || fail "$build/$f is missing; run scripts/build-windows.sh first"
done
for tool in wine wineboot wineserver Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || fail "$tool is missing (run scripts/setup.sh)"
done
version="$(build_version "$build")"
[[ -n "$version" ]] || fail "no project version in $build/CMakeCache.txt"
qt_bin="$(sed -n 's|^Qt6_DIR:PATH=\(.*\)/lib/cmake/Qt6$|\1/bin|p' "$build/CMakeCache.txt")"
[[ -f "$qt_bin/Qt6Test.dll" ]] || fail "no Qt6Test.dll in the Qt of the build ($qt_bin)"

t_start=$(now)
rm -rf "$e2e" "$shots"
mkdir -p "$e2e" "$shots"

# tasklist and taskkill native: the stand-ins in System32 run instead of Wine's own.
export WINEPREFIX="$e2e/prefix" WINEARCH=win64 WINEDEBUG=-all \
  WINEDLLOVERRIDES="mscoree,mshtml=;tasklist.exe=n;taskkill.exe=n"
unset KELVARA_STAND_IN_RECORD KELVARA_E2E_OUTLOOK KELVARA_E2E_SHOTS

# --- virtual display ----------------------------------------------------------
start_xvfb 91 140 2560x1600x24 "$e2e/xvfb.log" || fail "no free X display number"
display="$DISPLAY_NAME" xvfb_pid="$XVFB_PID"
pids=()
cleanup() {
  local status=$?
  cp "$WINEPREFIX/drive_c/kelvara-e2e/screenshots/"*.png "$shots/" 2>/dev/null || true
  wineserver -k >/dev/null 2>&1 || true
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  exit "$status"
}
trap cleanup EXIT
export DISPLAY="$display"
xdotool getdisplaygeometry >/dev/null 2>&1 || fail "the virtual display $display did not start"
if command -v openbox >/dev/null; then
  # A window manager gives the windows focus and stacking as on a desktop.
  openbox --sm-disable >"$e2e/openbox.log" 2>&1 &
  pids+=($!)
fi

# --- Wine prefix, fonts, the test copy of the program ---------------------------
say "Creating a fresh Wine prefix in $WINEPREFIX"
wineboot -i >"$e2e/wineboot.log" 2>&1 || fail "wineboot -i failed; see $e2e/wineboot.log"
wineserver -w
wine_fonts || fail "DejaVu fonts missing (fonts-dejavu-core)"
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
cp "$build/tests/e2e/kelvara_e2e.exe" "$build/tests/e2e/close_window.exe" \
  "$build/tests/e2e/loaded_modules.exe" "$qt_bin/Qt6Test.dll" "$app/"
cp "$build/tests/windows/stand_in_outlook.exe" "$drive/kelvara-e2e/outlook/OUTLOOK.EXE"
win_outlook='C:\kelvara-e2e\outlook\OUTLOOK.EXE'
win_app='C:\kelvara-e2e\app'
record="$drive/kelvara-e2e/outlook-started.txt"
export KELVARA_STAND_IN_RECORD='C:\kelvara-e2e\outlook-started.txt'
export KELVARA_E2E_OUTLOOK="$win_outlook"
export KELVARA_E2E_SHOTS='C:\kelvara-e2e\screenshots'
mkdir -p "$drive/kelvara-e2e/screenshots"
app_paths='HKLM\Software\Microsoft\Windows\CurrentVersion\App Paths\OUTLOOK.EXE'
wine reg add "$app_paths" /ve /d "$win_outlook" /f /reg:64 >/dev/null 2>&1 ||
  fail "cannot register the stand-in under App Paths"
local_appdata="$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')"
log="$(winepath -u "$local_appdata\\ZORVIK\\KelvaraOutlook\\app.log" 2>/dev/null)"
t_prefix=$(now)
say "Prefix ready in $(since "$t_start") s"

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
xdotool mousemove --window "$wid" "$bx" "$by" click 1
sleep 0.3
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
say "Closed during the restart: status 0, ended $closed_in s after the close, no new Outlook"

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

# --- 1b. The window at 150 % and 200 % ---------------------------------------
# Qt scales the whole window by QT_SCALE_FACTOR as Windows' display scaling
# does; each picture must have the scaled size, and the logo in it its own
# drawing for that scale (look at them: the logo as sharp as the text).
# Wine keeps QT_* variables from Windows programs; WINEQT_* reach them as QT_*.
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

# --- 2. In-process cases with Outlook registered ----------------------------
run_cases() {  # filter
  (cd "$drive/kelvara-e2e/elsewhere" &&
    wine "$win_app\\kelvara_e2e.exe" --gtest_filter="$1" --gtest_color=no 2>&1 | tr -d '\r')
}
say "Restarts, boxes, dialog and resources with the stand-in under App Paths"
t_cases=$(now)
run_cases 'WithOutlook/*:FromBothButtons/*:ExecutableResources.*' || fail "in-process cases failed"
grep -a -q "| INFO    | outlook_service | Outlook listed after " "$log" ||
  fail "app.log does not confirm that the new Outlook was listed"
run_cases 'SingleInstanceTest.*' || fail "single-instance cases failed"

# --- 3. Without Outlook ---------------------------------------------------------
say "Restarts with no App Paths entry and nothing registered as \"outlook\""
wine reg delete "$app_paths" /f /reg:64 >/dev/null 2>&1 || fail "cannot remove the App Paths entry"
wine reg delete "${app_paths/HKLM/HKCU}" /f /reg:64 >/dev/null 2>&1 || true
run_cases 'NoOutlook.*' || fail "cases without Outlook failed"
grep -a -q "| ERROR   | outlook_service | Outlook did not appear after 10 checks in .* (started via the command interpreter: " "$log" ||
  fail "app.log does not say that Outlook never appeared after the Safe Mode launch"
t_end=$(now)

# --- 4. The installer, when NSIS made one -----------------------------------------
installer="$(find "$build" -maxdepth 1 -name 'KelvaraOutlook-*-win64.exe' | head -1)"
if [[ -n "$installer" ]]; then
  say "Installer: per-user install, Start-menu shortcut, start from it, uninstall"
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

  wine "$installed_win\\Uninstall.exe" /S >/dev/null 2>&1 || fail "the uninstaller failed"
  wait_until 30 test ! -e "$installed/KelvaraOutlook.exe" || fail "the uninstaller left the program"
  wait_until 10 test ! -e "$shortcut" || fail "the uninstaller left the shortcut"
  wait_until 10 bash -c '! wine reg query "$0" >/dev/null 2>&1' "$uninstall_key" ||
    fail "the uninstaller left its registry entry"
  say "Installed for the user into $installed_win, started from the Start menu, uninstalled"
fi
t_installer=$(now)

# --- 5. The per-machine MSI ---------------------------------------------------------
if command -v wixl >/dev/null; then
  "$root/scripts/test-windows-msi.sh" "$build" || fail "the MSI test failed"
fi
t_msi=$(now)

cp "$drive/kelvara-e2e/screenshots/"*.png "$shots/"
say "Screenshots: $(cd "$shots" && ls | tr '\n' ' ')"
say "Windows end-to-end passed in $(since "$t_start") s: prefix $(secs $((t_prefix - t_start))) s," \
  "program $(secs $((t_cases - t_prefix))) s, in-process cases $(secs $((t_end - t_cases))) s," \
  "installer $(secs $((t_installer - t_end))) s, MSI $(secs $((t_msi - t_installer))) s"

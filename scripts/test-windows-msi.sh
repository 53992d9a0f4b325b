#!/usr/bin/env bash
# The per-machine MSI under Wine, as an administrator deploys it:
#  1. its tables: product name and version of the program, per machine, the
#     project's upgrade code; Add/Remove Programs' help, about and contact
#     links are the product's web address, and it offers no Modify;
#  2. `msiexec /i ... /qn /norestart /l*v LOG` (the commands of docs/deploy.md)
#     installs the same files as the deployed folder into Program
#     Files\Kelvara Outlook, a Start-menu shortcut and an uninstall entry, and
#     logs its success; the installed KelvaraOutlook.exe has the file version
#     the detection rule asks for; the program starts from the shortcut's
#     target, shows its window and writes its start-up record;
#     `msiexec /x {PRODUCT-CODE} /qn /norestart` takes everything away;
#  3. the same build packed again (a new product code, the same version) and
#     packed as the next version each replace the installed MSI, the older
#     version is refused over the newer; the product code registered under
#     the upgrade code is the installed one, and its uninstall again leaves
#     nothing.
# scripts/test-windows-e2e.sh runs it in its Wine prefix and on its display
# (WINEPREFIX and DISPLAY set, fonts installed):  test-windows-msi.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/common.sh"
build="$(cd "${1:?usage: test-windows-msi.sh BUILD_DIR}" && pwd)"
title="Kelvara Outlook by ZORVIK"
: "${WINEPREFIX:?WINEPREFIX must name the Wine prefix to install into}"
: "${DISPLAY:?DISPLAY must name the virtual display}"

for tool in msiinfo cpack wine winepath xdotool strings; do
  command -v "$tool" >/dev/null || fail "$tool is missing (run scripts/setup.sh)"
done
msi="$(find "$build" -maxdepth 1 -name 'KelvaraOutlook-*-win64.msi' | head -1)"
[[ -n "$msi" ]] || fail "no KelvaraOutlook-*-win64.msi in $build (wixl installed? run scripts/build-windows.sh)"

version="$(build_version "$build")"
upgrade_code="$(sed -n 's/^set(CPACK_WIX_UPGRADE_GUID "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")"
[[ -n "$version" && -n "$upgrade_code" ]] || fail "no project version or upgrade code in $build"

# --- 1. The tables ------------------------------------------------------------
property() {  # msi name
  msiinfo export "$1" Property | tr -d '\r' | awk -F'\t' -v name="$2" '$1 == name { print $2 }'
}
check_property() {  # msi name expected
  local value
  value="$(property "$1" "$2")"
  [[ "$value" == "$3" ]] || fail "$(basename "$1"): $2 is \"$value\", not \"$3\""
}
check_property "$msi" ProductName "$title"
check_property "$msi" ProductVersion "$version"
check_property "$msi" ALLUSERS 1
check_property "$msi" UpgradeCode "{$upgrade_code}"
website="$(sed -n 's/.*APP_WEBSITE = "\(.*\)";$/\1/p' "$root/app/base/config.hpp")"
[[ "$website" == https://* ]] || fail "no APP_WEBSITE in app/base/config.hpp"
for name in ARPHELPLINK ARPURLINFOABOUT ARPCONTACT; do
  check_property "$msi" "$name" "$website"
done
check_property "$msi" ARPNOMODIFY 1
product_code="$(property "$msi" ProductCode)"
say "MSI $(basename "$msi"): \"$title\" $version, per machine, upgrade code {$upgrade_code};" \
  "help, about and contact $website; no Modify"

work="$WINEPREFIX/drive_c/kelvara-msi"
rm -rf "$work"
mkdir -p "$work"

# The MSIs for part 3 are packed meanwhile: the same version again, and the next.
IFS=. read -r major minor patch <<<"$version"
next="$major.$minor.$((patch + 1))"
pack() {  # version name
  (cd "$build" && cpack -G External -C Release -B "$work/$2" \
    -D CPACK_PACKAGE_VERSION="$1" -D CPACK_PACKAGE_FILE_NAME="KelvaraOutlook-$1-win64" \
    >"$work/$2.log" 2>&1 && cp "$work/$2/KelvaraOutlook-$1-win64.msi" "$work/$2.msi")
}
pack "$version" again &
pack_again=$!
pack "$next" next &
pack_next=$!
trap 'kill "$pack_again" "$pack_next" 2>/dev/null || true' EXIT

# --- 2. Install, start from the shortcut, uninstall -------------------------------
cp "$msi" "$work/KelvaraOutlook.msi"
cp "$build/tests/e2e/close_window.exe" "$work/"
win_msi='C:\kelvara-msi\KelvaraOutlook.msi'

program_files="$(wine cmd /c echo %ProgramFiles% 2>/dev/null | tr -d '\r')"
installed_win="$program_files\\Kelvara Outlook"
installed="$(winepath -u "$installed_win" 2>/dev/null)"
installed="${installed%/}"
local_appdata="$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')"
log="$(winepath -u "$local_appdata\\ZORVIK\\KelvaraOutlook\\app.log" 2>/dev/null)"
uninstall_root='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
own_key='HKLM\Software\Zorvik\KelvaraOutlook'
# Wine 8 puts a per-machine shortcut into the user's Start menu; Windows puts
# it into the all-users one. Either will do here, nowhere else.
menus=("$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
  "$(winepath -u "$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')\\Microsoft\\Windows\\Start Menu\\Programs" 2>/dev/null)")
shortcut_file() { find "${menus[@]}" -path '*/Kelvara Outlook/Kelvara Outlook.lnk' 2>/dev/null | head -1; }
reg_value() {  # key name: prints the value's data
  wine reg query "$1" /v "$2" /reg:64 2>/dev/null | tr -d '\r' | awk -v name="$2" '$1 == name { $1 = ""; $2 = ""; sub(/^  */, ""); print }'
}
gone() { ! wine reg query "$1" /reg:64 >/dev/null 2>&1; }
entry_named() { [[ "$(reg_value "$1" DisplayName)" == "$title" ]]; }  # key

msiexec() {  # /i or /x, msi (Windows path) or product code, more options: the status of a silent run
  wine msiexec "$1" "$2" /qn /norestart "${@:3}" >/dev/null 2>&1
}
# The file version of a PE file (its VS_FIXEDFILEINFO, which Windows and an
# Intune detection rule read), as a.b.c.d.
file_version() {  # file
  local at ms ls
  at="$(LC_ALL=C grep -obUaP '\xbd\x04\xef\xfe' "$1" | head -1 | cut -d: -f1)"
  [[ -n "$at" ]] || return 1
  ms="$(od -An -tu4 -j $((at + 8)) -N4 "$1" | tr -d ' ')"
  ls="$(od -An -tu4 -j $((at + 12)) -N4 "$1" | tr -d ' ')"
  echo "$((ms >> 16)).$((ms & 65535)).$((ls >> 16)).$((ls & 65535))"
}
# A product code as Windows Installer keeps it in the registry: the first
# three groups reversed, each byte of the last two with its digits swapped.
packed_guid() {  # {GUID}
  local g="${1//[\{\}-]/}" out="" i
  for i in 7 6 5 4 3 2 1 0 11 10 9 8 15 14 13 12; do out+="${g:i:1}"; done
  for ((i = 16; i < 32; i += 2)); do out+="${g:i+1:1}${g:i:1}"; done
  echo "$out"
}
check_installed() {  # product code, version
  [[ -d "$installed" ]] || fail "the MSI installed nothing into $installed_win"
  diff <(cd "$build/install" && find . -type f | sort) <(cd "$installed" && find . -type f | sort) >&2 ||
    fail "$installed_win does not hold the files of the deployed folder (above: - missing, + extra)"
  # Wine's msiexec can end before the upgrade's entry is there for other processes.
  wait_until 20 entry_named "$uninstall_root\\$1" || fail "no uninstall entry \"$title\" for $1"
  [[ "$(reg_value "$uninstall_root\\$1" DisplayVersion)" == "$2" ]] ||
    fail "the uninstall entry of $1 is not version $2"
  [[ -n "$(shortcut_file)" ]] || fail "no Start-menu shortcut \"Kelvara Outlook\""
}
check_removed() {
  [[ ! -e "$installed" ]] || fail "the uninstall left $installed_win: $(cd "$installed" && find . | head -5 | tr '\n' ' ')"
  [[ -z "$(shortcut_file)" ]] || fail "the uninstall left the shortcut $(shortcut_file)"
  ! find "${menus[@]}" -name 'Kelvara Outlook' 2>/dev/null | grep -q . || fail "the uninstall left the Start-menu folder"
  gone "$own_key" || fail "the uninstall left $own_key"
  ! wine reg query "$uninstall_root" /s /reg:64 2>/dev/null | grep -q "$title" ||
    fail "the uninstall left an uninstall entry for \"$title\""
}
# Other Wine prefixes on the machine may run a program of the same path: only
# processes of this prefix count.
installed_running() {
  local pid
  for pid in $(pgrep -f -i 'program files.kelvara outlook.kelvaraoutlook\.exe'); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && return 0
  done
  return 1
}
installed_stopped() { ! installed_running; }
find_window() { xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; }
no_window() { ! find_window; }

say "msiexec /i $(basename "$msi") /qn /norestart /l*v"
t0=$(date +%s%N)
msiexec /i "$win_msi" /l*v 'C:\kelvara-msi\install.log' || fail "the silent install failed"
check_installed "$product_code" "$version"
grep -a -q 'INSTALL\. Return value 1\.' "$work/install.log" ||
  fail "the install's log does not end in success: $(tail -c 300 "$work/install.log" 2>/dev/null)"
[[ "$(file_version "$installed/KelvaraOutlook.exe")" == "$version.0" ]] ||
  fail "the installed KelvaraOutlook.exe has the file version $(file_version "$installed/KelvaraOutlook.exe"), not $version.0"
shortcut="$(shortcut_file)"
# The shortcut's target is stored as text in the .lnk file.
target="$(strings "$shortcut" | tr -d '\r' | grep -i -m1 '^[a-z]:\\.*[^\\]$')" ||
  fail "no target in $shortcut"
[[ "${target,,}" == "${installed_win,,}\\kelvaraoutlook.exe" ]] ||
  fail "the shortcut starts \"$target\", not $installed_win\\KelvaraOutlook.exe"

starts() {  # the start-up records in app.log
  local n
  n="$(grep -a -c "| INFO    | .* | Starting $title v$version"$'\r'"\$" "$log" 2>/dev/null)"
  echo "${n:-0}"
}
more_starts() { (($(starts) > $1)); }
starts_before="$(starts)"
wine start "$(winepath -w "$shortcut")" >/dev/null 2>&1 || fail "the shortcut does not start"
wait_until 60 find_window || fail "the program started from the shortcut opened no window"
installed_running || fail "no process runs $installed_win\\KelvaraOutlook.exe"
wait_until 10 more_starts "$starts_before" ||
  fail "the program started from the shortcut wrote no start-up record"
wine 'C:\kelvara-msi\close_window.exe' "$title" >/dev/null 2>&1 || fail "could not close the installed program"
wait_until 10 no_window || fail "the installed program did not close"
wait_until 10 installed_stopped ||
  fail "the installed program still runs after its window closed"

say "msiexec /x $product_code /qn /norestart"
msiexec /x "$product_code" || fail "the silent uninstall by product code failed"
check_removed
t1=$(date +%s%N)
say "Installed into $installed_win, started from the shortcut, uninstalled ($(((t1 - t0) / 1000000)) ms)"

# --- 3. A rebuild and a later version over it ---------------------------------------
for job in "$pack_again:again:$version" "$pack_next:next:$next"; do
  IFS=: read -r pid name v <<<"$job"
  wait "$pid" || { cat "$work/$name.log" >&2; fail "packing version $v failed"; }
  check_property "$work/$name.msi" ProductVersion "$v"
  check_property "$work/$name.msi" UpgradeCode "{$upgrade_code}"
done
again_code="$(property "$work/again.msi" ProductCode)"
next_code="$(property "$work/next.msi" ProductCode)"
[[ "$again_code" != "$product_code" && "$next_code" != "$product_code" ]] ||
  fail "a new build kept the product code $product_code"

msiexec /i "$win_msi" || fail "the silent install of $version failed"
msiexec /i 'C:\kelvara-msi\again.msi' || fail "the silent install of the $version rebuild failed"
check_installed "$again_code" "$version"
gone "$uninstall_root\\$product_code" || fail "the $version rebuild did not replace $version (both are installed)"
msiexec /i 'C:\kelvara-msi\next.msi' || fail "the silent install of $next over $version failed"
check_installed "$next_code" "$next"
gone "$uninstall_root\\$again_code" || fail "version $next did not replace $version (both are installed)"
if msiexec /i "$win_msi"; then
  fail "version $version installed over the later $next"
fi
check_installed "$next_code" "$next"
# The product codes of the upgrade code, in the packed form, as docs/deploy.md reads them.
upgrade_key="HKLM\\SOFTWARE\\Classes\\Installer\\UpgradeCodes\\$(packed_guid "{$upgrade_code}")"
registered="$(wine reg query "$upgrade_key" /reg:64 2>/dev/null | tr -d '\r' | grep -oE '^ +[0-9A-F]{32} ' | tr -d ' ')"
[[ "$registered" == "$(packed_guid "$next_code")" ]] ||
  fail "$upgrade_key lists \"$registered\", not the installed $next_code ($(packed_guid "$next_code"))"
msiexec /x "$next_code" || fail "the silent uninstall of $next failed"
check_removed
rm -rf "$work"
say "The $version rebuild and then $next each replaced the installed MSI, $version was refused over $next;" \
  "found by its upgrade code, uninstalled"

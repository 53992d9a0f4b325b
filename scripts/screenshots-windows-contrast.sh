#!/usr/bin/env bash
# Pictures the Windows program under Wine in High Contrast Black, at 100 and
# 150 %: the main window as it opens and the How-to-Use dialog opened from the
# keyboard (Shift+Tab to Help, Space), and its Support tab with the keyboard
# focus on the e-mail link. Run scripts/build-windows.sh first.
#
# Wine 8 cannot turn a contrast theme on: SystemParametersInfoW(
# SPI_SETHIGHCONTRAST) fails with ERROR_INVALID_SPI_VALUE, and
# SPI_GETHIGHCONTRAST reports no HCF_HIGHCONTRASTON whatever
# HKCU\Control Panel\Accessibility\HighContrast says. Its system colours do
# follow HKCU\Control Panel\Colors, so the prefix gets the theme's colours
# there, and KELVARA_HIGH_CONTRAST=1 turns the program's contrast mode on in
# those colours (GetSysColor), as a real contrast theme would.
# Pictures go to build-win/screenshots/contrast/. Exits non-zero on failure.
set -euo pipefail
source "$(dirname "$0")/common.sh"
build="$win_build"
work="$build/contrast"
shots="$build/screenshots/contrast"
title="Kelvara Outlook by ZORVIK"
help_title="How to Use - $title"
[[ -f "$build/install/KelvaraOutlook.exe" ]] ||
  fail "$build/install/KelvaraOutlook.exe is missing; run scripts/build-windows.sh first"

rm -rf "$work" "$shots"
mkdir -p "$work" "$shots"
wine_env "$work/prefix"
wine_desktop 141 179 2560x1600x24 "$work"

say "Creating a Wine prefix in High Contrast Black"
wine_prefix "$work"
colours=(
  "Window=0 0 0" "WindowText=255 255 255" "ButtonFace=0 0 0" "ButtonText=255 255 255"
  "Hilight=26 235 255" "HilightText=0 0 0" "HotTrackingColor=255 255 0" "GrayText=63 242 63"
)
for c in "${colours[@]}"; do
  wine reg add 'HKCU\Control Panel\Colors' /v "${c%%=*}" /d "${c#*=}" /f >/dev/null 2>&1
done
# What Windows itself reads; Wine 8 does not.
wine reg add 'HKCU\Control Panel\Accessibility\HighContrast' /v Flags /d 127 /f >/dev/null 2>&1
wineserver -k >/dev/null 2>&1 || true
app="$WINEPREFIX/drive_c/kelvara/app"
mkdir -p "$app"
cp -r "$build/install/." "$app/"

window_of() {  # title: sets wid
  wid="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)"
  [[ -n "$wid" ]]
}

for pct in 100 150; do
  scale="$(awk -v p="$pct" 'BEGIN { print p / 100 }')"
  (KELVARA_HIGH_CONTRAST=1 WINEQT_SCALE_FACTOR="$scale" \
    wine 'C:\kelvara\app\KelvaraOutlook.exe' >"$work/program-$pct.log" 2>&1 || true) &
  pids+=($!)
  wait_until 60 window_of "$title" || fail "no window at $pct %"
  sleep 3
  import -window "$wid" "$shots/windows-main-$pct.png"
  xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
  xdotool key --window "$wid" shift+Tab
  sleep 0.5
  xdotool key --window "$wid" space
  wait_until 20 window_of "$help_title" || fail "Help did not open from the keyboard at $pct %"
  sleep 2
  import -window "$wid" "$shots/windows-help-$pct.png"
  # The Support tab (Right, Right) and its e-mail link (Tab to the card, Tab
  # to the link): the link's focus ring around its text.
  window_of "$help_title" || fail "Help went away at $pct %"
  for key in Right Right Tab Tab; do
    xdotool key --window "$wid" "$key"
    sleep 0.3
  done
  sleep 1
  import -window "$wid" "$shots/windows-help-link-$pct.png"
  wineserver -k >/dev/null 2>&1 || true
  wait "${pids[-1]}" 2>/dev/null || true
  say "Pictures at $pct %: windows-main-$pct.png, windows-help-$pct.png, windows-help-link-$pct.png"
done
echo "Screenshots in $shots"

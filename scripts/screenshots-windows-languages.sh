#!/usr/bin/env bash
# Pictures the Windows program under Wine in German, Japanese and Arabic: the
# main window as it opens, the failure box of a restart (the prefix has no
# Outlook; Enter on the first button) and the How-to-Use dialog opened from
# the keyboard (Shift+Tab to Help, Space). Wine takes the user's display
# language from LANG. Each start must say in the log which translation it
# took. Run scripts/build-windows.sh first. Pictures go to
# build-win/screenshots/languages/, and one of the three per language to
# docs/windows-language-LANGUAGE.png. Exits non-zero on failure.
set -euo pipefail
source "$(dirname "$0")/common.sh"
build="$win_build"
work="$build/languages"
shots="$build/screenshots/languages"
title="Kelvara Outlook by ZORVIK"
[[ -f "$build/install/KelvaraOutlook.exe" ]] ||
  fail "$build/install/KelvaraOutlook.exe is missing; run scripts/build-windows.sh first"

rm -rf "$work" "$shots"
mkdir -p "$work" "$shots"
wine_env "$work/prefix"
wine_desktop 141 179 1600x1000x24 "$work"

say "Creating a Wine prefix with Japanese and Chinese glyphs"
wine_prefix "$work"
cp /usr/share/fonts/truetype/wqy/wqy-microhei.ttc "$WINEPREFIX/drive_c/windows/Fonts/" ||
  fail "the CJK font is missing (fonts-wqy-microhei)"
# The faces Windows falls back on for Japanese and Chinese text.
for family in "MS UI Gothic" "Yu Gothic UI" "Meiryo UI" "Microsoft YaHei UI" "SimSun"; do
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$family" /d "WenQuanYi Micro Hei" /f \
    >/dev/null 2>&1
done
wineserver -k >/dev/null 2>&1 || true
app="$WINEPREFIX/drive_c/kelvara/app"
mkdir -p "$app"
cp -r "$build/install/." "$app/"
log="$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')"
log="$WINEPREFIX/drive_c/${log#C:\\}"
log="${log//\\//}/ZORVIK/KelvaraOutlook/app.log"

windows_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }
one_window() {  # title: sets wid to the one window of that title
  wid="$(windows_named "^$1\$" | head -1)"
  [[ -n "$wid" ]]
}
another_window() {  # title pattern, known id: sets other to a window that is not it
  other="$(windows_named "$1" | grep -v -x "$2" | head -1)"
  [[ -n "$other" ]]
}

for pair in de=de_DE.UTF-8 ja=ja_JP.UTF-8 ar=ar_EG.UTF-8; do
  language="${pair%%=*}"
  (LANG="${pair#*=}" wine 'C:\kelvara\app\KelvaraOutlook.exe' >"$work/program-$language.log" 2>&1 ||
    true) &
  pids+=($!)
  wait_until 60 one_window "$title" || fail "no window in $language"
  sleep 3
  import -window "$wid" "$shots/$language-main.png"
  grep -a -q "using the $language translation" "$log" ||
    fail "the log does not say that the $language translation was taken"
  main="$wid"
  # A click on the header's blank middle gives the window the X focus and
  # leaves the keyboard focus on its first button.
  xdotool mousemove --window "$main" 600 40 click 1
  sleep 0.5
  xdotool key Return
  wait_until 90 another_window "$title" "$main" || fail "no outcome box in $language"
  sleep 2
  import -window "$other" "$shots/$language-box.png"
  xdotool key Return  # the box's OK
  sleep 2
  xdotool mousemove --window "$main" 600 40 click 1
  sleep 0.5
  xdotool key shift+Tab
  sleep 0.5
  xdotool key space
  wait_until 20 another_window "$title" "$main" || fail "Help did not open in $language"
  sleep 2
  import -window "$other" "$shots/$language-help.png"
  wineserver -k >/dev/null 2>&1 || true
  wait "${pids[-1]}" 2>/dev/null || true
  convert "$shots/$language-main.png" \( "$shots/$language-help.png" "$shots/$language-box.png" \
    -background white -gravity center -append \) -gravity north -background white +append \
    -resize 60% -strip "$root/docs/windows-language-$language.png"
  say "Pictures in $language: $language-main.png, $language-box.png, $language-help.png"
done
echo "Screenshots in $shots"

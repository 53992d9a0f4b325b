#!/usr/bin/env bash
# Renders the main window and each tab of the How-to-Use dialog offscreen
# into PNG files for a visual check, and the main window again at 125, 150
# and 200 % display scaling (in OUT_DIR/125 ...), the dialog at 150 % too;
# then both windows in Windows' High Contrast Black theme at 100 and 150 %
# (OUT_DIR/contrast, OUT_DIR/contrast/150; KELVARA_HIGH_CONTRAST=black).
# main_busy.png shows the disabled buttons and the step during a restart,
# main_busy_choices.png the choices while Outlook asks; help_3_link_focus.png
# the keyboard ring of a link. Then the main window, the How-to-Use dialog and
# an outcome box in German, Japanese and Arabic (OUT_DIR/de ...), at 100 %, and
# one picture of the three per language in docs/ (docs/language-de.png ...),
# the ones the README shows.
#   scripts/screenshots.sh [OUT_DIR]
set -euo pipefail
source "$(dirname "$0")/common.sh"
build="$linux_build"
out="${1:-$build/screenshots}"
"$root/scripts/build.sh"
cmake --build "$build" -j"${KELVARA_JOBS:-$(nproc)}" --target screenshots help_screenshots
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen "$build/tools/screenshots" "$out"
QT_QPA_PLATFORM=offscreen "$build/tools/help_screenshots" "$out"
for pct in 125 150 200; do
  QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR="$(awk -v p="$pct" 'BEGIN { print p / 100 }')" \
    "$build/tools/screenshots" "$out/$pct" >/dev/null
done
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1.5 "$build/tools/help_screenshots" "$out/150" >/dev/null
for pct in 100 150; do
  dir="$out/contrast"
  [[ $pct == 100 ]] || dir="$out/contrast/$pct"
  for tool in screenshots help_screenshots; do
    KELVARA_HIGH_CONTRAST=black QT_QPA_PLATFORM=offscreen \
      QT_SCALE_FACTOR="$(awk -v p="$pct" 'BEGIN { print p / 100 }')" \
      "$build/tools/$tool" "$dir" >/dev/null
  done
done
for language in de ja ar; do
  for tool in screenshots help_screenshots; do
    KELVARA_LANGUAGE=$language QT_QPA_PLATFORM=offscreen "$build/tools/$tool" "$out/$language" >/dev/null
  done
  # The window beside its Help dialog above its outcome box, at half size.
  convert "$out/$language/main_1020x720.png" \
    \( "$out/$language/help_1_default.png" "$out/$language/outcome_box.png" -background white \
       -gravity center -append \) -gravity north -background white +append -resize 60% \
    -strip "$root/docs/language-$language.png"
done
echo "Screenshots in $out"

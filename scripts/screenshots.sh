#!/usr/bin/env bash
# Renders the main window and each tab of the How-to-Use dialog offscreen
# into PNG files for a visual check: scripts/screenshots.sh [OUT_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KELVARA_BUILD_DIR:-$root/build}"
out="${1:-$build/screenshots}"
"$root/scripts/build.sh"
cmake --build "$build" --target screenshots help_screenshots
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen "$build/tools/screenshots" "$out"
QT_QPA_PLATFORM=offscreen "$build/tools/help_screenshots" "$out"
echo "Screenshots in $out"

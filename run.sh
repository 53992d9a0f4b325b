#!/usr/bin/env bash
# Sets up what building and running need, builds the program alone (the
# tests and their tools are ./test.sh's), and starts Kelvara Outlook.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"
"$root/scripts/setup.sh" run
"$root/scripts/build.sh" linux-release
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  # The server picks its own free display, so two starts never share one.
  xvfb_log="$(mktemp)"
  start_xvfb 99 199 1280x800x24 "$xvfb_log" || fail "the virtual display did not start (see $xvfb_log)"
  echo "==> No display: starting Kelvara Outlook on the virtual X display $DISPLAY_NAME (Xvfb)"
  trap 'kill "$XVFB_PID" 2>/dev/null || true; rm -f "$xvfb_log"' EXIT
  status=0
  DISPLAY="$DISPLAY_NAME" "$run_build/KelvaraOutlook" || status=$?
  xvfb_alive || status=1
  exit "$status"
fi
exec "$run_build/KelvaraOutlook"

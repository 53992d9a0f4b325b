#!/usr/bin/env bash
# Sets up what building and running need, builds the program alone (the
# tests and their tools are ./test.sh's), and starts Kelvara Outlook.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"
"$root/scripts/setup.sh" run
"$root/scripts/build.sh" linux-release
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "==> No display: starting Kelvara Outlook on a virtual X display (xvfb-run)"
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$run_build/KelvaraOutlook"
fi
exec "$run_build/KelvaraOutlook"

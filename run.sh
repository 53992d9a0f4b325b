#!/usr/bin/env bash
# Sets up everything this machine needs, builds, and starts Kelvara Outlook.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "==> No display: starting Kelvara Outlook on a virtual X display (xvfb-run)"
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$root/build/KelvaraOutlook"
fi
exec "$root/build/KelvaraOutlook"

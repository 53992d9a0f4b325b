#!/usr/bin/env bash
# The screen-reader check end to end: starts a virtual display with a window
# manager (which gives the window its focus) and a D-Bus session with the accessibility bus, runs the Linux build of the program
# there with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 and a throwaway home, and
# reads its tree over AT-SPI with Debian's pyatspi (tests/atspi/check_tree.py);
# then the same window with a stand-in restart that reports its steps
# (atspi_restart_window), whose steps and choices tests/atspi/check_restart.py
# reads as they come.
#   tests/atspi/run.sh [BUILD_DIR]
set -euo pipefail
source "$(dirname "$0")/../../scripts/common.sh"
build="${1:-$linux_build}"
program="$build/KelvaraOutlook"
[[ -x "$program" ]] || fail "no program at $program (scripts/build.sh builds it)"
[[ -x "$build/tests/atspi/atspi_restart_window" ]] ||
  fail "no $build/tests/atspi/atspi_restart_window (scripts/build.sh builds it)"

work="$(mktemp -d)"
cleanup() {
  local status=$?
  if [[ -n "${XVFB_PID:-}" ]] && ! xvfb_alive; then status=1; fi
  [[ -n "${wm:-}" ]] && kill "$wm" 2>/dev/null || true
  [[ -n "${XVFB_PID:-}" ]] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
start_xvfb 180 220 1280x1024x24 "$work/xvfb.log"
export DISPLAY="$DISPLAY_NAME"
openbox >"$work/openbox.log" 2>&1 &
wm=$!
# The window manager marks the root window once it manages the display; a
# window mapped before that is never given the focus.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
wait_until 10 wm_running || fail "the window manager did not start (see $work/openbox.log)"

# Inside the session: the accessibility bus, the program, the check.
dbus-run-session -- bash -c '
  set -euo pipefail
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$1/bus.log" 2>&1 &
  bus=$!
  for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
      >/dev/null 2>&1 && break
    sleep 0.1
  done
  HOME="$1/home" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
    "$2" >"$1/program.log" 2>&1 &
  app=$!
  status=0
  /usr/bin/python3 "$3" "$app" || status=$?
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  if ((status != 0)); then
    echo "--- program output"; cat "$1/program.log"
  fi
  # The window again, with a stand-in restart that reports its steps.
  HOME="$1/home" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
    "$4" "$1/restart.log" >"$1/restart-window.log" 2>&1 &
  app=$!
  steps=0
  /usr/bin/python3 "$5" "$app" || steps=$?
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  kill "$bus" 2>/dev/null || true
  if ((steps != 0)); then
    echo "--- restart window output"; cat "$1/restart-window.log"
    status=$steps
  fi
  exit "$status"
' screen-reader-check "$work" "$program" "$root/tests/atspi/check_tree.py" \
  "$build/tests/atspi/atspi_restart_window" "$root/tests/atspi/check_restart.py"

#!/usr/bin/env bash
# Cross-builds the Qt-free core and its tests for 64-bit Windows and runs them
# under Wine in a throwaway prefix: core_tests.exe (the portable logic),
# digest_tests.exe (the trust lookup's file digest, CNG) and win32_tests.exe
# (the Windows platform layer against the real Windows API, Wine's cmd and
# registry, with stand-in programs: Outlook, and tasklist and taskkill in the
# prefix's System32, because Wine's own list nothing and reject /FI); then
# the threads that log and end once more under Wine's heap checking
# (WINEDEBUG=warn+heap), which must report no invalid free, and the log soak
# (two processes and an idle third writing one log through the rotation).
# The stand-in Outlook's windows need a display: a virtual one, started
# before the prefix's server.
#
#   scripts/test-windows-core.sh [BUILD_DIR]     (default: build-win-core/)
#
# Builds with the "mingw-core" preset of CMakePresets.json, after
# scripts/setup.sh has installed what is missing. Exits non-zero when the
# build or any test fails.
set -euo pipefail
source "$(dirname "$0")/common.sh"
build="${1:-$root/build-win-core}"
mkdir -p "$build"
build="$(cd "$build" && pwd)"
jobs="${KELVARA_JOBS:-$(nproc)}"
started=$(date +%s)

"$root/scripts/setup.sh" test

# --- build --------------------------------------------------------------------
say "Building into $build"
cmake -S "$root" --preset mingw-core -B "$build" >/dev/null
cmake --build "$build" -j"$jobs" --target core_tests digest_tests win32_tests log_soak

# --- virtual display and a fresh Wine prefix ----------------------------------
wine_env "$build/wineprefix" stand-ins
export LC_ALL=C.UTF-8  # ANSI code page 1252, OEM 437 in the prefix
unset WAYLAND_DISPLAY

small_disk="$build/small-disk"
# The small disk is let go once no Windows program holds a file on it.
before_wine_desktop_end() {
  wineserver -k >/dev/null 2>&1 || true
  if mountpoint -q "$small_disk" 2>/dev/null; then umount "$small_disk" || true; fi
}
# Windows of the stand-in Outlook (asked to close, hung, prompting) on a
# display of their own, never on the user's; no window manager.
wine_desktop 141 190 1024x768x24 "$build" bare

say "Creating a fresh Wine prefix in $WINEPREFIX"
wine_prefix "$build"
place_stand_in_tools "$build"

# --- tests --------------------------------------------------------------------
# A file system of 64 KiB for the log's full-disk case (root only; the case
# skips itself without it), seen by Windows programs on drive Z:.
mkdir -p "$small_disk"
if [[ "$(id -u)" == 0 ]] && mount -t tmpfs -o size=64k tmpfs "$small_disk" 2>/dev/null; then
  export KELVARA_TEST_SMALL_DISK="Z:${small_disk//\//\\}"
fi
failed=()
run() {  # test program
  say "$(basename "$1")"
  # Each run has an upper bound, so a hang fails the suite instead of stalling it.
  (cd "$(dirname "$1")" && timeout 300 "$wine_loader" "$(basename "$1")" --gtest_brief="${GTEST_BRIEF:-1}" </dev/null) ||
    failed+=("$(basename "$1")")
}
run "$build/tests/core_tests.exe"
run "$build/tests/digest_tests.exe"
run "$build/tests/windows/win32_tests.exe"

# Threads that log and end, again under Wine's heap checking: any free of a
# block that is not one (a per-thread object destroyed after its storage went)
# fails the suite.
say "Heap check: short threads that log and end"
heap_log="$build/heap-check.log"
if (cd "$build/tests/windows" && WINEDEBUG=warn+heap timeout 120 "$wine_loader" win32_tests.exe \
  --gtest_brief=1 --gtest_filter='Win32Log.ShortThreads*' </dev/null 2>"$heap_log"); then
  invalid="$(heap_errors "$heap_log")"
  say "$invalid invalid frees or heap errors reported"
  ((invalid == 0)) || { grep -m 5 ':heap:' "$heap_log" >&2; failed+=(heap-check); }
else
  failed+=(heap-check)
fi

# Two processes and an idle third writing one log through the real rotation.
say "Log soak"
SOAK_SLOW=20:50 timeout 120 "$root/tests/log_soak.sh" "$build/log-soak" 2 2 4000 \
  "$wine_loader" "$build/tests/log_soak.exe" || failed+=(log_soak)

# Stand-ins a failed test may have left behind go with the prefix's server.
wineserver -k >/dev/null 2>&1 || true
say "$(($(date +%s) - started)) s in all"
((${#failed[@]} == 0)) || fail "${failed[*]} failed"
say "All Windows core tests passed"

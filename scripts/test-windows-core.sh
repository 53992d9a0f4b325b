#!/usr/bin/env bash
# Cross-builds the Qt-free core and its tests for 64-bit Windows and runs them
# under Wine in a throwaway prefix: core_tests.exe (the portable logic),
# digest_tests.exe (the trust lookup's file digest, CNG) and
# win32_tests.exe (the Windows platform layer against the real Windows API,
# Wine's cmd and registry, with stand-in programs: Outlook, and tasklist and
# taskkill in the prefix's System32, because Wine's own list nothing and
# reject /FI). The stand-in Outlook's windows need a display: a virtual one,
# started before the prefix's server.
#
# Threads that log and end run once more under Wine's heap checking
# (WINEDEBUG=warn+heap), which must report no invalid free.
#
#   scripts/test-windows-core.sh [build-folder]     (default: build-win-core)
#
# Builds with the "mingw-core" preset of CMakePresets.json, after
# scripts/setup.sh has installed what is missing. Exits non-zero when the
# build or any test fails.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
build=${1:-$root/build-win-core}
mkdir -p "$build"
build=$(cd "$build" && pwd)
jobs=${KELVARA_JOBS:-$(nproc)}
started=$(date +%s)

"$root/scripts/setup.sh" test

# --- build ------------------------------------------------------------------
echo "== building into $build"
cmake -S "$root" --preset mingw-core -B "$build" >/dev/null
cmake --build "$build" --parallel "$jobs" --target core_tests digest_tests win32_tests log_soak

# --- a fresh Wine prefix -----------------------------------------------------
export WINEPREFIX="$build/wineprefix"
export WINEDLLOVERRIDES="mscoree,mshtml="   # no .NET or HTML engine installers
export WINEDEBUG=-all
export LC_ALL=C.UTF-8                       # ANSI code page 1252, OEM 437 in the prefix
unset WAYLAND_DISPLAY
if [ -x /usr/lib/wine/wine64 ]; then
    wine=/usr/lib/wine/wine64
    export WINELOADER=$wine
elif command -v wine64 >/dev/null; then
    wine=wine64
else
    wine=wine
fi

xvfb_pid=""
small_disk="$build/small-disk"
cleanup() {
    local status=$?
    if [ -n "$xvfb_pid" ] && ! xvfb_alive; then status=1; fi
    wineserver -k >/dev/null 2>&1 || true
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    if mountpoint -q "$small_disk" 2>/dev/null; then umount "$small_disk" || true; fi
    exit "$status"
}
trap cleanup EXIT
# Windows of the stand-in Outlook (asked to close, hung, prompting) on a
# display of their own, never on the user's.
start_xvfb 141 190 1024x768x24 "$build/xvfb.log" || { echo "no free X display number" >&2; exit 1; }
xvfb_pid=$XVFB_PID
export DISPLAY=$DISPLAY_NAME

rm -rf "$WINEPREFIX"
echo "== wineboot in $WINEPREFIX"
wineboot -i >/dev/null 2>&1
wineserver -w
place_stand_in_tools "$build"
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;tasklist.exe=n;taskkill.exe=n"

# --- tests ------------------------------------------------------------------
# A file system of 64 KiB for the log's full-disk case (root only; the case
# skips itself without it), seen by Windows programs on drive Z:.
mkdir -p "$small_disk"
if [ "$(id -u)" -eq 0 ] && mount -t tmpfs -o size=64k tmpfs "$small_disk" 2>/dev/null; then
    export KELVARA_TEST_SMALL_DISK="Z:${small_disk//\//\\}"
fi
failed=()
run() {
    local exe=$1
    echo "== $(basename "$exe")"
    # Each run has an upper bound, so a hang fails the suite instead of stalling it.
    if (cd "$(dirname "$exe")" && timeout 300 "$wine" "$(basename "$exe")" \
            --gtest_brief="${GTEST_BRIEF:-1}" </dev/null); then
        :
    else
        failed+=("$(basename "$exe")")
    fi
}
run "$build/tests/core_tests.exe"
run "$build/tests/digest_tests.exe"
run "$build/tests/windows/win32_tests.exe"
# Threads that log and end, again under Wine's heap checking: any free of a
# block that is not one (a per-thread object destroyed after its storage went)
# fails the suite.
echo "== heap check: short threads that log and end"
heap_log="$build/heap-check.log"
if (cd "$build/tests/windows" && WINEDEBUG=warn+heap timeout 120 "$wine" win32_tests.exe \
        --gtest_brief=1 --gtest_filter='Win32Log.ShortThreads*' </dev/null 2>"$heap_log"); then
    invalid=$(heap_errors "$heap_log")
    echo "   $invalid invalid frees or heap errors reported"
    [ "$invalid" -eq 0 ] || { grep -m 5 ':heap:' "$heap_log" >&2; failed+=(heap-check); }
else
    failed+=(heap-check)
fi
# Two processes and an idle third writing one log through the real rotation.
echo "== log soak"
SOAK_SLOW=20:50 timeout 120 "$root/tests/log_soak.sh" "$build/log-soak" 2 2 4000 \
    "$wine" "$build/tests/log_soak.exe" || failed+=(log_soak)

# Stand-ins a failed test may have left behind go with the prefix's server.
wineserver -k >/dev/null 2>&1 || true
echo "== $(( $(date +%s) - started )) s in all"
if [ ${#failed[@]} -gt 0 ]; then
    echo "FAILED: ${failed[*]}" >&2
    exit 1
fi
echo "all Windows tests passed"

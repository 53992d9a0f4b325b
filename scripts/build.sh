#!/usr/bin/env bash
# Configures and builds through a configure preset of CMakePresets.json: by
# default "linux", the Linux program, its tests and benchmarks in build/
# (KELVARA_BUILD_DIR another folder); "linux-release", the program alone in
# build-linux-release/, as ./run.sh builds it. KELVARA_JOBS parallel jobs,
# default all cores.
set -euo pipefail
source "$(dirname "$0")/common.sh"
preset="${1:-linux}"
case "$preset" in
  linux) build="$linux_build" ;;
  linux-release) build="$run_build" ;;
  *) fail "build.sh builds the linux or linux-release preset, not $preset" ;;
esac
cmake -S "$root" --preset "$preset" -B "$build" >/dev/null
cmake --build "$build" -j"${KELVARA_JOBS:-$(nproc)}"

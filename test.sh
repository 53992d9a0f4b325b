#!/usr/bin/env bash
# Sets up everything this machine needs, builds, and runs every test suite:
# the Linux suites (core, UI offscreen, trust lookup), the fuzzers, and the Windows suites
# cross-built with mingw-w64 and run under Wine. Exits non-zero on any failure.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"
"$root/scripts/setup.sh" test
echo "==> Source form (clang-format)"
"$root/scripts/format.sh" --check
"$root/scripts/build.sh"

echo "==> Linux test suites"
ctest --test-dir "$linux_build" -j"$(nproc)" --output-on-failure --timeout 300

echo "==> Screen-reader check: the running program's tree over AT-SPI"
"$root/tests/atspi/run.sh"

echo "==> Fuzzing the trust lookup's readers (clang, ASan, UBSan; bounded time)"
"$root/scripts/fuzz.sh"

echo "==> Windows core suite (mingw-w64, under Wine)"
"$root/scripts/test-windows-core.sh"

# --- Windows program: cross-built with mingw-w64, deployed, packed, and run end
# to end under Wine. Qt for mingw comes from KELVARA_QT_MINGW (a prefix or an
# archive); without it, it is built once from Debian's source into build-win-qt/.
echo "==> Windows program: cross build, deployment and packages"
"$root/scripts/build-windows.sh"
echo "==> Windows packages: third-party notices, winget manifest"
"$root/scripts/test-windows-packages.sh"
echo "==> Windows program: signing with a throwaway certificate, SHA256SUMS"
"$root/scripts/test-windows-signing.sh"
echo "==> Windows program end to end under Wine"
"$root/scripts/test-windows-e2e.sh"
echo "==> Windows program in a contrast theme under Wine: pictures"
"$root/scripts/screenshots-windows-contrast.sh"

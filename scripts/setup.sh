#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Safe to run again: it only installs what is missing. Every tool a script
# runs is named here, even where a larger package would bring it in: a minimal
# Debian 12 has only its essential packages. Nothing reads the system's CA
# store (ca-certificates): the tests name their throwaway certificates.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  nlohmann-json3-dev libgtest-dev libgmock-dev googletest libbenchmark-dev
  openssl fonts-dejavu-core xvfb xauth xdotool x11-utils imagemagick
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64
  openbox nsis  # the Windows end-to-end test's window manager; the Windows installer
  wixl msitools  # the per-machine MSI (wixl, wixl-heat) and reading its tables in the tests (msiinfo)
  osslsigncode  # Authenticode signing of the program and installers, and its verification in the tests
  7zip  # unpacking the NSIS installer in the signing test (7zz)
  procps  # pgrep in the MSI test (a minimal Debian lacks it)
  python3 python3-yaml  # the notices and the winget manifest read back; the local HTTPS stand-in of the scan service
  binutils  # strings, for the version information in the MSI and package tests
  libssl-dev  # the file digest through OpenSSL's libcrypto
  clang libclang-rt-dev  # the fuzzers: clang with libFuzzer, ASan and UBSan
  libspdlog-dev  # the yardstick of the log's benchmark (bench/ only)
  dbus-daemon  # the session bus a desktop has, for the start-up benchmark (bench/ only)
  clang-format  # the form of the C++ sources (scripts/format.sh, checked by test.sh)
  dpkg-dev  # dpkg-source, for building Qt for mingw from Debian's source (scripts/build-windows.sh)
  python3-pyatspi at-spi2-core dbus  # the screen-reader check: the running program's tree over AT-SPI
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "==> Installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

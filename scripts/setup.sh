#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, and
# keeps the machine's apt sources: the one place that installs packages or
# adds a source. Safe to run again: it only installs what is missing. Every
# tool a script runs is named here, even where a larger package would bring it
# in: a minimal Debian 12 has only its essential packages. Nothing reads the
# system's CA store (ca-certificates): the tests name their throwaway
# certificates.
#
#   scripts/setup.sh [test]     everything: the run set and the tools of the test
#                               suites, fuzzers, Windows builds and benchmarks (./test.sh)
#   scripts/setup.sh run        what building and starting the program needs (./run.sh)
#   scripts/setup.sh qt-source  a deb-src entry for the machine's Debian archive and
#                               dpkg-source, for building Qt for mingw from Debian's
#                               source (scripts/build-windows.sh without KELVARA_QT_MINGW)
set -euo pipefail

# Building the Linux program and starting it, on a headless machine too.
RUN_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  qt6-base-private-dev  # QZipWriter, which writes the help-desk report
  nlohmann-json3-dev
  libssl-dev  # the file digest through OpenSSL's libcrypto
  fonts-dejavu-core
  fonts-wqy-microhei  # Japanese and Chinese glyphs for the window in those languages
  qt6-l10n-tools qt6-translations-l10n  # lupdate and lrelease; Qt's own catalogues (qtbase_*.qm)
  xvfb xauth  # the virtual display of a start without one; xauth for xvfb-run by hand
)

# The rest of ./test.sh and the scripts it runs.
TEST_PACKAGES=(
  "${RUN_PACKAGES[@]}"
  git
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  openssl xdotool x11-utils imagemagick
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64
  openbox nsis  # the Windows end-to-end test's window manager; the Windows installer
  wixl msitools  # the per-machine MSI (wixl, wixl-heat, msibuild for its file versions) and reading its tables (msiinfo)
  osslsigncode  # Authenticode signing of the program and installers, and its verification in the tests
  7zip  # unpacking the NSIS installer in the signing test (7zz)
  unzip  # listing the help desk's report in the Windows end-to-end test
  procps  # pgrep in the MSI test (a minimal Debian lacks it)
  python3 python3-yaml  # the notices and the winget manifest read back; the local HTTPS stand-in of the scan service
  python3-jsonschema  # the packages' SPDX bills of materials checked against the SPDX 2.3 schema
  binutils  # strings, for the version information in the MSI and package tests
  clang libclang-rt-dev  # the fuzzers: clang with libFuzzer, ASan and UBSan
  libspdlog-dev  # the yardstick of the log's benchmark (bench/ only)
  dbus-daemon  # the session bus a desktop has, for the start-up benchmark (bench/ only)
  clang-format  # the form of the C++ sources (scripts/format.sh, checked by test.sh)
  dpkg-dev  # dpkg-source, for building Qt for mingw from Debian's source (scripts/build-windows.sh)
  python3-pyatspi at-spi2-core dbus  # the screen-reader check: the running program's tree over AT-SPI
)

install_missing() {  # packages...
  local p missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "==> Installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

# `apt-get source` needs a deb-src entry; a fresh Debian 12 has only deb ones.
# The entry names the same archive and suites as the machine's deb entries.
add_deb_src() {
  grep -rqs -E '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/ && return 0
  echo "==> Adding a deb-src entry for the machine's Debian archive"
  if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
      >/etc/apt/sources.list.d/kelvara-deb-src.sources
  else
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >/etc/apt/sources.list.d/kelvara-deb-src.list
  fi
  apt-get update -qq
}

case "${1:-test}" in
  run) install_missing "${RUN_PACKAGES[@]}" ;;
  test) install_missing "${TEST_PACKAGES[@]}" ;;
  qt-source)
    install_missing dpkg-dev
    add_deb_src
    ;;
  *)
    echo "usage: $0 [run|test|qt-source]" >&2
    exit 2
    ;;
esac

#!/usr/bin/env bash
# Cross-builds the Windows program, KelvaraOutlook.exe, with mingw-w64 and Qt 6.4
# for mingw, installs it into a self-contained folder and packs that as a ZIP.
#
# Settings (environment):
#   KELVARA_QT_MINGW       Qt for mingw-w64: an installed prefix (a folder holding
#                          lib/cmake/Qt6/qt.toolchain.cmake) or an archive of one
#                          (.tar.xz, .tar.gz, .zip). An archive is unpacked once into
#                          the cache. Unset: Qt is built once from Debian's qt6-base
#                          source package into the cache (about 5 minutes on 12 cores).
#   KELVARA_QT_CACHE       the cache folder (default: build-win-qt/ in the project)
#   KELVARA_WIN_BUILD_DIR  the build folder (default: build-win/ in the project)
#   KELVARA_JOBS           parallel jobs (default: all cores)
#
# Leaves in the build folder: KelvaraOutlook.exe and the Windows test programs,
# install/ (the deployed program, runs from any folder), the ZIP package,
# when NSIS is installed the per-user installer KelvaraOutlook-VERSION-win64.exe,
# when wixl is installed the per-machine KelvaraOutlook-VERSION-win64.msi,
# beside each package its SPDX bill of materials (<package>.spdx.json),
# SHA256SUMS for the packages and those, and winget/ (the installers' winget
# manifest).
# With a certificate configured (KELVARA_SIGN_CERT and the other settings in
# cmake/Sign.cmake) every PE file installed and the installers are signed.
set -euo pipefail
source "$(dirname "$0")/common.sh"
build="$win_build"
cache="${KELVARA_QT_CACHE:-$root/build-win-qt}"
jobs="${KELVARA_JOBS:-$(nproc)}"
toolchain="$root/cmake/mingw-w64.cmake"
qt_version=6.4.2

now() { date +%s; }

# A Qt prefix is a folder with the chained toolchain file of Qt's CMake package.
is_qt_prefix() { [[ -f "$1/lib/cmake/Qt6/qt.toolchain.cmake" ]]; }

# The prefix inside an unpacked archive: its top folder or its one subfolder.
prefix_in() {
  local dir="$1" sub
  if is_qt_prefix "$dir"; then echo "$dir"; return 0; fi
  for sub in "$dir"/*/; do
    if is_qt_prefix "${sub%/}"; then echo "${sub%/}"; return 0; fi
  done
  return 1
}

# Unpacks an archive once; the folder is named after the archive's digest, so a
# changed archive is unpacked afresh and an unchanged one is reused.
unpack_archive() {
  local archive digest dest tmp
  archive="$(realpath "$1")"
  digest="$(sha256sum "$archive" | cut -c1-16)"
  dest="$cache/unpacked-$digest"
  if [[ -f "$dest/.complete" ]]; then
    prefix_in "$dest" || fail "$dest holds no Qt prefix; remove it and try again"
    return 0
  fi
  say "Unpacking Qt for mingw from $archive into $dest (once)" >&2
  rm -rf "$dest" "$dest.tmp"
  mkdir -p "$dest.tmp"
  tmp="$dest.tmp"
  (cd "$tmp" && cmake -E tar xf "$archive") || fail "cannot unpack $archive"
  prefix_in "$tmp" >/dev/null || fail "$archive holds no Qt prefix (lib/cmake/Qt6/qt.toolchain.cmake)"
  touch "$tmp/.complete"
  mv "$tmp" "$dest"
  prefix_in "$dest"
}

# Builds Qt base for mingw-w64 from Debian's source package of the same version
# as the host tools (moc, rcc, uic from qt6-base-dev-tools), which the cross
# build runs. Needs root for apt-get when a deb-src entry is missing
# (scripts/setup.sh qt-source adds it).
build_qt_from_source() {
  local dest="$cache/source-build" host_version src qtsrc start
  local prefix="$dest/prefix"
  if [[ -f "$prefix/.complete" ]]; then echo "$prefix"; return 0; fi
  [[ -f "$toolchain" ]] || fail "$toolchain is missing; it is needed to build Qt"
  start=$(now)
  host_version="$(dpkg-query -W -f='${Version}' qt6-base-dev-tools 2>/dev/null)" ||
    fail "qt6-base-dev-tools is not installed (run scripts/setup.sh)"
  say "No Qt for mingw given (KELVARA_QT_MINGW is unset): building Qt base $host_version" \
    "for mingw-w64 from Debian's source once, into $dest (about 5 minutes on 12 cores," \
    "20-30 on 2)" >&2
  "$root/scripts/setup.sh" qt-source >&2
  command -v dpkg-source >/dev/null || fail "dpkg-source is missing (run scripts/setup.sh)"
  rm -rf "$dest"
  src="$dest/src"
  mkdir -p "$src"
  (cd "$src" && apt-get source -qq "qt6-base=$host_version" >&2) || fail "apt-get source qt6-base failed"
  qtsrc="$(find "$src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -1)"
  [[ -n "$qtsrc" ]] || fail "no unpacked qt6-base source under $src"
  local features=(sql printsupport opengl dynamicgl dbus openssl xml vulkan tabletevent)
  local system_libs=(zlib pcre2 harfbuzz png jpeg freetype doubleconversion libb2 textmarkdownreader)
  local args=(-G Ninja -S "$qtsrc" -B "$dest/build"
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=ON
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DFEATURE_schannel=ON)
  local f
  for f in "${features[@]}"; do args+=("-DFEATURE_$f=OFF"); done
  for f in "${system_libs[@]}"; do args+=("-DFEATURE_system_$f=OFF"); done
  cmake "${args[@]}" >"$dest/configure.log" 2>&1 || fail "Qt configure failed; see $dest/configure.log"
  cmake --build "$dest/build" -j"$jobs" >"$dest/build.log" 2>&1 || fail "Qt build failed; see $dest/build.log"
  cmake --install "$dest/build" >"$dest/install.log" 2>&1 || fail "Qt install failed; see $dest/install.log"
  # Make the prefix relocatable: it carries its own copy of the toolchain, and
  # qt.toolchain.cmake finds that copy beside itself.
  cp "$toolchain" "$prefix/lib/cmake/Qt6/mingw-w64-toolchain.cmake"
  sed -i 's|^set(__qt_initially_configured_toolchain_file .*)$|set(__qt_initially_configured_toolchain_file "${CMAKE_CURRENT_LIST_DIR}/mingw-w64-toolchain.cmake")|' \
    "$prefix/lib/cmake/Qt6/qt.toolchain.cmake"
  grep -q '^set(__qt_initially_configured_toolchain_file "${CMAKE_CURRENT_LIST_DIR}/' \
    "$prefix/lib/cmake/Qt6/qt.toolchain.cmake" ||
    fail "Qt's qt.toolchain.cmake has no line set(__qt_initially_configured_toolchain_file ...) to point at its copy"
  rm -rf "$dest/build" "$src"
  touch "$prefix/.complete"
  say "Qt for mingw built in $(($(now) - start)) s" >&2
  echo "$prefix"
}

resolve_qt() {
  local setting="${KELVARA_QT_MINGW:-}"
  if [[ -z "$setting" ]]; then
    build_qt_from_source
  elif [[ -d "$setting" ]]; then
    is_qt_prefix "$setting" || fail "KELVARA_QT_MINGW=$setting is no Qt prefix (lib/cmake/Qt6/qt.toolchain.cmake)"
    realpath "$setting"
  elif [[ -f "$setting" ]]; then
    unpack_archive "$setting"
  else
    fail "KELVARA_QT_MINGW=$setting names neither a folder nor an archive"
  fi
}

for tool in x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-windres cmake ninja; do
  command -v "$tool" >/dev/null || fail "$tool is missing (run scripts/setup.sh)"
done

t0=$(now)
mkdir -p "$cache"
qt="$(resolve_qt)"
t_qt=$(now)
say "Qt for mingw: $qt"
# The mingw preset of CMakePresets.json finds this Qt here.
ln -sfn "$qt" "$cache/current"

say "Configuring the Windows build in $build"
mingw_configure "$build" "$qt" || fail "configure failed"
say "Building (mingw-w64, $jobs jobs)"
cmake --build "$build" -j"$jobs"
t_build=$(now)

# The installers need NSIS (Debian: nsis) and wixl (Debian: wixl, through
# CPack's External generator); without them there is the ZIP only.
generators=ZIP
command -v makensis >/dev/null && generators+=";NSIS"
command -v wixl >/dev/null && command -v wixl-heat >/dev/null && generators+=";External"
say "Deploying into $build/install and packing (${generators//;/, })"
rm -rf "$build/install" "$build"/KelvaraOutlook-*-win64.{zip,exe,msi,json}{,.sha256} "$build/SHA256SUMS" \
  "$build"/KelvaraOutlook-*-win64.*.spdx.json "$build/winget"
cmake --install "$build" --strip >/dev/null
(cd "$build" && cpack -G "$generators" -C Release >"$build/cpack.log" 2>&1) || {
  cat "$build/cpack.log" >&2
  fail "packing failed"
}
# The External generator also leaves its description of the staged install.
rm -f "$build"/KelvaraOutlook-*-win64.json{,.sha256}
t_pack=$(now)

# The deployed folder must hold everything the program loads at run time.
missing=()
for f in KelvaraOutlook.exe kelvara_trust.dll Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6Network.dll \
  platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qico.dll \
  tls/qschannelbackend.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  [[ -f "$build/install/$f" ]] || missing+=("$f")
done
((${#missing[@]} == 0)) || fail "the deployed folder lacks ${missing[*]}"

say "Windows build done: Qt $((t_qt - t0)) s, build $((t_build - t_qt)) s," \
  "deploy and packages $((t_pack - t_build)) s:" $(cd "$build" && ls KelvaraOutlook-*-win64.{zip,exe,msi}{,.spdx.json} SHA256SUMS 2>/dev/null)

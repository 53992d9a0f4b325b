# Shell helpers the project's scripts share. Sourced, never run:
#   source "$(dirname "$0")/common.sh"    (sets root, linux_build, run_build, win_build)
# shellcheck shell=bash

# The project, and the build folders of the "linux", "linux-release" (the
# program alone, as ./run.sh builds it) and "mingw" presets of
# CMakePresets.json (KELVARA_BUILD_DIR and KELVARA_WIN_BUILD_DIR move the first
# and the last).
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
linux_build="${KELVARA_BUILD_DIR:-$root/build}"
run_build="$root/build-linux-release"
win_build="${KELVARA_WIN_BUILD_DIR:-$root/build-win}"

say() { echo "==> $*"; }
fail() { echo "FAIL: $*" >&2; exit 1; }

wait_until() {  # seconds, command...: polls every 0.1 s
  local tries=$(($1 * 10))
  shift
  while ((tries-- > 0)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# The version a build was configured with: the project() line of CMakeLists.txt,
# as the build's cache keeps it.
build_version() {  # build folder
  sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt"
}

# Starts Xvfb on a display the server itself picks as free (-displayfd: it
# takes the number's lock atomically and writes the number back), with the
# given screen ("WIDTHxHEIGHTxDEPTH"), and sets DISPLAY_NAME and XVFB_PID.
# Fails when the server did not come up or is no longer alive, so two runs
# starting at the same moment never share a display. FIRST and LAST are kept
# for the callers; the server picks the number.
start_xvfb() {  # first last screen log
  local fifo number=""
  DISPLAY_NAME=""
  fifo="$(mktemp -u "${TMPDIR:-/tmp}/kelvara-xvfb.XXXXXX")"
  mkfifo "$fifo" || return 1
  Xvfb -displayfd 3 -screen 0 "$3" -nolisten tcp 3>"$fifo" >"$4" 2>&1 &
  XVFB_PID=$!
  # The read ends when Xvfb writes the number or exits (closing the pipe).
  read -r -t 20 number <"$fifo" || true
  rm -f "$fifo"
  if [[ ! "$number" =~ ^[0-9]+$ ]] || ! kill -0 "$XVFB_PID" 2>/dev/null; then
    kill "$XVFB_PID" 2>/dev/null || true
    echo "the virtual display did not start (see $4)" >&2
    return 1
  fi
  DISPLAY_NAME=":$number"
}

# Whether the display start_xvfb started still runs; says so when not. A
# script whose display died has run its last steps against nothing.
xvfb_alive() {
  [[ -n "${XVFB_PID:-}" ]] && kill -0 "$XVFB_PID" 2>/dev/null && return 0
  echo "FAIL: the virtual display ${DISPLAY_NAME:-} is no longer running" >&2
  return 1
}

# The desktop the Windows build runs on under Wine: Xvfb on the first free
# display from FIRST to LAST, with openbox for focus and stacking as on a
# desktop (with "bare", the display alone), logs in FOLDER. Sets DISPLAY,
# XVFB_PID and `pids`, the processes to end with it; the EXIT trap
# (wine_desktop_end) ends Wine, those processes and the display, after the
# caller's `before_wine_desktop_end` if defined.
wine_desktop() {  # first last screen folder [bare]
  start_xvfb "$1" "$2" "$3" "$4/xvfb.log" || fail "no free X display number"
  export DISPLAY="$DISPLAY_NAME"
  pids=()
  trap wine_desktop_end EXIT
  xdotool getdisplaygeometry >/dev/null 2>&1 || fail "the virtual display $DISPLAY did not start"
  [[ "${5:-}" == bare ]] && return 0
  openbox --sm-disable >"$4/openbox.log" 2>&1 &
  pids+=($!)
}
wine_desktop_end() {
  local status=$? p live
  if ! xvfb_alive; then status=1; fi
  if declare -F before_wine_desktop_end >/dev/null; then before_wine_desktop_end || true; fi
  wineserver -k >/dev/null 2>&1 || true
  # Only those still running as this shell's jobs: the number of one that
  # ended long ago may belong to another program by now.
  live=" $(jobs -p | tr '\n' ' ') "
  for p in "${pids[@]}"; do
    if [[ "$live" == *" $p "* ]]; then kill "$p" 2>/dev/null || true; fi
  done
  kill "$XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  exit "$status"
}

# The environment of every Wine run: a 64-bit prefix in PREFIX, no offer to
# install Wine's .NET and HTML engines, none of Wine's own diagnostics (a step
# may set its own WINEDEBUG). With "stand-ins", the tasklist and taskkill that
# place_stand_in_tools puts into System32 run instead of Wine's own.
# Wine hands QT_* variables to Windows programs only as WINEQT_*: a run sets
# WINEQT_SCALE_FACTOR, not QT_SCALE_FACTOR. Sets wine_loader, Wine's 64-bit
# loader itself where there is one, without the script Debian's `wine` runs
# first: what the core suite runs its tests with and the benchmark times.
wine_env() {  # prefix [stand-ins]
  export WINEPREFIX="$1" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  if [[ "${2:-}" == stand-ins ]]; then WINEDLLOVERRIDES+=";tasklist.exe=n;taskkill.exe=n"; fi
  if [[ -x /usr/lib/wine/wine64 ]]; then
    export WINELOADER=/usr/lib/wine/wine64  # as Debian's script sets it without 32-bit Wine
    wine_loader="$WINELOADER"
  elif command -v wine64 >/dev/null; then
    wine_loader=wine64
  else
    wine_loader=wine
  fi
}

# Makes the prefix in WINEPREFIX afresh: boots it (about 10 s; the log in
# FOLDER) and waits for that to end, so that no program finds it half made,
# then gives it the program's fonts. Set DISPLAY first: Wine's server takes
# the display of the process that starts it.
wine_prefix() {  # folder
  rm -rf "${WINEPREFIX:?wine_env sets it}"
  wineboot -i >"$1/wineboot.log" 2>&1 || fail "wineboot -i failed; see $1/wineboot.log"
  wineserver -w
  wine_fonts || fail "DejaVu fonts missing (fonts-dejavu-core)"
}

# Gives the Wine prefix in WINEPREFIX the program's fonts. Without real fonts
# Wine's fallback is a serif face; the program asks for Segoe UI, which
# Windows has and which DejaVu Sans stands in for here. Wine's font
# replacements list the Windows family names as fonts of their own.
wine_fonts() {
  local family
  mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
  cp /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" \
    2>/dev/null || return 1
  for family in "Segoe UI" "Segoe UI Semibold" "Segoe UI Black"; do
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$family" /d "DejaVu Sans" /f \
      >/dev/null 2>&1
  done
}

# Puts a Windows build's stand-ins for tasklist and taskkill into the prefix's
# System32, where Windows keeps the real tools and the program looks for them
# (Wine 8's tasklist lists nothing and its taskkill rejects the session
# filter). Wine runs a file placed there only when it is marked native:
# tasklist.exe=n;taskkill.exe=n in WINEDLLOVERRIDES.
place_stand_in_tools() {  # build folder
  local tool
  for tool in tasklist taskkill; do
    cp "$1/tests/windows/stand_in_$tool.exe" "$WINEPREFIX/drive_c/windows/system32/$tool.exe"
  done
}

# The number of heap faults Wine reported with WINEDEBUG=warn+heap in a file
# of its diagnostics: invalid pointers handed to free, and heap errors.
heap_errors() {  # file
  grep -c -E 'warn:heap:.*invalid|err:heap:' "$1" || true
}

# Configures the Windows build in FOLDER: the "mingw" preset of
# CMakePresets.json with the Qt for mingw in QT (which need not be in
# build-win-qt/), installing into FOLDER/install, with any further cmake
# arguments. A build folder keeps the toolchain of its first configure, so
# one made with another Qt is started afresh. The output goes to
# FOLDER/configure.log and is shown when the configure fails.
mingw_configure() {  # folder qt [cmake arguments...]
  local build="$1" qt="$2"
  shift 2
  [[ -n "$qt" ]] || { echo "no Qt for mingw named for $build" >&2; return 1; }
  if [[ -f "$build/CMakeCache.txt" && "$(mingw_qt "$build")" != "$qt" ]]; then
    say "Qt for mingw changed: starting $build afresh"
    rm -rf "$build"
  fi
  mkdir -p "$build"
  echo "$qt" >"$build/.qt-prefix"
  cmake -S "$root" --preset mingw -B "$build" -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DCMAKE_INSTALL_PREFIX="$build/install" "$@" >"$build/configure.log" 2>&1 || {
    cat "$build/configure.log" >&2
    return 1
  }
}
# The Qt for mingw a Windows build folder was configured with.
mingw_qt() { cat "$1/.qt-prefix" 2>/dev/null; }  # folder

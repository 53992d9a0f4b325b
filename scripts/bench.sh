#!/usr/bin/env bash
# Builds with KELVARA_JOBS jobs (default half the cores) and runs every
# benchmark, then prints one table:
#   scripts/bench.sh [--cold]
#  - start-up of the program against three references (a bare window, the
#    bare window with one label in the program's fonts, and a floor window:
#    the same texts in the same fonts, no style sheets), each a whole process
#    from exec to first frame to exit, interleaved, on a session bus as a
#    desktop has, every run finding the lock of the run before released:
#    under Xvfb (with --cold, also one run each from a dropped page cache:
#    that empties the whole machine's cache, so it is asked for), offscreen, and
#    the Windows build under Wine against the same windows built with the same
#    Qt for mingw (skipped when the Windows build is missing and cannot be made);
#  - a second start of the program while one runs, which hands over and ends,
#    against a plain hand-over (a QCoreApplication and a QLocalSocket), under
#    Xvfb and under Wine;
#  - start-up of the program in English against German, Japanese and Arabic
#    (its catalogues and the toolkit's loaded), under Xvfb, and the loading
#    of those catalogues alone in a warm process;
#  - one more main window in a warm process, to first paint;
#  - the log's throughput against spdlog's rotating sink (1 and 4 threads, two
#    processes), the executable digest beside sha256sum, the trust cache's
#    load and answer reader, and the idle window's wake-ups.
# Settings: KELVARA_BENCH_RUNS (rounds per start-up series, default 15),
# KELVARA_BENCH_WINE=0 skips the Windows series, KELVARA_BENCH_BEFORE=DIR adds
# the program of another tree built in DIR (build/, build-win/install/) to
# every start-up series as "before", for a comparison in one run (with that
# tree's own instance_server when it has one).
set -euo pipefail
source "$(dirname "$0")/common.sh"
# The table alone goes to standard output; progress (say) and the tools' own
# output to standard error.
exec {table}>&1 1>&2
build="$linux_build"
runs="${KELVARA_BENCH_RUNS:-15}"
cold=()
case "${1:-}" in
  --cold) cold=(--cold) ;;
  "") ;;
  *) fail "bench.sh takes --cold or nothing, not $1" ;;
esac
jobs="${KELVARA_JOBS:-$(($(nproc) / 2))}"
((jobs >= 1)) || jobs=1
export KELVARA_JOBS="$jobs"
"$root/scripts/setup.sh" test >&2
"$root/scripts/build.sh" >&2

work="$(mktemp -d)"
pids=()
cleanup() {
  local status=$?
  if [[ -n "${XVFB_PID:-}" ]] && ! xvfb_alive; then status=1; fi
  if [[ -n "${WINEPREFIX:-}" ]]; then wineserver -k >/dev/null 2>&1 || true; fi
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
rows="$work/rows"
# The benchmarks' own files go into this run's folder, never beside another run's.
bench_tmp="$work/tmp"
mkdir -p "$bench_tmp"
: >"$rows"

# The programs write their log into a throwaway data folder.
export LOCALAPPDATA="$work/data" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$LOCALAPPDATA" && mkdir -m 700 "$XDG_RUNTIME_DIR"
data_dir="$LOCALAPPDATA/ZORVIK/KelvaraOutlook"

# A session bus, as every desktop has: without one the toolkit looks for it
# at every start and may leave a bus of its own behind.
dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 >"$work/bus"
export DBUS_SESSION_BUS_ADDRESS="$(sed -n 1p "$work/bus")"
pids+=("$(sed -n 2p "$work/bus")")

start_xvfb 141 190 1280x800x24 "$work/xvfb.log" || fail "the virtual display did not start"
display="$DISPLAY_NAME"
pids+=("$XVFB_PID")

start="$build/bench/startup"
before="${KELVARA_BENCH_BEFORE:-}"
startup_series() {  # title, then bench_startup's arguments
  local title="$1"
  shift
  say "start-up, $title"
  # The Windows programs see the plug-in through WINEQT_* (wine_env).
  QT_QPA_GENERIC_PLUGINS=kelvara_exit_at_first_frame WINEQT_QPA_GENERIC_PLUGINS=kelvara_exit_at_first_frame \
    "$start/bench_startup" --runs "$runs" --markdown --title "start-up, $title" --refs bare,label,floor "$@" >>"$rows"
}
# A second start while the first runs: FIRST is started and kept running
# until a plain hand-over to it succeeds, then the starts are timed.
second_start_series() {  # title, first program, server-name tool, then bench_startup's arguments (after --wrap)
  local title="$1" first="$2" namer="$3"
  shift 3
  local wrap=() first_pid server
  [[ "${1:-}" == --wrap ]] && wrap=("$2")
  say "second start, $title"
  "${wrap[@]}" "$first" >/dev/null 2>&1 &
  first_pid=$!
  server="$("${wrap[@]}" "$namer" | tr -d '\r')"
  if KELVARA_BENCH_SERVER="$server" wait_until 30 "${wrap[@]}" "$start_handover" >/dev/null 2>&1; then
    KELVARA_BENCH_SERVER="$server" "$start/bench_startup" --runs "$runs" --markdown \
      --title "second start, $title" --refs handover "$@" >>"$rows"
  else
    say "the first start did not serve: the series is left out"
  fi
  kill "$first_pid" 2>/dev/null || true
  wait "$first_pid" 2>/dev/null || true
}
# The other tree's own tool when it has one (the server's name may be made otherwise there).
before_tool() { if [[ -x "$1" ]]; then echo "$1"; else echo "$2"; fi; }
reset_lock=(--reset "$data_dir/instance-*.lock")
linux_programs=(bare="$start/start_bare" label="$start/start_label" floor="$start/start_floor")
[[ -n "$before" ]] && linux_programs+=(before="$before/build/KelvaraOutlook")
linux_programs+=(program="$build/KelvaraOutlook")
DISPLAY="$display" QT_QPA_PLATFORM=xcb QT_PLUGIN_PATH="$start" startup_series "Xvfb" "${cold[@]}" \
  "${reset_lock[@]}" "${linux_programs[@]}"
QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH="$start" startup_series "offscreen" "${reset_lock[@]}" \
  "${linux_programs[@]}"
# The program in English against itself in three translations (the program's
# and the toolkit's catalogues loaded): the same wrapper, only LANG differs.
language_programs=()
for pair in english=C.UTF-8 german=de_DE.UTF-8 japanese=ja_JP.UTF-8 arabic=ar_EG.UTF-8; do
  printf '#!/bin/sh\nLANG=%s exec "%s"\n' "${pair#*=}" "$build/KelvaraOutlook" >"$work/${pair%%=*}"
  chmod +x "$work/${pair%%=*}"
  language_programs+=("${pair%%=*}=$work/${pair%%=*}")
done
say "start-up, Xvfb, by language"
DISPLAY="$display" QT_QPA_PLATFORM=xcb QT_PLUGIN_PATH="$start" QT_QPA_GENERIC_PLUGINS=kelvara_exit_at_first_frame \
  "$start/bench_startup" --runs "$runs" --markdown --title "start-up by language, Xvfb" --refs english \
  "${reset_lock[@]}" "${language_programs[@]}" >>"$rows"
start_handover="$start/start_handover"
rm -f "$data_dir"/instance-*.lock
export DISPLAY="$display" QT_QPA_PLATFORM=xcb
second_start_series "Xvfb" "$build/KelvaraOutlook" "$start/instance_server" \
  handover="$start_handover" program="$build/KelvaraOutlook"
if [[ -n "$before" ]]; then
  second_start_series "Xvfb, before" "$before/build/KelvaraOutlook" \
    "$(before_tool "$before/build/bench/startup/instance_server" "$start/instance_server")" \
    handover="$start_handover" before="$before/build/KelvaraOutlook"
fi
unset DISPLAY QT_QPA_PLATFORM

# The Windows build under Wine, in a throwaway prefix with the fonts of the
# end-to-end test, the reference windows and the plug-in beside the program.
if [[ "${KELVARA_BENCH_WINE:-1}" != 0 ]]; then
  if [[ ! -f "$win_build/install/KelvaraOutlook.exe" ]]; then
    "$root/scripts/build-windows.sh" >&2 || say "no Windows build: its series is left out"
  fi
  # The program's build leaves the benchmarks out; the reference windows and
  # the plug-in are built into it here, configured as build-windows.sh
  # configures it (with the Qt it chose) and the benchmarks on.
  if [[ -f "$win_build/install/KelvaraOutlook.exe" ]] &&
    mingw_configure "$win_build" "$(mingw_qt "$win_build")" -DKELVARA_BUILD_BENCH=ON &&
    cmake --build "$win_build" -j"$jobs" --target start_bare start_label start_floor start_handover \
      instance_server exit_at_first_frame >&2; then
    # The Windows programs keep their data in the prefix's own user folder.
    unset LOCALAPPDATA
    wine_env "$work/prefix"
    DISPLAY="$display" wine_prefix "$work"
    app="$work/win-app"
    cp -r "$win_build/install/." "$app/"
    for tool in start_bare start_label start_floor start_handover instance_server; do
      cp "$win_build/bench/startup/$tool.exe" "$app/"
    done
    mkdir -p "$app/generic"
    cp "$win_build/bench/startup/generic/exit_at_first_frame.dll" "$app/generic/"
    wine_programs=(bare="$app/start_bare.exe" label="$app/start_label.exe" floor="$app/start_floor.exe")
    if [[ -n "$before" && -f "$before/build-win/install/KelvaraOutlook.exe" ]]; then
      cp -r "$before/build-win/install/." "$work/win-before/"
      cp "$before/build-win/bench/startup/instance_server.exe" "$work/win-before/" 2>/dev/null || true
      cp -r "$app/generic" "$work/win-before/"
      wine_programs+=(before="$work/win-before/KelvaraOutlook.exe")
    fi
    wine_programs+=(program="$app/KelvaraOutlook.exe")
    wineserver -w
    wineserver -p  # one server for every run, as on a desktop that is already up
    wine_data="$WINEPREFIX/drive_c/users/*/AppData/Local/ZORVIK/KelvaraOutlook"
    DISPLAY="$display" startup_series "Windows build under Wine" --wrap "$wine_loader" \
      --reset "$wine_data/instance-*.lock" "${wine_programs[@]}"
    rm -f $wine_data/instance-*.lock
    start_handover="$app/start_handover.exe"
    export DISPLAY="$display"
    second_start_series "Windows build under Wine" "$app/KelvaraOutlook.exe" "$app/instance_server.exe" \
      --wrap "$wine_loader" handover="$start_handover" program="$app/KelvaraOutlook.exe"
    if [[ -d "$work/win-before" ]]; then
      second_start_series "Windows build under Wine, before" "$work/win-before/KelvaraOutlook.exe" \
        "$(before_tool "$work/win-before/instance_server.exe" "$app/instance_server.exe")" \
        --wrap "$wine_loader" handover="$start_handover" \
        before="$work/win-before/KelvaraOutlook.exe"
    fi
    unset DISPLAY
  fi
fi

# Google benchmarks: one row per case, its time and its rate.
google_rows() {  # benchmark name, program, arguments
  local name="$1"
  shift
  say "$name"
  "$@" --benchmark_format=csv 2>/dev/null | awk -F, -v b="$name" 'NR > 1 {
      gsub(/"/, "", $1); rate = "";
      # Of repeated cases, the median alone: "NAME/repeats:5/..._median" -> "NAME, median of 5".
      if ($1 ~ /\/repeats:/) {
        if ($1 !~ /_median$/) next;
        n = $1; sub(/^.*\/repeats:/, "", n); sub(/\/.*$/, "", n);
        sub(/\/repeats:.*$/, "", $1); $1 = $1 ", median of " n;
      }
      if ($6 != "") rate = sprintf(", %.1f MB/s", $6 / 1e6);
      if ($7 != "") rate = sprintf(", %.0f records/s", $7);
      printf "| %s | %s | %.3g %s%s | |\n", b, $1, $3, $5, rate }' >>"$rows"
}
export QT_QPA_PLATFORM=offscreen
google_rows "first paint, warm process" "$build/bench/bench_first_paint"
TMPDIR="$bench_tmp" google_rows "catalogues of a translation" "$build/bench/bench_translations"
TMPDIR="$bench_tmp" google_rows "executable digest" "$build/bench/bench_sha256"
TMPDIR="$bench_tmp" google_rows "trust cache and answer reader" "$build/bench/bench_trust_cache"
say "log against spdlog"
TMPDIR="$bench_tmp" "$build/bench/bench_logger" 2>/dev/null | awk '/records\/s/ { line = $0; sub(/ +[0-9]+ records\/s.*/, "", line);
    rest = substr($0, length(line) + 1); gsub(/^ +/, "", rest);
    printf "| log | %s | %s | |\n", line, rest }' >>"$rows"
say "idle window"
"$build/bench/bench_idle" 2>/dev/null | awk -F': ' 'NF == 2 { printf "| idle window | %s | %s | |\n", $1, $2 }' >>"$rows"

{
  echo
  echo "Benchmarks of $(date -u '+%Y-%m-%d %H:%M UTC') on $(nproc) cores, built with -j$jobs" \
    "(start-up: $runs interleaved rounds each)"
  echo
  echo "| Benchmark | Case | Result (start-up: wall min / median / max, peak RSS median) | Start-up ratio per round (min / median / max) to each reference; peak RSS to the first |"
  echo "|---|---|---|---|"
  cat "$rows"
} >&"$table"

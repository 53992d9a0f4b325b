#!/usr/bin/env bash
# Sets up everything this machine needs, builds, and runs every test suite:
# the Linux suites (core, UI offscreen, trust lookup), the fuzzers, and the Windows suites
# cross-built with mingw-w64 and run under Wine. Exits non-zero on any failure.
#
# Stages that need nothing of each other run at the same time, each with its
# own display, Wine prefix and log (build-logs/STAGE.log); a failed stage's
# log is printed whole at the end, in the order below, and a summary gives
# each stage's time and the tests it ran. KELVARA_JOBS (default: all cores)
# caps the stages running at once and the jobs of every build and of ctest.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"
jobs="${KELVARA_JOBS:-$(nproc)}"
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || fail "KELVARA_JOBS=$jobs is not a number of jobs"
export KELVARA_JOBS="$jobs"
logs="$root/build-logs"

"$root/scripts/setup.sh" test
echo "==> Source form (clang-format)"
"$root/scripts/format.sh" --check

# --- the stages ---------------------------------------------------------------
# Each is a function run in a subshell with its output in its log.
stage_linux_build() { "$root/scripts/build.sh"; }
stage_linux_suites() { ctest --test-dir "$linux_build" -j"$jobs" --output-on-failure --timeout 300; }
stage_screen_reader() { "$root/tests/atspi/run.sh"; }
stage_fuzz() { "$root/scripts/fuzz.sh"; }
stage_windows_core() { "$root/scripts/test-windows-core.sh"; }
# Qt for mingw comes from KELVARA_QT_MINGW (a prefix or an archive); without
# it, it is built once from Debian's source into build-win-qt/.
stage_windows_build() { "$root/scripts/build-windows.sh"; }
stage_windows_packages() { "$root/scripts/test-windows-packages.sh"; }
stage_windows_signing() { "$root/scripts/test-windows-signing.sh"; }
stage_e2e_program() { "$root/scripts/test-windows-e2e.sh" program; }
stage_e2e_cases() { "$root/scripts/test-windows-e2e.sh" cases; }
stage_contrast() { "$root/scripts/screenshots-windows-contrast.sh"; }

# name, the stage it needs (or -), what it is; in the order of the report.
# The Windows build starts first of all: the most waits on it.
stages=(
  "windows_build    -              Windows program: cross build, deployment and packages"
  "linux_build      -              Linux build"
  "windows_core     -              Windows core suite (mingw-w64, under Wine)"
  "linux_suites     linux_build    Linux test suites"
  "screen_reader    linux_build    Screen-reader check: the running program's tree over AT-SPI"
  "fuzz             -              Fuzzing the trust lookup's readers (clang, ASan, UBSan; bounded time)"
  "windows_packages windows_build  Windows packages: third-party notices, winget manifest"
  "windows_signing  windows_build  Windows program: signing with a throwaway certificate, SHA256SUMS"
  "e2e_program      windows_build  Windows program end to end under Wine: the program, trust lookup, installers"
  "e2e_cases        windows_build  Windows program end to end under Wine: in-process cases with Outlook"
  "contrast         windows_build  Windows program in a contrast theme under Wine: pictures"
)

# --- running them -------------------------------------------------------------
declare -A state=() started=() took=() pid_of=()  # state: waiting, running, passed, failed, skipped
names=()
for s in "${stages[@]}"; do
  read -r name _ <<<"$s"
  names+=("$name")
  state[$name]=waiting
done
need_of() { local s n need; for s in "${stages[@]}"; do read -r n need _ <<<"$s"; if [[ $n == "$1" ]]; then echo "$need"; fi; done; }
what_of() { local s n what; for s in "${stages[@]}"; do read -r n _ what <<<"$s"; if [[ $n == "$1" ]]; then echo "$what"; fi; done; }

rm -rf "$logs"
mkdir -p "$logs"
t0=$(date +%s)
running=0
start_stage() {  # name
  started[$1]=$(date +%s)
  state[$1]=running
  echo "==> $(what_of "$1") (started)"
  ("stage_$1") </dev/null >"$logs/$1.log" 2>&1 &
  pid_of[$1]=$!
  running=$((running + 1))
}
# Waits for a running stage to end and records how.
reap() {
  local done_pid="" status=0 name
  wait -n -p done_pid || status=$?
  for name in "${names[@]}"; do
    [[ ${state[$name]} == running && ${pid_of[$name]} == "$done_pid" ]] || continue
    took[$name]=$(($(date +%s) - ${started[$name]}))
    running=$((running - 1))
    if ((status == 0)); then state[$name]=passed; else state[$name]=failed; fi
    echo "==> $(what_of "$name"): ${state[$name]} in ${took[$name]} s"
  done
}
while :; do
  pending=0
  for name in "${names[@]}"; do
    [[ ${state[$name]} == waiting ]] || continue
    need="$(need_of "$name")"
    if [[ $need != - && ${state[$need]} =~ ^(failed|skipped)$ ]]; then
      state[$name]=skipped
      echo "==> $(what_of "$name"): skipped, $need failed"
      continue
    fi
    pending=$((pending + 1))
    if ((running < jobs)) && [[ $need == - || ${state[$need]} == passed ]]; then
      start_stage "$name"
    fi
  done
  ((pending == 0 && running == 0)) && break
  # A stage that only waited on a skipped one is marked on the next pass.
  ((running > 0)) && reap
done

# --- the report -----------------------------------------------------------------
# What a log says it ran: CTest's total, GoogleTest's passed tests (summed over
# its programs) with the steps the script reported (its "==>" lines), the fuzz
# targets, the screen-reader check's "ok" lines, otherwise the steps alone. Windows programs end their lines in CR LF.
tests_in() {  # log
  local text ctest gtest steps fuzzed checks
  text="$(tr -d '\r' <"$1")"
  ctest="$(sed -n 's/.*tests passed, [0-9]* tests failed out of \([0-9]*\)$/\1/p' <<<"$text" | tail -1)"
  if [[ -n "$ctest" ]]; then echo "$ctest tests"; return; fi
  gtest="$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\{0,1\}\.$/\1/p' <<<"$text" |
    awk '{ n += $1 } END { print n + 0 }')"
  steps="$(grep -c '^==> ' <<<"$text" || true)"
  if ((gtest > 0 && steps > 0)); then echo "$gtest tests, $steps steps"; return; fi
  if ((gtest > 0)); then echo "$gtest tests"; return; fi
  fuzzed="$(grep -c ' runs in .*, no finding$' <<<"$text" || true)"
  if ((fuzzed > 0)); then echo "$fuzzed fuzz targets"; return; fi
  checks="$(grep -c '^ok ' <<<"$text" || true)"
  if ((checks > 0)); then echo "$checks checks"; return; fi
  if ((steps > 0)); then echo "$steps steps"; else echo "-"; fi
}

failed=()
for name in "${names[@]}"; do
  if [[ ${state[$name]} == failed ]]; then
    failed+=("$name")
    echo
    echo "======== $(what_of "$name"): FAILED; its log ($logs/$name.log) ========"
    cat "$logs/$name.log"
  fi
done

echo
echo "==> Summary ($jobs jobs, $(($(date +%s) - t0)) s after the source check)"
total=0  # the tests and checks of the stages that passed
for name in "${names[@]}"; do
  case ${state[$name]} in
    passed | failed)
      ran="$(tests_in "$logs/$name.log")"
      printf '    %-17s %-7s %5s s  %s\n' "$name" "${state[$name]}" "${took[$name]}" "$ran"
      if [[ ${state[$name]} == passed && "$ran" =~ ^([0-9]+)\ (tests|checks) ]]; then
        total=$((total + BASH_REMATCH[1]))
      fi
      ;;
    *) printf '    %-17s %-7s\n' "$name" "${state[$name]}" ;;
  esac
done
((${#failed[@]} == 0)) || fail "failed: ${failed[*]}"
echo "all suites passed"
echo "tests: $total passed, 0 failed"

#!/usr/bin/env bash
# Builds the libFuzzer targets of the trust lookup's two readers (the cache
# file and the service's HTTP answer) with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/ (the "fuzz" preset), and runs both at once for a
# bounded time from the seed corpus in tests/fuzz/corpus/. Exits non-zero on
# any finding; the crashing input and the log stay in the build folder.
#
#   KELVARA_FUZZ_SECONDS   how long each target runs (default 15)
#   KELVARA_FUZZ_BUILD_DIR the build folder (default build-fuzz/ in the project)
set -euo pipefail
source "$(dirname "$0")/common.sh"
build="${KELVARA_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${KELVARA_FUZZ_SECONDS:-15}"
targets=(cache_reader http_answer)

cmake -S "$root" --preset fuzz -B "$build" >/dev/null
cmake --build "$build" -j"${KELVARA_JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}"

pids=()
for t in "${targets[@]}"; do
  found="$build/corpus/$t"  # inputs the fuzzer found, kept between runs
  mkdir -p "$found"
  (cd "$build" && exec "$build/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/crash-$t-" \
    "$found" "$root/tests/fuzz/corpus/$t" >"$build/fuzz_$t.log" 2>&1) &
  pids+=($!)
done
failed=()
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  if wait "${pids[$i]}"; then
    echo "fuzz_$t: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$build/fuzz_$t.log" | grep -o '[0-9]*$') runs in ${seconds} s, no finding"
  else
    failed+=("$t")
    tail -40 "$build/fuzz_$t.log" >&2
  fi
done
if ((${#failed[@]})); then
  echo "FUZZING FOUND A FAULT in: ${failed[*]} (inputs: $build/crash-*)" >&2
  exit 1
fi

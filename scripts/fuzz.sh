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

# The largest input of each target, one byte past every bound it has (a
# libFuzzer default of 4 KB reaches none of them): the cache file's
# MAX_CACHE_BYTES (virustotal.hpp); the answer's MAX_ANSWER_BYTES, which holds
# MAX_HEAD_BYTES, MAX_LINE_BYTES and MAX_BODY_BYTES (https_get.hpp), after
# the five bytes of flags and cuts.
declare -A max_len=([cache_reader]=$((4 * 1024 * 1024 + 1))
                    [http_answer]=$((5 + 2 * 1024 * 1024 + 10 * 64 * 1024 + 1)))
# Seeds at and past those bounds, made here rather than kept in the tree.
large="$build/corpus-large"
mkdir -p "$large/cache_reader" "$large/http_answer"
repeat() { head -c "$2" /dev/zero | tr '\0' "$1"; }
{ printf '{"a": "'; repeat x $((4 * 1024 * 1024 - 10)); printf '"}'; } >"$large/cache_reader/at_the_bound"
{ printf '\0\1\2\3\4HTTP/1.1 200 OK\r\nX: '; repeat h $((64 * 1024)); printf '\r\n\r\n'; } \
  >"$large/http_answer/head_past_the_bound"
{ printf '\0\1\2\3\4HTTP/1.1 200 OK\r\nContent-Length: %d\r\n\r\n' $((1024 * 1024 + 1))
  repeat b $((1024 * 1024 + 1)); } >"$large/http_answer/body_past_the_bound"
{ printf '\1\1\2\3\4HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1;'
  repeat e 1100; printf '\r\nx\r\n0\r\n\r\n'; } >"$large/http_answer/chunk_line_past_the_bound"

pids=()
for t in "${targets[@]}"; do
  found="$build/corpus/$t"  # inputs the fuzzer found, kept between runs
  mkdir -p "$found"
  (cd "$build" && exec "$build/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 \
    -max_len="${max_len[$t]}" -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/crash-$t-" \
    "$found" "$root/tests/fuzz/corpus/$t" "$large/$t" >"$build/fuzz_$t.log" 2>&1) &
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

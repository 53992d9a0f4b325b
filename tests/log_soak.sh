#!/usr/bin/env bash
# Runs PROCESSES writers of the log soak side by side on one log in FOLDER
# (made afresh), each with THREADS threads of RECORDS numbered records, then
# checks what the files keep. COMMAND runs the log_soak program (for example
# "wine log_soak.exe"). SOAK_SLOW=RECORDS:INTERVAL_MS adds one more writer
# process with one thread that pauses between its records.
#
#   tests/log_soak.sh FOLDER PROCESSES THREADS RECORDS COMMAND...
set -euo pipefail
folder="$1" processes="$2" threads="$3" records="$4"
shift 4
mkdir -p "$folder"
folder="$(cd "$folder" && pwd)"
rm -rf "${folder:?}"/*
# A relative folder name serves the Linux and the Windows program alike.
cd "$(dirname "$folder")"
name="$(basename "$folder")"

pids=() writers=() tags=()
for p in $(seq 1 "$processes"); do
  "$@" write "$name" "p$p" "$threads" "$records" &
  pids+=($!) writers+=("p$p:$threads:$records") tags+=("p$p")
done
if [[ -n "${SOAK_SLOW:-}" ]]; then
  "$@" write "$name" slow 1 "${SOAK_SLOW%%:*}" "${SOAK_SLOW##*:}" &
  pids+=($!) writers+=("slow:1:${SOAK_SLOW%%:*}") tags+=(slow)
fi

# Waits until every writer has left its marker PREFIX-TAG (at most a minute).
await_all() {  # prefix
  local count t
  for _ in $(seq 1 6000); do
    count=0
    for t in "${tags[@]}"; do [[ -e "$name/$1-$t" ]] && count=$((count + 1)); done
    ((count == ${#tags[@]})) && return 0
    sleep 0.01
  done
}
# Start together once every writer has set up its log; let every thread write
# its last record once all have written the others.
await_all ready
started=$(date +%s%N)
touch "$name/go"
await_all "done"
touch "$name/finish"
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
echo "log soak: ${#tags[@]} processes wrote in $((($(date +%s%N) - started) / 1000000)) ms"
"$@" check "$name" "${writers[@]}" || status=1
exit $status

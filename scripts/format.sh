#!/usr/bin/env bash
# Formats every C++ source the repository tracks with clang-format and the
# .clang-format at the top; with --check, changes nothing and fails, naming the
# files, when any of them drifts from that form.
#
#   scripts/format.sh [--check]
set -euo pipefail
source "$(dirname "$0")/common.sh"
cd "$root"
command -v clang-format >/dev/null || fail "clang-format is missing (run scripts/setup.sh)"
# The tracked sources; a tree without git (an exported copy) is walked instead,
# leaving out the build folders.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.hpp' '*.h')
else
  mapfile -t files < <(find . -path './build*' -prune -o -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' \) -print |
    sed 's|^\./||' | sort)
fi
((${#files[@]} > 0)) || fail "no C++ sources found under $root"
if [[ "${1:-}" == "--check" ]]; then
  drifted=()
  for f in "${files[@]}"; do
    clang-format --style=file "$f" | cmp -s - "$f" || drifted+=("$f")
  done
  ((${#drifted[@]} == 0)) || fail "not formatted (run scripts/format.sh): ${drifted[*]}"
  say "${#files[@]} C++ files formatted as .clang-format asks"
else
  clang-format --style=file -i "${files[@]}"
fi

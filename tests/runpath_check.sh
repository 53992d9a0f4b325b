#!/usr/bin/env bash
# Nothing from the current folder (Linux): every ELF file of the build names
# in its RUNPATH only folders given from $ORIGIN, and no empty entry (which
# the loader reads as the current folder); and the program, started in a
# folder that holds a planted libQt6Core.so.6, never loads it. The plant is
# first shown to work: with the current folder on LD_LIBRARY_PATH it is loaded.
# It is built here (COMPILER, planted_library.cpp) with every Qt Core symbol
# the program and its Qt libraries ask for, in the versions they ask for.
#
#   tests/runpath_check.sh BUILD_DIR PROGRAM COMPILER PLANTED_SOURCE
set -euo pipefail
build=$1 program=$(realpath "$2") compiler=$3 source=$(realpath "$4")
failed=0 checked=0
while IFS= read -r -d '' file; do
  [[ "$(head -c4 "$file" | od -An -c | tr -d ' ')" == '177ELF' ]] || continue
  checked=$((checked + 1))
  runpath=$(readelf -d "$file" | sed -n 's/.*Library r[a-z]*path: \[\(.*\)\]$/\1/p')
  [[ -z "$runpath" ]] && continue
  case ":$runpath:" in
    *::*) echo "FAIL: $file: an empty entry in RUNPATH [$runpath]"; failed=1; continue ;;
  esac
  IFS=: read -ra entries <<<"$runpath"
  for entry in "${entries[@]}"; do
    if [[ "$entry" != '$ORIGIN' && "$entry" != '$ORIGIN/'* ]]; then
      echo "FAIL: $file: RUNPATH entry \"$entry\" is not given from \$ORIGIN"
      failed=1
    fi
  done
done < <(find "$build" -type f \( -name '*.so*' -o -perm -u+x \) -not -path '*/CMakeFiles/*' -print0)
[[ $checked -gt 0 ]] || { echo "FAIL: no ELF file found under $build"; exit 1; }
echo "RUNPATH of $checked ELF files checked"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The symbols of Qt's versions the program asks for, as "symbol version",
# then every other one the real libQt6Core defines: the Qt libraries the
# program links ask the plant for those (one version a name).
core=$(ldd "$program" | awk '$1 == "libQt6Core.so.6" { print $3 }')
[[ -f "$core" ]] || { echo "FAIL: the program links no libQt6Core.so.6"; exit 1; }
{
  readelf --dyn-syms -W "$program" | awk '$7 == "UND" && $8 ~ /@Qt_6/ { split($8, s, "@"); print s[1], s[2] }'
  readelf --dyn-syms -W "$core" |
    awk '$7 != "UND" && $7 != "ABS" && $8 ~ /@Qt_6/ { n = split($8, s, "@"); print s[1], s[n] }'
} | awk '!seen[$1]++' >"$work/symbols"
[[ -s "$work/symbols" ]] || { echo "FAIL: the program asks for no symbol of Qt Core"; exit 1; }
awk '{ printf "__attribute__((used)) char planted_%d[64] __asm__(\"%s\");\n", NR, $1 }' \
  "$work/symbols" >"$work/planted_symbols.inc"
{
  for version in $(awk '{ print $2 }' "$work/symbols" | sort -u); do
    echo "$version { global:"
    awk -v v="$version" '$2 == v { print "  " $1 ";" }' "$work/symbols"
    echo "};"
  done
  echo "LOCAL { local: *; };"
} >"$work/planted.map"
"$compiler" -shared -fPIC -I"$work" -o "$work/libQt6Core.so.6" "$source" \
  -Wl,--version-script="$work/planted.map" -Wl,-soname,libQt6Core.so.6
start() {  # start the program in $work without a display: it ends with 1 after its log records
  (cd "$work" && env -i PATH=/usr/bin:/bin HOME="$work" LOCALAPPDATA="$work" "$@" "$program" >/dev/null 2>&1) && status=0 || status=$?
}
start LD_LIBRARY_PATH=.
if [[ $status -ne 77 || ! -e "$work/planted-library-loaded" ]]; then
  echo "FAIL: the planted library is not loaded even from LD_LIBRARY_PATH (status $status)"; exit 1
fi
rm -f "$work/planted-library-loaded"
start
if [[ -e "$work/planted-library-loaded" || $status -eq 77 ]]; then
  echo "FAIL: the program loaded libQt6Core.so.6 from the current folder"; failed=1
elif [[ $status -ne 1 ]]; then
  echo "FAIL: the program without a display ended with $status, not 1"; failed=1
else
  echo "the planted libQt6Core.so.6 in the current folder was not loaded"
fi
exit $failed

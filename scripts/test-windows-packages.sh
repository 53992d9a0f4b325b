#!/usr/bin/env bash
# What the Windows packages tell an administrator, on a build made by
# scripts/build-windows.sh:
#  1. THIRD-PARTY-NOTICES.txt lies beside KelvaraOutlook.exe in the ZIP, the
#     MSI and the NSIS installer, the same in each; every PE file of each
#     package is named on a "Files:" line of it; it holds the LGPL v3, the
#     GPL v3 and the GCC runtime library exception in full, and the source
#     address of the Qt release whose libraries are shipped;
#  2. a PE file in the installed folder without an entry stops the install;
#  3. the winget manifest in winget/ (version, installer and default-locale
#     files) reads as YAML and states the build's version, manifest version
#     1.10.0, each installer's SHA-256, the MSI's product and upgrade codes,
#     the installer types (wix per machine, nullsoft per user), their silent
#     switches and their download addresses (the KELVARA_WINGET_URL setting);
#  4. beside each package lies its SPDX bill of materials, <package>.spdx.json,
#     listed in SHA256SUMS: valid against the SPDX 2.3 schema
#     (packaging/sbom/spdx-2.3.schema.json), listing every file the package
#     ships with its SHA-1 and SHA-256 and no other (the deployed folder's, and
#     the NSIS uninstaller), each in a component with version and licence, the
#     Qt ones at the shipped Qt's version (tests/packaging/check_sbom.py); the
#     check fails on an SBOM that misses a file or breaks the schema;
#  5. every executable and library the build links, and the program's own in
#     the deployed folder and the MSI, carries the version resource of this
#     build (version, product, vendor, its own file name), and a PE file
#     without one fails the check; the MSI's File table gives each versioned
#     file its version and language; the program's manifest declares it
#     long-path aware.
# Usage: test-windows-packages.sh [BUILD_DIR]  (default: build-win/)
set -euo pipefail
source "$(dirname "$0")/common.sh"
build="$(cd "${1:-$win_build}" && pwd)"
work="$build/packages-test"
for tool in msiextract msiinfo 7zz cmake /usr/bin/python3 strings sha256sum ninja; do
  command -v "$tool" >/dev/null || fail "$tool is missing (run scripts/setup.sh)"
done
/usr/bin/python3 -c 'import yaml' 2>/dev/null || fail "python3-yaml is missing (run scripts/setup.sh)"
/usr/bin/python3 -c 'import jsonschema' 2>/dev/null || fail "python3-jsonschema is missing (run scripts/setup.sh)"
version="$(build_version "$build")"
[[ -n "$version" ]] || fail "no project version in $build/CMakeCache.txt"
rm -rf "$work"
mkdir -p "$work"
notices_name=THIRD-PARTY-NOTICES.txt

is_pe() { head -c 2 "$1" | cmp -s - <(printf MZ); }
pe_files() {  # folder: its PE files, relative, sorted
  local f
  (cd "$1" && find . -type f | sed 's|^\./||' | sort) | while read -r f; do
    is_pe "$1/$f" && echo "$f"
  done
}
unpack() {  # package folder: prints the folder in it that holds the program
  mkdir -p "$2"
  case "$1" in
    *.zip) (cd "$2" && cmake -E tar xf "$1") ;;
    *.msi) msiextract -C "$2" "$1" >/dev/null ;;
    *.exe) 7zz x -y -o"$2" "$1" >/dev/null && rm -rf "$2/\$PLUGINSDIR" ;;  # NSIS's own helpers
  esac || fail "cannot unpack $1"
  dirname "$(find "$2" -name KelvaraOutlook.exe | head -1)"
}
covered() {  # notices file: the names on its "Files:" lines, one a line
  tr -d '\r' <"$1" | sed -n 's/^   Files: //p' | sed 's/, /\n/g'
}

# --- 1. The notices in every package ----------------------------------------------
packages=()
for ext in zip exe msi; do
  for f in "$build"/KelvaraOutlook-"$version"-win64."$ext"; do
    [[ -f "$f" ]] && packages+=("$f")
  done
done
((${#packages[@]} == 3)) || fail "the build made ${#packages[@]} packages, not the ZIP, the NSIS installer and the MSI"
reference="$build/install/$notices_name"
[[ -f "$reference" ]] || fail "the installed folder has no $notices_name"
declare -A unpacked  # package name: the program folder unpacked from it
for package in "${packages[@]}"; do
  name="$(basename "$package")"
  folder="$(unpack "$package" "$work/$name")"
  unpacked[$name]="$folder"
  [[ -f "$folder/$notices_name" ]] || fail "$name has no $notices_name beside KelvaraOutlook.exe"
  cmp -s "$reference" "$folder/$notices_name" || fail "$name's $notices_name differs from the installed one"
  uncovered="$(comm -23 <(pe_files "$folder") <(covered "$folder/$notices_name" | sort))"
  [[ -z "$uncovered" ]] || fail "$name ships $(echo "$uncovered" | tr '\n' ' ')without an entry in $notices_name"
done
# The licence texts in full, the Qt source of the shipped release.
qt_version="$(strings -el "$build/install/Qt6Core.dll" | grep -A1 -x ProductVersion | tail -1)"
[[ "$qt_version" =~ ^(6\.[0-9]+\.[0-9]+)(\.[0-9]+)?$ ]] || fail "no product version in Qt6Core.dll ($qt_version)"
qt_version="${BASH_REMATCH[1]}"
/usr/bin/python3 - "$reference" "$root/packaging/notices" "$qt_version" <<'EOF' || fail "$notices_name lacks a licence text or the Qt source"
import sys
notices = open(sys.argv[1], encoding="utf-8", newline="").read()
assert "\r\n" in notices and "\n" not in notices.replace("\r\n", ""), "not CR LF throughout"
notices = notices.replace("\r\n", "\n")
for text in ("LGPL-3.0", "GPL-3.0", "GCC-exception-3.1", "Expat", "Zlib"):
    body = open(f"{sys.argv[2]}/{text}.txt", encoding="utf-8").read()
    assert body in notices, f"{text} is not there in full"
qt = sys.argv[3]
minor = ".".join(qt.split(".")[:2])
url = f"https://download.qt.io/archive/qt/{minor}/{qt}/submodules/qtbase-everywhere-src-{qt}.tar.xz"
assert url in notices, f"no {url}"
assert f"1. Qt {qt} " in notices, f"the Qt entry does not name {qt}"
EOF
say "$notices_name beside the program in ${#packages[@]} packages, naming each of their PE files;" \
  "LGPL v3, GPL v3, GCC exception in full; Qt $qt_version's source"

# --- 2. A library without a notice stops the install ---------------------------------
mkdir -p "$work/unlisted"
cp "$build/install/libwinpthread-1.dll" "$work/unlisted/libextra.dll"
if cmake --install "$build" --prefix "$work/unlisted" >"$work/unlisted.log" 2>&1; then
  fail "the install went on with libextra.dll, which has no notice"
fi
grep -q "$notices_name has no entry for libextra.dll" "$work/unlisted.log" ||
  fail "the stopped install does not name libextra.dll: $(tail -3 "$work/unlisted.log")"
say "A PE file without a notice (libextra.dll) stops the install"

# --- 3. The winget manifest ----------------------------------------------------------
msi="$build/KelvaraOutlook-$version-win64.msi"
exe="$build/KelvaraOutlook-$version-win64.exe"
property() { msiinfo export "$msi" Property | tr -d '\r' | awk -F'\t' -v name="$1" '$1 == name { print $2 }'; }
url="$(sed -n 's/^KELVARA_WINGET_URL:STRING=//p' "$build/CMakeCache.txt")"
[[ -n "$url" ]] || fail "no KELVARA_WINGET_URL setting in $build/CMakeCache.txt"
url="${url//\{version\}/$version}"
/usr/bin/python3 - "$build/winget" "$version" "${url%/}" "$(sha256sum "$msi" | cut -d' ' -f1)" \
  "$(sha256sum "$exe" | cut -d' ' -f1)" "$(property ProductCode)" "$(property UpgradeCode)" \
  "$(basename "$msi")" "$(basename "$exe")" <<'EOF' || fail "the winget manifest in $build/winget is wrong"
import sys, glob, os, yaml
folder, version, url, msi_sha, exe_sha, product_code, upgrade_code, msi_name, exe_name = sys.argv[1:]
files = {os.path.basename(p): yaml.safe_load(open(p, encoding="utf-8")) for p in glob.glob(f"{folder}/*.yaml")}
ident = "Zorvik.KelvaraOutlook"
assert sorted(files) == sorted(f"{ident}{s}.yaml" for s in ("", ".installer", ".locale.en-US")), sorted(files)
kinds = {}
for name, doc in files.items():
    assert doc["PackageIdentifier"] == ident, (name, doc["PackageIdentifier"])
    assert doc["PackageVersion"] == version, (name, doc["PackageVersion"])
    assert doc["ManifestVersion"] == "1.10.0", (name, doc["ManifestVersion"])
    kinds[doc["ManifestType"]] = doc
assert sorted(kinds) == ["defaultLocale", "installer", "version"], sorted(kinds)
assert kinds["version"]["DefaultLocale"] == "en-US"
locale = kinds["defaultLocale"]
assert locale["PackageLocale"] == "en-US" and locale["Publisher"] == "Zorvik", locale
assert locale["PackageName"] == "Kelvara Outlook by ZORVIK", locale["PackageName"]
assert locale["ShortDescription"] and locale["License"], locale
installers = {i["InstallerType"]: i for i in kinds["installer"]["Installers"]}
assert sorted(installers) == ["nullsoft", "wix"], sorted(installers)
wix, nsis = installers["wix"], installers["nullsoft"]
for i, sha, name, scope in ((wix, msi_sha, msi_name, "machine"), (nsis, exe_sha, exe_name, "user")):
    assert i["InstallerSha256"] == sha.upper(), (name, i["InstallerSha256"], sha)
    assert i["InstallerUrl"] == f"{url}/{name}", (name, i["InstallerUrl"])
    assert i["Scope"] == scope and i["Architecture"] == "x64", i
assert wix["ProductCode"] == product_code, (wix["ProductCode"], product_code)
entry = wix["AppsAndFeaturesEntries"][0]
assert entry["ProductCode"] == product_code and entry["UpgradeCode"] == upgrade_code, entry
assert entry["DisplayVersion"] == version, entry
assert wix["InstallerSwitches"]["Silent"] == "/qn /norestart", wix["InstallerSwitches"]
assert nsis["InstallerSwitches"]["Silent"] == "/S", nsis["InstallerSwitches"]
assert nsis["ProductCode"] == "Kelvara Outlook", nsis["ProductCode"]
EOF
say "winget manifest $version (1.10.0): wix per machine $(property ProductCode), upgrade code" \
  "$(property UpgradeCode), nullsoft per user, SHA-256 and addresses ($url/...) of the packages"

# --- 4. The bill of materials of every package ----------------------------------------
schema="$root/packaging/sbom/spdx-2.3.schema.json"
check_sbom() {  # sbom package folder [files only the package ships...]
  /usr/bin/python3 "$root/tests/packaging/check_sbom.py" "$1" "$schema" "$2" "$3" "$build/install" "$version" \
    "$qt_version" "${@:4}"
}
for package in "${packages[@]}"; do
  name="$(basename "$package")"
  extra=()
  [[ "$name" == *.exe ]] && extra=(Uninstall.exe)  # the NSIS uninstaller, made as it packs
  [[ -f "$package.spdx.json" ]] || fail "no $name.spdx.json beside $name"
  awk '{ print $2 }' "$build/SHA256SUMS" | grep -qxF "$name.spdx.json" ||
    fail "SHA256SUMS does not list $name.spdx.json"
  check_sbom "$package.spdx.json" "$package" "${unpacked[$name]}" "${extra[@]}" ||
    fail "$name.spdx.json does not tell what $name ships"
done
(cd "$build" && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS does not match the files beside it"
# The same check on an SBOM without kelvara_trust.dll, and on one whose
# program package lacks its download location, which SPDX requires.
zip="$build/KelvaraOutlook-$version-win64.zip"
/usr/bin/python3 - "$zip.spdx.json" "$work/missing.spdx.json" "$work/broken.spdx.json" <<'EOF'
import json, sys
doc = json.load(open(sys.argv[1], encoding="utf-8"))
missing = json.loads(json.dumps(doc))
missing["files"] = [f for f in doc["files"] if f["fileName"] != "./kelvara_trust.dll"]
json.dump(missing, open(sys.argv[2], "w", encoding="utf-8"))
broken = json.loads(json.dumps(doc))
del broken["packages"][1]["downloadLocation"]
json.dump(broken, open(sys.argv[3], "w", encoding="utf-8"))
EOF
if check_sbom "$work/missing.spdx.json" "$zip" "${unpacked[$(basename "$zip")]}" 2>"$work/missing.log"; then
  fail "the SBOM check passed an SBOM without kelvara_trust.dll"
fi
grep -q "misses the shipped file kelvara_trust.dll" "$work/missing.log" ||
  fail "the SBOM check does not name the missing kelvara_trust.dll: $(head -3 "$work/missing.log")"
if check_sbom "$work/broken.spdx.json" "$zip" "${unpacked[$(basename "$zip")]}" 2>"$work/broken.log"; then
  fail "the SBOM check passed an SBOM that breaks the SPDX schema"
fi
grep -q "breaks the SPDX 2.3 schema at packages/1: 'downloadLocation' is a required property" "$work/broken.log" ||
  fail "the SBOM check does not name the schema's complaint: $(head -3 "$work/broken.log")"
files_listed="$(/usr/bin/python3 -c 'import json, sys; print(len(json.load(open(sys.argv[1]))["files"]))' "$zip.spdx.json")"
say "An SPDX 2.3 SBOM beside each of the ${#packages[@]} packages, in SHA256SUMS, valid against the schema," \
  "listing the $files_listed files of the ZIP (and the NSIS installer's uninstaller) with their digests;" \
  "an SBOM missing a file, or breaking the schema, fails the check"

# --- 5. Version resources, the MSI's file versions, the manifest -----------------------
# What the build links: the outputs of its link rules (the mingw preset builds with Ninja).
built=()
while read -r f; do
  [[ -f "$build/$f" ]] && built+=("$build/$f")
done < <(ninja -C "$build" -t targets all |
  sed -n 's/^\([^:]*\.\(exe\|dll\)\): CXX_\(EXECUTABLE\|SHARED_LIBRARY\|MODULE_LIBRARY\)_LINKER_.*/\1/p')
((${#built[@]} >= 20)) || fail "the build linked only ${#built[@]} executables and libraries"
own=()
for f in KelvaraOutlook.exe kelvara_trust.dll; do
  own+=("$build/install/$f" "${unpacked[$(basename "$msi")]}/$f")
done
versioned() {  # PE files...: each carries this build's version resource
  /usr/bin/python3 - "$root/tests/packaging" "$version" "$@" <<'EOF'
import os, sys
sys.path.insert(0, sys.argv[1])
import pe_resources
version, failures = sys.argv[2], []
want = {"FileVersion#": version + ".0", "FileVersion": version, "ProductVersion": version,
        "ProductName": "Kelvara Outlook by ZORVIK", "CompanyName": "Zorvik", "Language": "1033"}
for path in sys.argv[3:]:
    fields = pe_resources.version(path)
    if fields is None:
        failures.append(f"{path} has no version resource")
        continue
    want["OriginalFilename"] = os.path.basename(path)
    wrong = {k: fields.get(k) for k, v in want.items() if fields.get(k) != v}
    if wrong:
        failures.append(f"{path}: {wrong}")
for failure in failures:
    print(failure, file=sys.stderr)
sys.exit(1 if failures else 0)
EOF
}
versioned "${built[@]}" "${own[@]}" || fail "a PE file the build made lacks its version resource (above)"
cp "$build/install/libstdc++-6.dll" "$work/kelvara_extra.dll"
if versioned "$work/kelvara_extra.dll" 2>"$work/unversioned.log"; then
  fail "the version check passed a DLL without a version resource"
fi
grep -q "kelvara_extra.dll has no version resource" "$work/unversioned.log" ||
  fail "the version check does not name kelvara_extra.dll: $(cat "$work/unversioned.log")"
# The MSI's File table: each file's version and language as its version resource states them.
msiinfo export "$msi" File | tr -d '\r' | tail -n +4 >"$work/file-table.txt"
/usr/bin/python3 - "$root/tests/packaging" "${unpacked[$(basename "$msi")]}" "$work/file-table.txt" "$version" <<'EOF' ||
import os, sys
sys.path.insert(0, sys.argv[1])
import pe_resources
folder, version, failures, rows = sys.argv[2], sys.argv[4], [], {}
for line in open(sys.argv[3], encoding="utf-8"):
    fields = line.rstrip("\n").split("\t")
    rows[fields[2].split("|")[-1]] = fields
for top, _, names in os.walk(folder):
    for name in names:
        path = os.path.join(top, name)
        row = rows.get(name)
        if row is None:
            failures.append(f"{name} has no row")
            continue
        fields = pe_resources.version(path) if pe_resources.is_pe(path) else None
        want = [fields["FileVersion#"], fields["Language"]] if fields else ["", ""]
        if row[4:6] != want:
            failures.append(f"{name}: Version and Language {row[4:6]}, not {want}")
        if name == "KelvaraOutlook.exe" and row[4] != version + ".0":
            failures.append(f"KelvaraOutlook.exe has the version {row[4]}")
for failure in failures:
    print(failure, file=sys.stderr)
sys.exit(1 if failures else 0)
EOF
  fail "the MSI's File table does not give the files' versions (above)"
msi_versioned="$(awk -F'\t' '$5 != "" { n++ } END { print n + 0 }' "$work/file-table.txt")"
/usr/bin/python3 - "$root/tests/packaging" "$build/install/KelvaraOutlook.exe" <<'EOF' ||
import sys
import xml.etree.ElementTree as ET
sys.path.insert(0, sys.argv[1])
import pe_resources
tree = ET.fromstring(pe_resources.manifest(sys.argv[2]))
found = [e.text for e in tree.iter("{http://schemas.microsoft.com/SMI/2016/WindowsSettings}longPathAware")]
assert found == ["true"], found
EOF
  fail "KelvaraOutlook.exe's manifest does not declare it long-path aware"
rm -rf "$work"
say "Version $version, product and vendor on all ${#built[@]} executables and libraries the build linked" \
  "and on the program's own in the deployed folder and the MSI (a DLL without one fails the check);" \
  "$msi_versioned versioned files in the MSI's File table; the manifest declares long paths"

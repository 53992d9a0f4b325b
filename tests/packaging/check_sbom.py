"""Checks the SPDX bill of materials of a Windows package against what the
package ships; run by scripts/test-windows-packages.sh and
scripts/test-windows-signing.sh.

    check_sbom.py SBOM SCHEMA PACKAGE FOLDER DEPLOYED VERSION QT_VERSION [EXTRA...]

SBOM       the package's <package>.spdx.json
SCHEMA     packaging/sbom/spdx-2.3.schema.json
PACKAGE    the package file (its SHA-256 is the root package's checksum)
FOLDER     the program folder unpacked from the package: every file in it is
           listed with its SHA-1 and SHA-256, and nothing else is
DEPLOYED   the deployed folder (build/install): the same names, plus EXTRA
           (files only the package ships, such as the NSIS uninstaller)
VERSION    the build's version: the program's package and the version
           resources of the program's own PE files
QT_VERSION the shipped Qt: the version of every Qt library and plug-in

Ends with status 1 and the failures on standard error.
"""
import hashlib
import json
import os
import sys

import jsonschema

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pe_resources  # noqa: E402


def digests(path):
    with open(path, "rb") as f:
        data = f.read()
    return hashlib.sha1(data).hexdigest(), hashlib.sha256(data).hexdigest()


def files_under(folder):
    found = set()
    for top, _, names in os.walk(folder):
        for name in names:
            found.add(os.path.relpath(os.path.join(top, name), folder).replace(os.sep, "/"))
    return found


def check(sbom_path, schema_path, package, folder, deployed, version, qt, extra):
    failures = []
    with open(schema_path, encoding="utf-8") as f:
        schema = json.load(f)
    with open(sbom_path, encoding="utf-8") as f:
        doc = json.load(f)
    validator = jsonschema.Draft201909Validator(schema)
    for error in sorted(validator.iter_errors(doc), key=lambda e: list(e.absolute_path)):
        where = "/".join(str(p) for p in error.absolute_path) or "(document)"
        failures.append(f"breaks the SPDX 2.3 schema at {where}: {error.message}")
    if failures:
        return failures

    packages = {p["SPDXID"]: p for p in doc.get("packages", [])}
    files = {f["SPDXID"]: f for f in doc.get("files", [])}
    relationships = doc.get("relationships", [])
    known = set(packages) | set(files) | {"SPDXRef-DOCUMENT"}
    for r in relationships:
        for end in (r["spdxElementId"], r["relatedSpdxElement"]):
            if end not in known:
                failures.append(f"a relationship names {end}, which the document does not hold")
    described = [r["relatedSpdxElement"] for r in relationships
                 if r["spdxElementId"] == "SPDXRef-DOCUMENT" and r["relationshipType"] == "DESCRIBES"]
    if len(described) != 1 or described[0] not in packages:
        return failures + [f"describes {described}, not one package"]
    root = packages[described[0]]
    name = os.path.basename(package)
    if root.get("packageFileName") != name or root.get("versionInfo") != version:
        failures.append(f"its package is {root.get('packageFileName')} {root.get('versionInfo')}, not {name} {version}")
    sha256 = hashlib.sha256(open(package, "rb").read()).hexdigest()
    if {"algorithm": "SHA256", "checksumValue": sha256} not in root.get("checksums", []):
        failures.append(f"does not give {name}'s SHA-256 {sha256}")

    # Every shipped file, with its digests, and nothing else.
    by_name = {}
    for f in files.values():
        by_name.setdefault(f["fileName"][2:], []).append(f)
    shipped = files_under(folder)
    for path in sorted(shipped - set(by_name)):
        failures.append(f"misses the shipped file {path}")
    for path in sorted(set(by_name) - shipped):
        failures.append(f"lists {path}, which the package does not ship")
    expected_names = files_under(deployed) | set(extra)
    if shipped != expected_names:
        failures.append(f"the package ships {sorted(shipped ^ expected_names)} unlike the deployed folder")
    for path, entries in sorted(by_name.items()):
        if len(entries) != 1:
            failures.append(f"lists {path} {len(entries)} times")
        if path not in shipped:
            continue
        sha1, sha256 = digests(os.path.join(folder, path))
        sums = {c["algorithm"]: c["checksumValue"] for c in entries[0]["checksums"]}
        if sums.get("SHA1") != sha1 or sums.get("SHA256") != sha256:
            failures.append(f"gives {path} digests that are not the shipped file's")
    if sorted(root.get("hasFiles", [])) != sorted(files):
        failures.append("its package does not have every file listed")
    code = hashlib.sha1("".join(sorted(
        next(c["checksumValue"] for c in f["checksums"] if c["algorithm"] == "SHA1")
        for f in files.values())).encode()).hexdigest()
    if root.get("packageVerificationCode", {}).get("packageVerificationCodeValue") != code:
        failures.append("its package verification code is not that of the files listed")

    # Each file belongs to one component, which states version and licence;
    # each PE file's version is the one its component states.
    owner = {}
    for r in relationships:
        if r["relationshipType"] == "CONTAINS" and r["relatedSpdxElement"] in files and r["spdxElementId"] in packages:
            owner.setdefault(r["relatedSpdxElement"], []).append(r["spdxElementId"])
    for r in relationships:
        if r["relationshipType"] == "CONTAINS" and r["spdxElementId"] == root["SPDXID"] and r["relatedSpdxElement"] not in packages:
            failures.append(f"its package contains {r['relatedSpdxElement']}, which is no component")
    components = {r["relatedSpdxElement"] for r in relationships
                  if r["relationshipType"] == "CONTAINS" and r["spdxElementId"] == root["SPDXID"]}
    for file_id, f in sorted(files.items()):
        path = f["fileName"][2:]
        owners = owner.get(file_id, [])
        if len(owners) != 1 or owners[0] not in components:
            failures.append(f"{path} belongs to {owners}, not to one component of the package")
            continue
        component = packages[owners[0]]
        for field in ("versionInfo", "licenseConcluded", "supplier"):
            if component.get(field, "NOASSERTION") == "NOASSERTION":
                failures.append(f"the component of {path} ({component['name']}) states no {field}")
        full = os.path.join(folder, path)
        if path not in shipped or not pe_resources.is_pe(full):
            continue
        fields = pe_resources.version(full) or {}
        file_version = fields.get("FileVersion#", "")
        if component["name"].startswith("Qt6") or path.split("/")[0] in ("platforms", "styles", "imageformats", "tls"):
            if component["versionInfo"] != qt or not file_version.startswith(qt + "."):
                failures.append(f"{path} is Qt {file_version}, its component {component['versionInfo']}, the build's Qt {qt}")
            if component["licenseConcluded"] != "LGPL-3.0-only":
                failures.append(f"{path} is given under {component['licenseConcluded']}, not the LGPL v3")
        elif component.get("primaryPackagePurpose") == "APPLICATION" and component["supplier"] == root["supplier"]:
            # The program's own: this build's version resource.
            if component["versionInfo"] != version or file_version != version + ".0":
                failures.append(f"{path} has the version \"{file_version}\", not {version}.0 as its component "
                                f"{component['name']} {component['versionInfo']}")
    names = {p["name"] for p in packages.values() if p["SPDXID"] in components}
    for needed in ("JSON for Modern C++ (nlohmann_json)", "GCC runtime libraries (libstdc++, libgcc)",
                   "winpthreads (mingw-w64)", "Qt6Core"):
        if needed not in names:
            failures.append(f"names no {needed}")
    return failures


if __name__ == "__main__":
    if len(sys.argv) < 8:
        sys.exit(__doc__)
    problems = check(*sys.argv[1:8], sys.argv[8:])
    for problem in problems:
        print(f"{os.path.basename(sys.argv[1])}: {problem}", file=sys.stderr)
    sys.exit(1 if problems else 0)

#!/usr/bin/env bash
# Signing of the Windows program, its libraries and the installers, on a build
# made by scripts/build-windows.sh without a certificate:
#  1. no PE file of the build is signed: not the installed folder's, not the
#     installers, not one inside the ZIP, the MSI or the NSIS installer (its
#     uninstaller too); and its SHA256SUMS lists every package and its bill of
#     materials (<package>.spdx.json) and matches them;
#  2. with a throwaway certificate (PKCS#12 with a password file) and a
#     time-stamp server on the loopback (a stand-in over `openssl ts`), every
#     PE file of the installed folder, the NSIS installer and the MSI, and
#     every PE file inside the ZIP, the MSI and the NSIS installer (the
#     uninstaller too) carry Authenticode signatures and time stamps that
#     osslsigncode verifies against those certificates, SHA256SUMS matches the
#     signed packages and their bills of materials, each of which gives the
#     digests of the signed files, and the password shows nowhere;
#  3. a PEM certificate with its key signs too; a wrong password stops the
#     install with an error instead of leaving the program unsigned.
# Every check names its certificate (-CAfile) and reads the file's own
# signature table as well: nothing depends on the system's CA store, which a
# minimal Debian lacks (ca-certificates is only recommended by openssl).
# Usage: test-windows-signing.sh [BUILD_DIR]  (default: build-win/)
set -euo pipefail
source "$(dirname "$0")/common.sh"
build="$(cd "${1:-$win_build}" && pwd)"
work="$build/signing"
for tool in openssl osslsigncode msiextract msiinfo 7zz cmake cpack sha256sum od /usr/bin/python3; do
  command -v "$tool" >/dev/null || fail "$tool is missing (run scripts/setup.sh)"
done
for setting in KELVARA_SIGN_CERT KELVARA_SIGN_KEY KELVARA_SIGN_PASSWORD_FILE KELVARA_SIGN_TIMESTAMP_URL; do
  unset "$setting"
done
grep -q '^KELVARA_SIGN_CERT:FILEPATH=$' "$build/CMakeCache.txt" ||
  fail "$build was configured with a certificate (KELVARA_SIGN_CERT); this test needs a build without one"
rm -rf "$work"
mkdir -p "$work"

# The throwaway certificate comes first: every verification names it.
# shellcheck disable=SC2016 # a literal dollar sign, as passwords may have
password='Kelvara throwaway $ecret 42'
printf '%s\n' "$password" >"$work/password.txt"
openssl req -x509 -newkey rsa:2048 -sha256 -days 2 -nodes -subj "/CN=Kelvara Outlook test signing" \
  -addext "extendedKeyUsage=codeSigning" -addext "keyUsage=critical,digitalSignature" \
  -keyout "$work/key.pem" -out "$work/cert.pem" 2>"$work/openssl.log" ||
  fail "openssl could not make a certificate: $(cat "$work/openssl.log")"
openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/cert.pem" -out "$work/cert.pfx" \
  -passout "file:$work/password.txt" 2>>"$work/openssl.log" || fail "openssl could not make a PKCS#12 file"
ca="$work/cert.pem"

le32() {  # file offset: the little-endian 32-bit number there
  od -An -tu4 -j "$2" -N4 "$1" | tr -d ' '
}
# The size of a PE file's certificate table (the Authenticode signature), read
# from its optional header's data directory: 0 for an unsigned file.
pe_signature_size() {  # file
  local pe magic dirs
  pe="$(le32 "$1" 60)"
  magic="$(od -An -tx2 -j $((pe + 24)) -N2 "$1" | tr -d ' ')"
  case "$magic" in
    020b) dirs=$((pe + 24 + 112)) ;;  # PE32+
    010b) dirs=$((pe + 24 + 96)) ;;   # PE32
    *) echo "bad"; return ;;
  esac
  le32 "$1" $((dirs + 4 * 8 + 4))
}
has_signature() {  # file: a signature table (PE) or stream (MSI) is there
  if [[ "$1" == *.msi ]]; then
    msiinfo streams "$1" | grep -qx $'\005DigitalSignature'
  else
    [[ "$(pe_signature_size "$1")" != 0 ]]
  fi
}
unsigned() {  # file: no signature in it, by its own table and by osslsigncode
  local out
  ! has_signature "$1" || return 1
  if out="$(osslsigncode verify -CAfile "$ca" -in "$1" 2>&1)"; then return 1; fi
  grep -q -E 'No signature found|MSI file has no signature' <<<"$out" || { echo "$out" | tail -3 >&2; return 1; }
}
tsa_ca=""  # set: the signature must carry a time stamp of that authority
verified() {  # file: a valid signature made with the throwaway certificate
  local out tsa=()
  has_signature "$1" || return 1
  [[ -n "$tsa_ca" ]] && tsa=(-TSA-CAfile "$tsa_ca")
  out="$(osslsigncode verify -CAfile "$ca" "${tsa[@]}" -in "$1" 2>&1)" || { echo "$out" | tail -5 >&2; return 1; }
  grep -q 'Signature verification: ok' <<<"$out" && grep -q 'Subject: /CN=Kelvara Outlook test signing' <<<"$out" ||
    return 1
  [[ -z "$tsa_ca" ]] || grep -q 'Timestamp Server Signature verification: ok' <<<"$out" ||
    { echo "$1 has no valid time stamp" >&2; return 1; }
}
is_pe() { head -c 2 "$1" | cmp -s - <(printf MZ); }
# Unpacks a package into a folder and prints the folder in it that holds
# KelvaraOutlook.exe: the ZIP with CMake, the MSI with msiextract, the NSIS
# installer with 7-Zip. An NSIS installer also holds $PLUGINSDIR, NSIS's own
# helpers that run from a temporary folder while it installs and are never
# installed; it is left out.
unpack() {  # package folder
  rm -rf "$2"
  mkdir -p "$2"
  case "$1" in
    *.zip) (cd "$2" && cmake -E tar xf "$1") ;;
    *.msi) msiextract -C "$2" "$1" >/dev/null ;;
    *.exe) 7zz x -y -o"$2" "$1" >/dev/null && rm -rf "$2/\$PLUGINSDIR" ;;
  esac || { echo "cannot unpack $1" >&2; return 1; }
  local program
  program="$(find "$2" -name KelvaraOutlook.exe | head -1)"
  [[ -n "$program" ]] || { echo "no KelvaraOutlook.exe in $1" >&2; return 1; }
  dirname "$program"
}
pe_files() {  # folder: its PE files, relative, sorted
  local f
  (cd "$1" && find . -type f | sed 's|^\./||' | sort) | while read -r f; do
    is_pe "$1/$f" && echo "$f"
  done
}
# Every PE file of each package, checked with CHECK; the packages hold the
# installed folder's PE files and, the NSIS installer, its uninstaller.
check_packages() {  # CHECK unpack-folder packages...
  local check="$1" into="$2" package folder f expected
  shift 2
  for package in "$@"; do
    folder="$(unpack "$package" "$into/$(basename "$package")")" || return 1
    expected="$(pe_files "$build/install")"
    [[ "$package" == *.exe ]] && expected="$(printf '%s\nUninstall.exe\n' "$expected" | sort)"
    diff <(echo "$expected") <(pe_files "$folder") >&2 ||
      { echo "$(basename "$package") does not hold the PE files of the installed folder (above)" >&2; return 1; }
    while read -r f; do
      "$check" "$folder/$f" || { echo "$(basename "$package"): $f" >&2; return 1; }
    done < <(pe_files "$folder")
  done
}
sums_match() {  # folder, package names...: SHA256SUMS lists exactly them and their SBOMs, and they match
  local folder="$1" name
  shift
  [[ -f "$folder/SHA256SUMS" ]] || { echo "no SHA256SUMS in $folder" >&2; return 1; }
  diff <(for name in "$@"; do printf '%s\n%s.spdx.json\n' "$name" "$name"; done | LC_ALL=C sort) \
    <(awk '{ print $2 }' "$folder/SHA256SUMS" | LC_ALL=C sort) >&2 || return 1
  (cd "$folder" && sha256sum --quiet -c SHA256SUMS) >&2
}

# --- 1. Without a certificate ------------------------------------------------------
packages=()
for ext in zip exe msi; do
  for f in "$build"/KelvaraOutlook-*-win64."$ext"; do
    [[ -f "$f" ]] && packages+=("$(basename "$f")")
  done
done
((${#packages[@]} > 0)) || fail "no packages in $build; run scripts/build-windows.sh first"
sums_match "$build" "${packages[@]}" || fail "$build/SHA256SUMS does not list and match ${packages[*]}"
pe_count=0
while read -r f; do
  unsigned "$build/install/$f" || fail "install/$f is signed although no certificate is configured"
  pe_count=$((pe_count + 1))
done < <(pe_files "$build/install")
((pe_count >= 12)) || fail "the installed folder holds only $pe_count PE files"
for f in "$build"/KelvaraOutlook-*-win64.{exe,msi}; do
  [[ -f "$f" ]] || continue
  unsigned "$f" || fail "$(basename "$f") is signed although no certificate is configured"
done
check_packages unsigned "$work/unsigned" "${packages[@]/#/$build/}" ||
  fail "a PE file inside a package is signed although no certificate is configured"
say "Without a certificate: none of the $pe_count PE files, installers or PE files inside" \
  "${packages[*]} signed; SHA256SUMS lists and matches them"

# --- 2. A throwaway certificate and time-stamp server ---------------------------------
# The time-stamp authority: its certificate, and an HTTP server on the loopback
# that answers each RFC 3161 request with `openssl ts -reply`.
mkdir -p "$work/tsa"
openssl req -x509 -newkey rsa:2048 -sha256 -days 2 -nodes -subj "/CN=Kelvara test time stamps" \
  -addext "extendedKeyUsage=critical,timeStamping" -addext "keyUsage=critical,digitalSignature" \
  -keyout "$work/tsa/key.pem" -out "$work/tsa/cert.pem" 2>>"$work/openssl.log" ||
  fail "openssl could not make the time-stamp certificate"
echo 01 >"$work/tsa/serial"
cat >"$work/tsa/tsa.cnf" <<CONFIG
[ tsa ]
default_tsa = test
[ test ]
serial = $work/tsa/serial
signer_cert = $work/tsa/cert.pem
signer_key = $work/tsa/key.pem
signer_digest = sha256
default_policy = 1.2.3.4.1
digests = sha256
accuracy = secs:1
ess_cert_id_alg = sha256
CONFIG
/usr/bin/python3 - "$work/tsa" >"$work/tsa/port" 2>"$work/tsa/server.log" <<'SERVER' &
import http.server, subprocess, sys
folder = sys.argv[1]
class TimeStamps(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        query = self.rfile.read(int(self.headers["Content-Length"]))
        reply = subprocess.run(["openssl", "ts", "-reply", "-config", f"{folder}/tsa.cnf",
                                "-queryfile", "/dev/stdin", "-out", "/dev/stdout"],
                               input=query, capture_output=True)
        with open(f"{folder}/requests", "a") as log:
            log.write(f"{reply.returncode}\n")
        self.send_response(200 if reply.returncode == 0 else 500)
        self.send_header("Content-Type", "application/timestamp-reply")
        self.send_header("Content-Length", str(len(reply.stdout)))
        self.end_headers()
        self.wfile.write(reply.stdout)
    def log_message(self, *args):
        pass
server = http.server.HTTPServer(("127.0.0.1", 0), TimeStamps)
print(server.server_address[1], flush=True)
server.serve_forever()
SERVER
tsa_pid=$!
trap 'kill "$tsa_pid" 2>/dev/null || true' EXIT
wait_until 10 test -s "$work/tsa/port" || fail "the time-stamp server did not start: $(cat "$work/tsa/server.log")"
tsa_ca="$work/tsa/cert.pem"

export KELVARA_SIGN_CERT="$work/cert.pfx" KELVARA_SIGN_PASSWORD_FILE="$work/password.txt"
export KELVARA_SIGN_TIMESTAMP_URL="http://127.0.0.1:$(cat "$work/tsa/port")"
cmake --install "$build" --prefix "$work/install" --strip >"$work/install.log" 2>&1 ||
  { tail -5 "$work/install.log" >&2; fail "the signed install failed"; }
while read -r f; do
  verified "$work/install/$f" || fail "the installed $f has no valid signature"
done < <(pe_files "$work/install")

# The packages as CPack makes them; NSIS with its fastest compressor.
generators="ZIP;External"
command -v makensis >/dev/null && generators="ZIP;NSIS;External"
(cd "$build" && cpack -G "$generators" -C Release -B "$work/packages" -D CPACK_NSIS_COMPRESSOR=zlib \
  >"$work/cpack.log" 2>&1) || { tail -20 "$work/cpack.log" >&2; fail "the signed packing failed"; }
signed_packages=()
for f in "$work/packages"/KelvaraOutlook-*-win64.{zip,exe,msi}; do
  [[ -f "$f" ]] || continue
  [[ "$f" == *.zip ]] || verified "$f" || fail "$(basename "$f") has no valid signature"
  signed_packages+=("$(basename "$f")")
done
[[ " ${signed_packages[*]} " == *".msi "* ]] || fail "no MSI was packed"
check_packages verified "$work/signed" "${signed_packages[@]/#/$work/packages/}" ||
  fail "a PE file inside a signed package has no valid signature"
sums_match "$work/packages" "${signed_packages[@]}" ||
  fail "SHA256SUMS does not list and match the signed ${signed_packages[*]}"
# Each signed package's SBOM gives the digests of the signed files it ships.
qt_version="$(/usr/bin/python3 "$root/tests/packaging/pe_resources.py" version "$work/install/Qt6Core.dll" |
  sed -n 's/^ProductVersion=\([0-9]*\.[0-9]*\.[0-9]*\).*/\1/p')"
for name in "${signed_packages[@]}"; do
  extra=()
  [[ "$name" == *.exe ]] && extra=(Uninstall.exe)
  folder="$(dirname "$(find "$work/signed/$name" -name KelvaraOutlook.exe | head -1)")"
  /usr/bin/python3 "$root/tests/packaging/check_sbom.py" "$work/packages/$name.spdx.json" \
    "$root/packaging/sbom/spdx-2.3.schema.json" "$work/packages/$name" "$folder" "$work/install" \
    "$(build_version "$build")" "$qt_version" "${extra[@]}" ||
    fail "the SBOM of the signed $name does not give the signed files' digests"
done
for f in "$work/install.log" "$work/cpack.log" "$build/CMakeCache.txt" "$build/CPackConfig.cmake" \
  "$build/cmake_install.cmake"; do
  ! grep -qF "$password" "$f" || fail "the password shows in $f"
done
stamps="$(grep -c '^0$' "$work/tsa/requests" || true)"
say "Throwaway PKCS#12: the $pe_count PE files installed and inside ${signed_packages[*]}" \
  "(the uninstaller too) and the installers verify, with $stamps time stamps; SHA256SUMS matches;" \
  "each SBOM gives the signed files' digests;" \
  "the password shows nowhere"
kill "$tsa_pid" 2>/dev/null || true
unset KELVARA_SIGN_TIMESTAMP_URL
tsa_ca=""

# --- 3. PEM certificate and key; a wrong password ----------------------------------------
export KELVARA_SIGN_CERT="$work/cert.pem" KELVARA_SIGN_KEY="$work/key.pem"
unset KELVARA_SIGN_PASSWORD_FILE
cmake --install "$build" --prefix "$work/install-pem" --strip >"$work/install-pem.log" 2>&1 ||
  { tail -5 "$work/install-pem.log" >&2; fail "the install signed with a PEM certificate and key failed"; }
verified "$work/install-pem/KelvaraOutlook.exe" || fail "the PEM-signed KelvaraOutlook.exe has no valid signature"

wrong='not the password'
printf '%s\n' "$wrong" >"$work/wrong.txt"
export KELVARA_SIGN_CERT="$work/cert.pfx" KELVARA_SIGN_PASSWORD_FILE="$work/wrong.txt"
unset KELVARA_SIGN_KEY
if cmake --install "$build" --prefix "$work/install-wrong" --strip >"$work/install-wrong.log" 2>&1; then
  fail "the install went on with a wrong password"
fi
grep -q 'Signing [^ ]* failed' "$work/install-wrong.log" ||
  fail "the failed install does not say that signing failed: $(tail -3 "$work/install-wrong.log")"
! grep -qF "$wrong" "$work/install-wrong.log" || fail "the failed install shows the password"
unset KELVARA_SIGN_CERT KELVARA_SIGN_PASSWORD_FILE
rm -rf "$work"
say "PEM certificate and key sign; a wrong password stops the install and is not shown"

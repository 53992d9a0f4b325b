#!/bin/sh
# Throwaway certificates for the local HTTPS server that stands in for the
# scan service in the trust-lookup tests. Made at build time, trusted only by
# the tests (through the lookup's settings), never by the system:
#   ca.pem            a private root
#   server.pem/.key   127.0.0.1 and localhost, signed by the root
#   wronghost.pem/.key  another host name, signed by the root
#   rogue.pem/.key    127.0.0.1, self-signed (an unknown issuer)
#   expired.pem/.key  127.0.0.1 and localhost, signed by the root, valid only in 2020
# Usage: make_test_certs.sh OPENSSL OUTDIR
set -eu
openssl=$1
out=$2
mkdir -p "$out"
cd "$out"

key() { "$openssl" genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out "$1" 2>/dev/null; }

key ca.key
"$openssl" req -x509 -new -key ca.key -out ca.pem -days 3650 -subj "/CN=Kelvara Test Root" \
  -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign"

signed() {  # name common-name subject-alt-names serial
  key "$1.key"
  "$openssl" req -new -key "$1.key" -out "$1.csr" -subj "/CN=$2"
  printf 'basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature,keyEncipherment\nextendedKeyUsage=serverAuth\nsubjectAltName=%s\n' "$3" >"$1.ext"
  "$openssl" x509 -req -in "$1.csr" -CA ca.pem -CAkey ca.key -set_serial "$4" -days 3650 \
    -out "$1.pem" -extfile "$1.ext" 2>/dev/null
  rm -f "$1.csr" "$1.ext"
}
signed server 127.0.0.1 "IP:127.0.0.1,DNS:localhost" 2
signed wronghost wrong.invalid "DNS:wrong.invalid" 3

key rogue.key
"$openssl" req -x509 -new -key rogue.key -out rogue.pem -days 3650 -subj "/CN=127.0.0.1" \
  -addext "subjectAltName=IP:127.0.0.1,DNS:localhost"

# An expired one: only the CA command takes explicit validity dates.
key expired.key
"$openssl" req -new -key expired.key -out expired.csr -subj "/CN=127.0.0.1"
mkdir -p expired-ca
: >expired-ca/index.txt
echo 04 >expired-ca/serial
printf '[ca]\ndefault_ca=test\n[test]\ndatabase=expired-ca/index.txt\nserial=expired-ca/serial\nnew_certs_dir=expired-ca\ndefault_md=sha256\npolicy=any\n[any]\ncommonName=supplied\n[ext]\nbasicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature,keyEncipherment\nextendedKeyUsage=serverAuth\nsubjectAltName=IP:127.0.0.1,DNS:localhost\n' >expired-ca.cnf
"$openssl" ca -batch -config expired-ca.cnf -cert ca.pem -keyfile ca.key -in expired.csr \
  -out expired.pem -notext -extensions ext -startdate 20200101000000Z -enddate 20201231000000Z 2>/dev/null
rm -rf expired.csr expired-ca expired-ca.cnf
